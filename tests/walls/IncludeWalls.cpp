/*
 * Judges #include lines by comparing paths as plain strings. CheckFile finds each include with a
 * regex, turns a quoted one into a path from the source root, and compares the places of the
 * including file and its target in lowest-first tables, where -1 stands for no place. Each breach
 * becomes one Violation, and an include that breaks several rules can yield several. SourceFiles
 * is the part that reads the disk: it lists the tree as root-relative paths with forward slashes,
 * the form CheckFile expects, and leaves reading each file's text to the caller.
 */
#include "walls/IncludeWalls.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>

namespace walls {

namespace {

// Lowest first.
constexpr std::array<std::string_view, 8> Layers = {"engine", "platform", "services", "framework",
                                                    "game",   "features", "scenes",   "app"};

// The rank is the index in Layers, so the order of that array is the rule itself: "services" gives
// 2 and "framework" 3. Moving an entry changes which includes are allowed.
int LayerRank(std::string_view layer) {
    for (std::size_t i = 0; i < Layers.size(); ++i)
        if (Layers[i] == layer) return static_cast<int>(i);
    return -1;
}

bool IsLayer(std::string_view name) {
    return LayerRank(name) >= 0;
}

// Empty pieces are dropped, so "engine//core/Log.h" gives three parts and an empty path gives
// none. Callers must check for an empty result before taking front().
std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Joins the first count parts and stops early when there are fewer. With count 2, engine, render,
// detail, Batch.h gives "engine/render".
std::string Join(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

// The slash added to the prefix makes this a match on whole folders: "engine/render/X.cpp" is
// under "engine/render", while "engine/renderer/X.cpp" is not.
bool StartsWith(const std::string& path, const std::string& prefix) {
    return path == prefix || path.rfind(prefix + "/", 0) == 0;
}

// A header's folder chain up to its `detail/` folder: "engine/render" for
// "engine/render/detail/Glyphs.h"; nothing for a public header.
std::optional<std::string> OwnerOfPrivate(const std::string& path) {
    // The loop stops before the last part, so a file that is itself named detail does not count as
    // a private folder. With nested detail folders the outermost one decides the owner.
    const auto parts = Parts(path);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == "detail") return Join(parts, i);
    return std::nullopt;
}

// The engine's rooms, lowest first. Core's foundation headers (no running engine behind them)
// sit below the async and reactive rooms, which the rest of core builds on.
int RoomRank(const std::string& target, bool isIncludedHeader) {
    // Needs four parts so that the folder after kit is a room and not a file name.
    // "engine/kit/mesh/Mesh.h" becomes engine, mesh, Mesh.h and ranks 4, while "engine/kit/X.h"
    // keeps kit as its room and gets -1.
    auto parts = Parts(target);
    // The kit's rooms (engine/kit/physics) rank as the rooms they would be beside the others.
    if (parts.size() >= 4 && parts[1] == "kit") parts.erase(parts.begin() + 1);
    if (parts.size() < 3) return -1;
    const std::string& room = parts[1];
    if (room == "math") return 0;
    // The lower rank applies only to the included end. Scheduler.h in async (2) may include core's
    // Time.h (1), yet a core file doing the including ranks 3 whatever its name, so it can still
    // use async.
    if (room == "core" && isIncludedHeader) {
        static constexpr std::array<std::string_view, 6> foundation = {"Log.h",    "Clock.h", "Time.h",
                                                                       "Object.h", "Ref.h",   "Random.h"};
        if (std::find(foundation.begin(), foundation.end(), parts.back()) != foundation.end()) return 1;
    }
    if (room == "async" || room == "rx") return 2;
    if (room == "core") return 3;
    // These rooms share rank 4, and since only a higher target is refused, they may include one
    // another.
    static constexpr std::array<std::string_view, 10> services = {
        "storage", "net", "mesh", "tween", "input", "text", "audio", "render", "physics", "anim"};
    if (std::find(services.begin(), services.end(), room) != services.end()) return 4;
    if (room == "ui") return 5;
    if (room == "app") return 6;
    return -1;
}

// The game's rooms, lowest first, and inside economy its sub-rooms, lowest first: the money
// layer's constants, the money text, the save's checks, sound and settings, the income engine,
// the first run and loading, the main screen's bars and banners, what the shops share, the
// offline income and the ad gift, the shops. The dormant kit sits on top; nothing includes it.
constexpr std::array<std::string_view, 5> GameRooms = {"app", "world", "ui", "economy", "kit"};
constexpr std::array<std::string_view, 10> EconomyRooms = {
    "common", "moneytext", "save", "sound", "income", "firstrun", "bars", "shopsupport", "offline", "shops"};

// Takes an array of any length, so the game's rooms and economy's sub-rooms share one lookup. The
// index is the rank.
template <std::size_t N>
int RankIn(const std::array<std::string_view, N>& order, const std::string& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (order[i] == name) return static_cast<int>(i);
    return -1;
}

// A game file's room ("game/world/...") and, inside economy, its sub-room; files directly under
// game/ or game/economy/ have no place.
struct GameRoom {
    std::string name;  // "world", "economy/bars"
    int rank = -1;
    int subRank = -1;  // economy's sub-rooms only
};

// The name goes into the refusal message, so a file directly under game/ is reported by its whole
// path.
GameRoom GameRoomOf(const std::string& path) {
    const auto parts = Parts(path);
    if (parts.size() < 3) return {path, -1, -1};
    GameRoom room{parts[1], RankIn(GameRooms, parts[1]), -1};
    if (parts[1] == "economy") {
        if (parts.size() < 4) return {"economy", -1, -1};
        room.name = "economy/" + parts[2];
        room.subRank = RankIn(EconomyRooms, parts[2]);
        // An unknown sub-room clears the room's rank too, so the caller finds every unplaced file
        // by testing rank alone.
        if (room.subRank < 0) room.rank = -1;
    }
    return room;
}

bool IsSdlHeader(const std::string& include) {
    return include.rfind("SDL.h", 0) == 0 || include.rfind("SDL_", 0) == 0 || include.rfind("SDL2/", 0) == 0;
}

// The listed files pass by exact path. Inside a backend folder only a .cpp or something under
// detail/ passes, so "engine/render/Sprite.h" is refused and "engine/render/detail/SdlPixels.h" is
// allowed.
bool MaySeeSdl(const std::string& file) {
    static constexpr std::array<std::string_view, 4> backendFolders = {"engine/app", "engine/audio",
                                                                       "engine/render", "engine/text"};
    static constexpr std::array<std::string_view, 3> backendFiles = {
        "engine/input/SdlInputBackend.h", "engine/input/SdlInputBackend.cpp",
        "engine/app/Application.h"};  // the shell hands SDL events to the input backend
    if (std::find(backendFiles.begin(), backendFiles.end(), file) != backendFiles.end()) return true;
    // The size test comes first because size() - 4 is unsigned and would wrap around for a shorter
    // path.
    const bool implementation = file.size() > 4 && file.compare(file.size() - 4, 4, ".cpp") == 0;
    for (std::string_view folder : backendFolders)
        if (StartsWith(file, std::string(folder))) return implementation || OwnerOfPrivate(file).has_value();
    return false;
}

bool IsBulletHeader(const std::string& include) {
    static constexpr std::array<std::string_view, 6> prefixes = {
        "bt", "bullet/", "LinearMath/", "BulletCollision/", "BulletDynamics/", "BulletSoftBody/"};
    for (std::string_view prefix : prefixes)
        if (include.rfind(prefix, 0) == 0) return true;
    return false;
}

// The dormant kit lives in a kit/ folder right under its layer (engine/kit, game/kit); its
// tests mirror it (tests/engine/kit).
bool InKit(const std::vector<std::string>& parts) {
    if (parts.size() >= 3 && IsLayer(parts[0]) && parts[1] == "kit") return true;
    return parts.size() >= 4 && parts[0] == "tests" && IsLayer(parts[1]) && parts[2] == "kit";
}

// Where a quoted include points, relative to the source root: rooted at a layer
// ("engine/core/Log.h") or beside the including file.
std::string Resolve(const std::string& file, const std::string& include) {
    // A layer-rooted include is returned as written. Otherwise the path is worked out from the
    // text alone, so the target need not exist: "../kit/combat/CHealth.h" in "game/world/Mine.cpp"
    // becomes "game/kit/combat/CHealth.h", and the kit rule still sees it.
    const auto parts = Parts(include);
    if (!parts.empty() && IsLayer(parts.front())) return include;
    std::filesystem::path joined = std::filesystem::path(file).parent_path() / include;
    return joined.lexically_normal().generic_string();
}

}  // namespace

std::vector<Violation> CheckFile(const std::string& file, const std::string& text) {
    std::vector<Violation> out;
    const auto fileParts = Parts(file);
    if (fileParts.empty()) return out;
    const std::string& top = fileParts.front();
    const bool inLayer = IsLayer(top);
    const bool inTests = top == "tests" || top == "bench";
    if (!inLayer && !inTests) return out;

    // Group 1 is the opening bracket or quote and group 2 the path. The anchor lets only blanks
    // stand before the hash, so an include behind // does not match. Being static, the regex is
    // compiled once for all files.
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::stringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before the filter below, so numbers start at 1 and include the lines that are
        // skipped.
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, includeLine)) continue;
        const bool angled = match[1] == "<";
        const std::string include = match[2];
        const std::string written = angled ? "<" + include + ">" : "\"" + include + "\"";
        auto refuse = [&](std::string rule) { out.push_back({file, number, written, std::move(rule)}); };

        if (angled) {
            // This rule has no inLayer condition, so it binds tests and bench as well, while the
            // SDL rule below leaves them free.
            if (IsBulletHeader(include) &&
                !(StartsWith(file, "engine/kit/physics") && file.ends_with(".cpp")))
                refuse("Bullet is included only by the physics sources (engine/kit/physics/*.cpp)");
            if (inLayer && IsSdlHeader(include) && !MaySeeSdl(file))
                refuse(
                    "SDL is included only by the shell, the window and the input, audio and render backends");
            continue;
        }
        const std::string target = Resolve(file, include);
        const auto targetParts = Parts(target);
        if (targetParts.empty()) continue;

        // For "engine/render/detail/Batch.h" the owner is "engine/render", so files under that
        // folder or under "tests/engine/render" pass. Bench has no mirror and is refused.
        if (auto owner = OwnerOfPrivate(target)) {
            const bool inside = StartsWith(file, *owner);
            const bool mirror = StartsWith(file, "tests/" + *owner);
            if (!inside && !mirror) refuse("a private header of " + *owner + " (its detail/ folder)");
        }
        if (InKit(targetParts) && !InKit(fileParts))
            refuse("the dormant kit is included only by the kit and its tests");
        // Tests and bench may include from any layer, so the order rules below do not apply to
        // them.
        if (!inLayer) continue;

        const std::string& targetLayer = targetParts.front();
        if (!IsLayer(targetLayer)) continue;
        if (LayerRank(targetLayer) > LayerRank(top)) {
            refuse("runs up the layer order: " + top + " must not include " + targetLayer);
            continue;
        }
        if (top == "game" && targetLayer == "game") {
            const GameRoom from = GameRoomOf(file);
            // The including file's place is tested first, so a misplaced folder is reported under
            // its own name. Sub-ranks matter only when the ranks are equal: offline (8) including
            // shops (9) is refused. Outside economy both sub-ranks are -1 and compare equal.
            const GameRoom to = GameRoomOf(target);
            if (from.rank < 0)
                refuse(from.name + " has no place in the game's room order");
            else if (to.rank < 0)
                refuse(to.name + " has no place in the game's room order");
            else if (to.rank > from.rank || (to.rank == from.rank && to.subRank > from.subRank))
                refuse("runs up the game's room order: game/" + from.name + " must not include " + target);
        }
        if (top == "engine" && targetLayer == "engine") {
            const int from = RoomRank(file, false);
            const int to = RoomRank(target, true);
            // Files directly under engine/ have two parts and rank -1, and the size tests let them
            // through on either end. That differs from game/, where a file without a room is
            // refused.
            if (fileParts.size() >= 3 && from < 0)
                refuse(Join(fileParts, fileParts.size() - 1) + " has no place in the engine's room order");
            else if (targetParts.size() >= 3 && to < 0)
                refuse(Join(targetParts, targetParts.size() - 1) +
                       " has no place in the engine's room order");
            else if (from >= 0 && to > from)
                refuse("runs up the engine's room order: engine/" + fileParts[1] + " must not include " +
                       target);
        }
    }
    return out;
}

std::vector<std::string> SourceFiles(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::vector<std::string> tops(Layers.begin(), Layers.end());
    tops.push_back("tests");
    tops.push_back("bench");
    for (const std::string& top : tops) {
        const fs::path folder = fs::path(root) / top;
        // The directory iterator throws on a folder that does not exist, so an absent layer is
        // skipped first.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".hpp" && extension != ".cpp") continue;
            files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no guaranteed order; sorting keeps the list the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace walls
