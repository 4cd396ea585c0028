/*
 * Checks the build's targets against the rules for kit libraries and Bullet. ParseManifest turns
 * the manifest text into Targets with relative sources, which CheckTargets then reads in three
 * passes: what each target builds and links, whether each kit source is built by its layer's kit
 * library, and which libraries the executable reaches through its links. Breaches are collected as
 * text, so one run can report several.
 */
#include "walls/TargetWalls.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace walls {

namespace {

constexpr std::array<std::string_view, 7> LayerLibraries = {"engine", "platform", "services", "framework",
                                                            "game",   "features", "scenes"};
constexpr std::string_view GameExecutable = "richmerge";
constexpr std::string_view KitSuffix = "_kit";

// Drops empty items: "a||b" gives a and b, and an empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, separator);)
        if (!item.empty()) out.push_back(item);
    return out;
}

bool IsLayerLibrary(std::string_view name) {
    return std::find(LayerLibraries.begin(), LayerLibraries.end(), name) != LayerLibraries.end();
}

bool IsKitLibrary(std::string_view name) {
    // Strictly longer than the suffix, so a target named just "_kit", with no layer before it,
    // does not count.
    return name.size() > KitSuffix.size() && name.ends_with(KitSuffix);
}

// "engine" for "engine/kit/physics/Collider.cpp"; empty for a source outside every kit folder.
std::string KitLayerOf(const std::string& source) {
    const auto parts = Split(source, '/');
    if (parts.size() >= 3 && IsLayerLibrary(parts[0]) && parts[1] == "kit") return parts[0];
    return {};
}

// Ignores case and looks anywhere in the name, so PkgConfig::BULLET and
// /usr/lib/libBulletDynamics.so both match.
bool IsBullet(const std::string& link) {
    std::string lower = link;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("bullet") != std::string::npos;
}

}  // namespace

std::vector<Target> ParseManifest(const std::string& text, const std::string& root) {
    std::vector<Target> targets;
    // The slash keeps a root of /src from cutting into a path such as /src2/a.cpp.
    const std::string prefix = root + "/";
    for (const std::string& line : Split(text, '\n')) {
        // Not done with Split, which drops empty fields: in a line with no links the sources would
        // move up into the links' place.
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
        if (fields.empty() || fields[0].empty()) continue;
        Target target{fields[0], {}, {}};
        if (fields.size() > 1) target.links = Split(fields[1], '|');
        if (fields.size() > 2)
            for (std::string source : Split(fields[2], '|')) {
                if (source.rfind(prefix, 0) == 0) source.erase(0, prefix.size());
                target.sources.push_back(source);
            }
        targets.push_back(std::move(target));
    }
    return targets;
}

std::vector<std::string> CheckTargets(const std::vector<Target>& targets,
                                      const std::vector<std::string>& kitSources) {
    std::vector<std::string> out;
    std::map<std::string, const Target*> byName;
    // The pointers stay valid because targets is not changed here. If a name occurs twice, the
    // later target wins.
    for (const Target& target : targets) byName[target.name] = &target;

    for (const Target& target : targets) {
        const bool kit = IsKitLibrary(target.name);
        const std::string kitLayer = kit ? target.name.substr(0, target.name.size() - KitSuffix.size()) : "";
        for (const std::string& source : target.sources) {
            const std::string layer = KitLayerOf(source);
            if (!kit && !layer.empty() && (IsLayerLibrary(target.name) || target.name == GameExecutable))
                out.push_back(target.name + " builds kit code: " + source);
            // A source outside all kit folders has an empty layer, which differs too, so
            // engine_kit building engine/core/Engine.cpp is refused here.
            if (kit && layer != kitLayer)
                out.push_back(target.name + " builds a source outside " + kitLayer + "/kit: " + source);
        }
        for (const std::string& link : target.links)
            if (IsBullet(link) && target.name != "engine_kit")
                out.push_back(target.name + " links Bullet (" + link + "); only engine_kit may");
    }

    for (const std::string& source : kitSources) {
        const std::string layer = KitLayerOf(source);
        // The source's own layer picks the library: game/kit/combat/CBullet.cpp must be among the
        // sources of game_kit.
        const auto found = byName.find(layer + std::string(KitSuffix));
        const bool built = found != byName.end() &&
                           std::find(found->second->sources.begin(), found->second->sources.end(), source) !=
                               found->second->sources.end();
        if (!built) out.push_back(source + " is in no " + layer + std::string(KitSuffix) + " library");
    }

    const auto game = byName.find(std::string(GameExecutable));
    if (game == byName.end()) {
        out.push_back("the manifest has no " + std::string(GameExecutable));
        return out;
    }
    // Every library the executable reaches, through the libraries the manifest knows.
    std::set<std::string> reached;
    // A copy, used as a stack of names still to visit.
    std::vector<std::string> pending = game->second->links;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        // insert reports false for a name already seen, so link cycles end and each kit library is
        // reported once.
        if (!reached.insert(name).second) continue;
        if (IsKitLibrary(name)) out.push_back(std::string(GameExecutable) + " links the kit library " + name);
        // A name that is no target in the manifest, such as a system library, has no links to
        // follow.
        if (const auto next = byName.find(name); next != byName.end())
            pending.insert(pending.end(), next->second->links.begin(), next->second->links.end());
    }
    return out;
}

}  // namespace walls
