#pragma once
// The walls between the build's targets, checked on what CMake resolved for each of them (the
// manifest tests/CMakeLists.txt writes: a target, its direct link libraries and its sources).
//
// 1. The layer libraries (engine, platform, ..., scenes) and the game's executable hold no source
//    from a kit/ folder; each layer's kit/ folder is built by that layer's kit library
//    (engine/kit -> engine_kit) and by nothing else, and every source in it is.
// 2. Only engine_kit links Bullet.
// 3. The game's executable reaches no kit library through its links.
#include <string>
#include <vector>

namespace walls {

struct Target {
    std::string name;
    std::vector<std::string> links;    // direct, as written to target_link_libraries
    std::vector<std::string> sources;  // relative to the source root
};

// One target a line: "name<TAB>link|link|...<TAB>source|source|...". Sources under `root` are
// made relative to it.
std::vector<Target> ParseManifest(const std::string& text, const std::string& root);

// Every breach of the rules above, one readable line each. `kitSources` are the .cpp files in the
// tree's kit/ folders, relative to the root.
std::vector<std::string> CheckTargets(const std::vector<Target>& targets,
                                      const std::vector<std::string>& kitSources);

}  // namespace walls
