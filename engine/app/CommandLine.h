#pragma once
// The app's command line: --headless, --frames N, --screenshot FILE, --data-dir DIR,
// --set key=value (a deployment setting), --time-step SECONDS (each frame advances the clock by
// exactly that much; headless runs then do not wait between frames), --replay FILE (clicks fed
// at given frames, see InputReplay.h), --stop-in-scene NAME (ends the run after the first frame
// in which NAME is the active scene: what a start bench times).
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct CommandLine {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> timeStep;
    std::string screenshot;
    std::string dataDir;
    std::string replay;
    std::string stopInScene;
    std::vector<std::pair<std::string, std::string>> settings;
    bool help = false;
    std::string error;  // set when the line could not be read

    static CommandLine Parse(int argc, const char* const* argv);
    static std::string Usage();
};

}  // namespace engine
