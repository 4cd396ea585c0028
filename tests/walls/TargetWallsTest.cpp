// The kit stays in the kit's libraries and Bullet behind engine_kit, on the build as CMake
// resolved it; and the checker refuses each kind of breach it is meant to.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "walls/IncludeWalls.h"
#include "walls/TargetWalls.h"

namespace {

// A sound build: three layers, two kit libraries, the executable on top.
std::vector<walls::Target> SoundBuild() {
    // The breach cases each edit a copy of this build. Bullet is linked by engine_kit alone, and
    // richmerge reaches scenes, game, engine and SDL2 but no kit library.
    return {
        {"engine", {"SDL2::SDL2"}, {"engine/core/Engine.cpp"}},
        {"game", {"engine"}, {"game/world/Car.cpp"}},
        {"scenes", {"game"}, {"scenes/Scenes.cpp"}},
        {"engine_kit", {"engine", "PkgConfig::BULLET"}, {"engine/kit/physics/PhysicsWorld.cpp"}},
        {"game_kit", {"game", "engine_kit"}, {"game/kit/combat/CBullet.cpp"}},
        {"richmerge", {"scenes"}, {"app/main.cpp"}},
    };
}
// Stands in for the kit files of the tree; each must be among the sources of its layer's kit
// library in SoundBuild.
const std::vector<std::string> SoundKitSources = {"engine/kit/physics/PhysicsWorld.cpp",
                                                  "game/kit/combat/CBullet.cpp"};

// Gives a reference into the vector, so a case edits the build in place. The name must be present,
// as the result of the search is dereferenced unchecked.
walls::Target& Named(std::vector<walls::Target>& targets, const std::string& name) {
    return *std::find_if(targets.begin(), targets.end(),
                         [&](const walls::Target& t) { return t.name == name; });
}

TEST(TargetWallsTest, EachKindOfBreachIsRefused) {
    // The baseline: if the sound build were refused already, a case below could pass on a message
    // its edit did not cause.
    EXPECT_TRUE(walls::CheckTargets(SoundBuild(), SoundKitSources).empty());

    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this pointer, and its parameter type
        // settles their auto&.
        void (*breach)(std::vector<walls::Target>&);
        // Looked for inside each message, so it may stop before the source or link that ends the
        // message.
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"a layer globs its kit folder",
         [](auto& t) { Named(t, "engine").sources.push_back("engine/kit/physics/PhysicsWorld.cpp"); },
         "engine builds kit code: engine/kit/physics/PhysicsWorld.cpp"},
        {"the executable builds a kit source",
         [](auto& t) { Named(t, "richmerge").sources.push_back("game/kit/combat/CBullet.cpp"); },
         "richmerge builds kit code"},
        {"a kit library builds another layer's kit",
         [](auto& t) { Named(t, "game_kit").sources.push_back("engine/kit/physics/PhysicsWorld.cpp"); },
         "game_kit builds a source outside game/kit"},
        {"a kit library builds layer code",
         [](auto& t) { Named(t, "engine_kit").sources.push_back("engine/core/Engine.cpp"); },
         "engine_kit builds a source outside engine/kit"},
        {"a kit source no library builds", [](auto& t) { Named(t, "game_kit").sources.clear(); },
         "game/kit/combat/CBullet.cpp is in no game_kit library"},
        {"the engine links Bullet", [](auto& t) { Named(t, "engine").links.push_back("PkgConfig::BULLET"); },
         "engine links Bullet"},
        {"another kit links Bullet",
         [](auto& t) { Named(t, "game_kit").links.push_back("/usr/lib/libBulletDynamics.so"); },
         "game_kit links Bullet"},
        {"the executable links a kit directly",
         [](auto& t) { Named(t, "richmerge").links.push_back("game_kit"); },
         "richmerge links the kit library game_kit"},
        {"the executable reaches a kit through a layer",
         [](auto& t) { Named(t, "game").links.push_back("engine_kit"); },
         "richmerge links the kit library engine_kit"},
    };
    for (const Case& c : cases) {
        // A fresh build for each case, so edits do not add up.
        auto targets = SoundBuild();
        c.breach(targets);
        const auto found = walls::CheckTargets(targets, SoundKitSources);
        // One match is enough, since an edit can cause several breaches: linking richmerge to
        // game_kit also brings in engine_kit through game_kit's own links, which gives two
        // messages.
        const bool named = std::any_of(found.begin(), found.end(), [&](const std::string& f) {
            return f.find(c.refusal) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.what << ": expected \"" << c.refusal << "\", found " << found.size();
    }
}

// The first line has absolute sources under the root, which lose the "/src/" prefix; the second
// has a relative one, which stays as it is. The line break at the end adds no third target.
TEST(TargetWallsTest, ManifestLinesParseWithTheirSourcesMadeRelative) {
    const auto targets = walls::ParseManifest(
        "engine_kit\tengine|PkgConfig::BULLET\t/src/engine/kit/a.cpp|/src/engine/kit/"
        "b.cpp\nrichmerge\tscenes\tapp/main.cpp\n",
        "/src");
    // Stops the test here on a wrong count, because the lines below index both targets.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].name, "engine_kit");
    EXPECT_EQ(targets[0].links, (std::vector<std::string>{"engine", "PkgConfig::BULLET"}));
    EXPECT_EQ(targets[0].sources, (std::vector<std::string>{"engine/kit/a.cpp", "engine/kit/b.cpp"}));
    EXPECT_EQ(targets[1].sources, (std::vector<std::string>{"app/main.cpp"}));
}

TEST(TargetWallsTest, TheBuildKeepsTheKitInItsLibrariesAndBulletBehindEngineKit) {
    std::ifstream in(RICH_TARGETS_MANIFEST, std::ios::binary);
    ASSERT_TRUE(in) << RICH_TARGETS_MANIFEST;
    std::stringstream text;
    text << in.rdbuf();
    const auto targets = walls::ParseManifest(text.str(), RICH_SOURCE_DIR);
    // A rule has nothing to refuse when its target is absent, so a renamed engine could pass
    // unnoticed; the names are therefore required first.
    for (const char* name : {"engine", "game", "engine_kit", "framework_kit", "game_kit", "richmerge"})
        ASSERT_TRUE(std::any_of(targets.begin(), targets.end(),
                                [&](const walls::Target& t) { return t.name == name; }))
            << "the manifest has no " << name;

    std::vector<std::string> kitSources;
    for (const std::string& file : walls::SourceFiles(RICH_SOURCE_DIR)) {
        const auto slash = file.find('/');
        // Keeps .cpp files whose second folder is kit: in game/kit/combat/CBullet.cpp the first
        // slash is at 4 and the five characters from there are "/kit/". Such folders under tests/
        // or bench/ are left out because those are not layers, and CheckTargets would report their
        // sources as built by no kit library.
        if (file.ends_with(".cpp") && slash != std::string::npos && file.compare(slash, 5, "/kit/") == 0 &&
            file.rfind("tests/", 0) != 0 && file.rfind("bench/", 0) != 0)
            kitSources.push_back(file);
    }
    // An empty list would let the rule that each kit source is built pass without a single check.
    ASSERT_FALSE(kitSources.empty());
    // Adds one failure for each breach, so the run lists them all.
    for (const std::string& breach : walls::CheckTargets(targets, kitSources)) ADD_FAILURE() << breach;
}

}  // namespace
