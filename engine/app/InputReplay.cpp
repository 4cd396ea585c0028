/*
 * Load reads the whole replay up front into a list of clicks and at most one kill frame, and Feed
 * compares these with the frame number it is given. Feed keeps no position of its own, so calling
 * it twice with one frame injects that frame's clicks twice.
 */
#include "engine/app/InputReplay.h"

#include <signal.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

std::optional<InputReplay> InputReplay::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("The input replay " + file.string() + " cannot be read");
        return std::nullopt;
    }
    InputReplay replay;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos ||
            line[line.find_first_not_of(" \t")] == '#')
            continue;
        std::istringstream fields(line);
        Click click;
        std::string rest;
        long killAt = -1;
        std::string word;
        // Tried on a stream of its own so that a failed match leaves `fields` at the start of the
        // line for the click reading below.
        if (std::istringstream killLine(line);
            killLine >> killAt >> word && word == "kill" && killAt >= 0 && !(killLine >> rest)) {
            // With kills at 300 and 120, in either order, 120 is kept.
            if (!replay._killFrame || killAt < *replay._killFrame) replay._killFrame = killAt;
            continue;
        }
        if (!(fields >> click.frame >> click.position.x >> click.position.y) || click.frame < 0 ||
            (fields >> rest)) {
            Log::Warning("The input replay " + file.string() + " skips line " + std::to_string(number) +
                         ": '" + line + "'");
            continue;
        }
        replay._clicks.push_back(click);
    }
    return replay;
}

void InputReplay::Feed(long frame) {
    if (_killFrame && frame >= *_killFrame) {
        Log::Info("The input replay kills the game at frame " + std::to_string(frame));
        ::raise(SIGKILL);
    }
    // The whole list is searched, so the file need not be sorted; clicks sharing a frame go in
    // file order.
    for (const Click& click : _clicks)
        if (click.frame == frame) Input::InjectClick(click.position);
}

}  // namespace engine
