#pragma once
// The walls between the layers and rooms of the source tree, as rules over one #include line.
//
// 1. Layers: engine < platform < services < framework < game < features < scenes < app. A file
//    includes only headers of its own layer or of a lower one.
// 2. Engine rooms: inside engine/, the rooms are ordered too (see RoomRank in IncludeWalls.cpp
//    and engine/README.md): a room includes only its own or lower rooms, and every engine folder
//    must have a place in that order.
// 3. Game rooms: inside game/, app < world < ui < economy < kit, and economy's sub-rooms are
//    ordered too (see GameRooms and EconomyRooms in IncludeWalls.cpp): a room includes only its
//    own or lower rooms, and every game folder must have a place in that order.
// 4. Private headers: a header inside a `detail/` folder belongs to the module that holds that
//    folder (engine/render/detail/X.h belongs to engine/render) and is included only from inside
//    that module, or from its mirror under tests/ (tests/engine/render/...).
// 5. SDL: the SDL headers (<SDL.h>, <SDL_*.h>, <SDL2/...>) are included only by the shell and the
//    window (engine/app), the input backend (engine/input/SdlInputBackend.*), the audio backend
//    (engine/audio), and the render backends (engine/render, and engine/text, which rasterises
//    glyphs for them): their .cpp files, headers in their detail/ folders, and the shell's
//    Application.h. Everything else, every other public header included, sees our own types only.
// 6. The dormant kit: a header in a layer's kit/ folder (engine/kit/physics/Collider.h,
//    game/kit/combat/CHealth.h) is included only from a kit folder or its mirror under tests/
//    (tests/game/kit/...); the layers' own code and the game never reach it. The kit's rooms in
//    engine/kit/ take the rank of an engine room of the same name.
// 7. Bullet: its headers are included only by the physics sources, engine/kit/physics/*.cpp.
#include <string>
#include <vector>

namespace walls {

struct Violation {
    std::string file;  // relative to the source root
    int line = 0;
    std::string include;  // as written, with its brackets or quotes
    std::string rule;     // why it is refused
};

// Every violation in one file's text; `file` is its path relative to the source root
// ("engine/render/SceneRenderer.cpp"). Files outside the layers and tests/ and bench/ have none.
std::vector<Violation> CheckFile(const std::string& file, const std::string& text);

// Every source file (.h, .hpp, .cpp) under the layer folders, tests/ and bench/ of `root`,
// relative to it, sorted.
std::vector<std::string> SourceFiles(const std::string& root);

}  // namespace walls
