#pragma once
// Clicks read from a text file and fed to the input module at given frames, so the real game can
// be driven from outside (end-to-end runs of the executable). One click per line:
//   FRAME X Y
// FRAME counts the shell's frames from 0; X and Y are screen pixels from the lower-left corner,
// y up. A line `FRAME kill` ends the process with SIGKILL at the start of that frame, before its
// input, as a crash or a killed app would end it: nothing is saved or closed, so a test can stop
// the game at an exact point of play whatever the machine's speed. Blank lines and lines starting
// with '#' are skipped; any other line that does not read is logged with its number and skipped.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class InputReplay {
public:
    struct Click {
        long frame = 0;
        Vector2 position;
    };

    // Null (logged) when the file cannot be read.
    static std::optional<InputReplay> Load(const std::filesystem::path& file);

    // Injects the clicks due at `frame`; first ends the process when a kill is due at it.
    void Feed(long frame);
    const std::vector<Click>& Clicks() const { return _clicks; }
    const std::optional<long>& KillFrame() const { return _killFrame; }

private:
    std::vector<Click> _clicks;      // in file order
    std::optional<long> _killFrame;  // the earliest kill line
};

}  // namespace engine
