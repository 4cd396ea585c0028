// The walls hold on the real tree, and the checker refuses each kind of breach it is meant to.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "walls/IncludeWalls.h"

namespace {

// One row is one include judged alone. The paths are only strings to CheckFile, so a row may name
// a file that does not exist.
struct Case {
    // The including file, relative to the source root. Its folders decide which rules apply, so
    // the same include can pass in one row and be refused in another.
    const char* file;
    // The include line exactly as it would stand in the source, with its own quotes or brackets,
    // because the bracket decides which rules look at it.
    const char* line;
    // True when at least one rule must refuse the line.
    bool refused;
};

TEST(IncludeWallsTest, EachKindOfBreachIsRefusedAndTheAllowedIncludesPass) {
    // The rows come mostly in pairs around a border, one include just allowed and one just
    // refused, so a shifted rank shows up as a failing row. For example, Scheduler.h in async may
    // include core's Time.h (2 against 1), while CancellationToken.cpp may not include Engine.h (2
    // against 3). This file is itself read by the tree scan below, but the includes quoted in the
    // rows stand behind a brace or a quote, so the checker does not take them for real ones.
    const std::vector<Case> cases = {
        // layers
        {"framework/ecs/Entity.h", "#include \"engine/core/Ref.h\"", false},
        {"services/net/HttpUtils.cpp", "#include \"framework/core/data/Prefs.h\"", true},
        {"engine/core/Engine.cpp", "#include \"platform/ads/AdPlugin.h\"", true},
        {"scenes/first/FirstScene.cpp", "#include \"app/Main.h\"", true},
        {"app/main.cpp", "#include \"scenes/first/FirstScene.h\"", false},
        {"game/world/Car.cpp", "  #  include \"features/wheel/Wheel.h\"", true},
        // engine rooms
        {"engine/render/SceneRenderer.cpp", "#include \"engine/ui/Graphic.h\"", true},
        {"engine/ui/Image.cpp", "#include \"engine/render/Sprite.h\"", false},
        {"engine/async/CancellationToken.cpp", "#include \"engine/core/Engine.h\"", true},
        {"engine/async/Scheduler.h", "#include \"engine/core/Time.h\"", false},
        {"engine/core/Engine.h", "#include \"engine/async/Scheduler.h\"", false},
        {"engine/math/Color.h", "#include \"engine/core/Log.h\"", true},
        {"engine/input/Input.cpp", "#include \"engine/app/Application.h\"", true},
        {"engine/gadgets/Gizmo.cpp", "#include \"engine/core/Log.h\"", true},  // a room with no place
        {"engine/render/Painter.cpp", "#include \"Painter.h\"", false},        // beside the file
        // game rooms
        {"game/world/MWorld.cpp", "#include \"game/app/managers/MData.h\"", false},
        {"game/app/managers/MGame.cpp", "#include \"game/world/MWorld.h\"", true},
        {"game/ui/gameplay/UIWGameplay.cpp", "#include \"game/economy/moneytext/MyNumericConversion.h\"",
         true},
        {"game/economy/bars/UI_DowShow.cpp", "#include \"game/world/camera/MCamera.h\"", false},
        {"game/economy/shops/ShopsScene.cpp", "#include \"game/economy/offline/OfflinePanel.h\"", false},
        {"game/economy/offline/OfflinePanel.cpp", "#include \"game/economy/shops/TasksPanel.h\"", true},
        {"game/economy/income/TapValue.cpp", "#include \"game/economy/common/Common.h\"", false},
        {"game/economy/common/Common.cpp", "#include \"game/economy/income/TapValue.h\"", true},
        {"game/economy/bars/UI_DowShow.cpp", "#include \"UI_TopShow.h\"", false},     // beside the file
        {"game/camera/MCamera.cpp", "#include \"game/app/managers/MData.h\"", true},  // no place
        {"game/economy/Loose.cpp", "#include \"game/app/managers/MData.h\"", true},
        {"game/kit/level/ESPickUpItem.cpp", "#include \"game/world/MWorld.h\"", false},
        {"game/world/MWorld.cpp", "#include \"game/kit/KitEffects.h\"", true},
        // private headers
        {"engine/render/SceneRenderer.cpp", "#include \"engine/render/detail/Batch.h\"", false},
        {"engine/render/detail/Batch.cpp", "#include \"Batch.h\"", false},
        {"engine/ui/Canvas.cpp", "#include \"engine/render/detail/Batch.h\"", true},
        {"engine/renderer/X.cpp", "#include \"engine/render/detail/Batch.h\"",
         true},  // a prefix is not the module
        {"tests/engine/render/BatchTests.cpp", "#include \"engine/render/detail/Batch.h\"", false},
        {"tests/engine/ui/CanvasTests.cpp", "#include \"engine/render/detail/Batch.h\"", true},
        {"bench/render_frame.cpp", "#include \"engine/render/detail/Batch.h\"", true},
        // SDL
        {"engine/render/Texture.cpp", "#include <SDL_image.h>", false},
        {"engine/render/Sprite.h", "#include <SDL.h>", true},
        {"engine/render/detail/SdlPixels.h", "#include <SDL.h>", false},
        {"engine/input/Input.h", "#include <SDL_events.h>", true},
        {"engine/input/SdlInputBackend.cpp", "#include <SDL_events.h>", false},
        {"engine/ui/InputField.cpp", "#include <SDL_keyboard.h>", true},
        {"engine/net/TextureDownload.cpp", "#include <SDL2/SDL_image.h>", true},
        {"services/image/ImageLoadMgr.cpp", "#include <SDL.h>", true},
        {"engine/audio/MixerAudioBackend.cpp", "#include <SDL_mixer.h>", false},
        {"engine/app/Application.h", "#include <SDL_events.h>", false},
        {"tests/engine/input/SdlInputBackendTests.cpp", "#include <SDL_events.h>", false},
        // the dormant kit
        {"engine/kit/physics/Rigidbody.cpp", "#include \"engine/kit/physics/Collider.h\"", false},
        {"engine/kit/mesh/Graphics.cpp", "#include \"engine/ui/Canvas.h\"",
         true},  // a kit room ranks as its name
        {"framework/kit/vat/VATTextureBaker.cpp", "#include \"engine/kit/mesh/Mesh.h\"", false},
        {"game/kit/combat/CBullet.h", "#include \"engine/kit/physics/Collider.h\"", false},
        {"tests/game/kit/HealthTests.cpp", "#include \"game/kit/combat/CHealth.h\"", false},
        {"engine/render/Sprite.cpp", "#include \"engine/kit/mesh/Mesh.h\"", true},
        {"game/world/Car.cpp", "#include \"game/kit/combat/CHealth.h\"", true},
        {"scenes/main/MainScene.cpp", "#include \"framework/kit/vat/ClipInfo.h\"", true},
        {"tests/game/world/CarTests.cpp", "#include \"game/kit/combat/CHealth.h\"", true},
        {"bench/render_frame.cpp", "#include \"engine/kit/mesh/Mesh.h\"", true},
        {"game/kit/combat/Mine.cpp", "#include \"../../../engine/kit/mesh/Mesh.h\"", false},
        {"game/world/Mine.cpp", "#include \"../kit/combat/CHealth.h\"", true},  // beside, still the kit
        // Bullet
        {"engine/kit/physics/PhysicsWorld.cpp", "#include <btBulletDynamicsCommon.h>", false},
        {"engine/kit/physics/PhysicsWorld.h", "#include <btBulletDynamicsCommon.h>", true},
        {"engine/kit/mesh/Mesh.cpp", "#include <LinearMath/btVector3.h>", true},
        {"game/kit/combat/CBullet.cpp", "#include <bullet/btBulletCollisionCommon.h>", true},
        // not an include
        {"engine/render/Sprite.h", "// #include <SDL.h>", false},
        {"tools/loopback/Server.cpp", "#include \"scenes/first/FirstScene.h\"", false},
    };
    for (const Case& c : cases) {
        const auto found = walls::CheckFile(c.file, std::string("#pragma once\n") + c.line + "\n");
        // Only the presence of a violation is compared, so the wording of a rule can change
        // without touching the table. Some rows break two rules at once: "game/world/MWorld.cpp"
        // including "game/kit/KitEffects.h" is refused by the kit rule and again by the room order
        // (1 against 4).
        EXPECT_EQ(!found.empty(), c.refused) << c.file << ": " << c.line;
        // A failed EXPECT does not stop the test, so a row that wrongly finds nothing still gets
        // here, and found[0] on an empty vector would be undefined.
        if (!found.empty()) {
            EXPECT_EQ(found[0].line, 2) << c.file;
        }
    }
}

TEST(IncludeWallsTest, NoSourceFileBreachesAWall) {
    // The macro has to be supplied by the build as a string literal that names the source root.
    // The paths in the files list are relative to it.
    const std::string root = RICH_SOURCE_DIR;
    const auto files = walls::SourceFiles(root);
    // The scan must see the tree it guards, not an empty folder.
    ASSERT_NE(std::find(files.begin(), files.end(), "engine/core/Engine.h"), files.end());
    // The first check proves that a layer folder was scanned, this one that tests/ was too. Both
    // are fatal, since the loop below would pass without checking anything if the list were empty.
    // Renaming either file means changing its path here.
    ASSERT_NE(std::find(files.begin(), files.end(), "tests/walls/IncludeWallsTest.cpp"), files.end());
    for (const std::string& file : files) {
        // The list holds relative paths, so the root is put back for opening, while CheckFile gets
        // the relative path, since its first folder selects the rules.
        std::ifstream in(root + "/" + file, std::ios::binary);
        // Without this check an unreadable file would give empty text, and empty text has no
        // violations, so the file would pass unread.
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        // Copies the whole file in one step. An empty file sets the fail bit on text, which does
        // no harm here because only str() is read afterwards. The stream is new for each file, so
        // neither that bit nor old text carries over.
        text << in.rdbuf();
        // ADD_FAILURE does not end the test, so one run reports every breach in the tree, each
        // with its file, line, include and broken rule.
        for (const auto& v : walls::CheckFile(file, text.str()))
            ADD_FAILURE() << v.file << ":" << v.line << ": " << v.include << ": " << v.rule;
    }
}

}  // namespace
