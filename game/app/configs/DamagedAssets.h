#pragma once
// The run's record of game files that failed to load (a configuration asset, the map): what the
// loading screen turns into "the game's files are damaged" instead of waiting forever. Kept per
// running engine.
#include <string>
#include <vector>

namespace tarnwick {

class DamagedAssets {
public:
    // Notes one file and what is wrong with it (already logged by the caller).
    static void Report(const std::string& what);
    static bool Any();
    static std::vector<std::string> List();
};

}  // namespace tarnwick
