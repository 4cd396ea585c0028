// The real game, headless on its fixed time step: the ranking's entry button on the main screen
// is the panel's open button, so a tap on it opens the panel with the money layer's click; and on
// a board from the stand-in game service, rows scrolled from players with a picture onto players
// without one show the default picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/support/GameFixture.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ImageEncoding.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "features/ranking/RankingManager.h"
#include "features/ranking/SingleRank.h"
#include "scenes/Scenes.h"
#include "services/core/ServiceSettings.h"
#include "services/image/ImageLoadMgr.h"
#include "tools/loopback/LoopbackService.h"

namespace {

// Both tests drive the game from an end-of-frame hook that moves a small stage machine on, at most
// one stage a frame. The two helpers need a running engine, so they are called from inside the
// hooks.
class RankingEntryTest : public e2e::GameFixture {
protected:
    // The save is written before either test starts its application on the same folder, so the
    // game starts from a played save.
    RankingEntryTest() { SeedPlayedSave(); }
    // Looks among active buttons only and answers null while the entry is not there, which the
    // hooks take as "try again next frame".
    static engine::Button* Entry() {
        for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
            if (button->GetSceneObject().Name() == "RankingEntry") return button;
        return nullptr;
    }
    // True once a tap on the button would reach it (the loading scene and the fade have gone).
    static bool Reachable(engine::Button& button) {
        engine::CollectUIGraphics();  // headless frames draw nothing, so lay the canvases out first
        // The hit test must work from the layout just collected, not from hits kept from an
        // earlier one.
        engine::InvalidateUIHits();
        const auto at = engine::RectTransform::Of(button.GetSceneObject()).WorldRect().Center();
        engine::Ref<engine::SceneObject> hit = engine::RaycastUI(at);
        // The ray may land on a child of the button, such as its label, so the walk goes up
        // through the parents. With nothing hit the loop does not run and the answer is false.
        for (engine::SceneObject* o = hit.Get(); o; o = o->Parent())
            if (o == &button.GetSceneObject()) return true;
        return false;
    }
};

TEST_F(RankingEntryTest, TheEntryOpensThePanelWithAClick) {
    engine::CommandLine line;
    line.headless = true;
    line.timeStep = 0.05;
    // 200 frames of 0.05 s give 10 s of game time. This run has no early quit, so the entry must
    // become reachable within them.
    line.frames = 200;
    line.dataDir = dir.string();
    engine::Application app(line);
    ASSERT_TRUE(app.Start());
    scenes::RegisterScenes(app, RICH_ASSET_DIR);
    enum class Stage { Find, Check, Done } stage = Stage::Find;
    std::size_t playedBefore = 0;
    int wait = 0;
    bool opened = false, clicked = false;
    auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
        engine::SilentAudioBackend* silent = engine::Audio::Of(app.GetEngine()).Silent();
        auto* ranking = engine::Engine::Current()->Scenes().FindFirstActiveOfType<features::RankingManager>();
        if (!silent || !ranking || stage == Stage::Done) return;
        if (stage == Stage::Find) {
            engine::Button* entry = Entry();
            if (!entry || !Reachable(*entry)) return;
            // Counted just before the tap, so that sounds from earlier in the run cannot pass for
            // the entry's click.
            playedBefore = silent->Played().size();
            engine::Input::InjectClick(
                engine::RectTransform::Of(entry->GetSceneObject()).WorldRect().Center());
            stage = Stage::Check;
            return;
        }
        // With the tap injected in frame n, frames n+1 and n+2 return here and frame n+3 does the
        // check.
        if (++wait < 3) return;  // the click is seen next frame
        const auto& played = silent->Played();
        // The count serves as an offset: with 4 sounds played before the tap, the search starts at
        // index 4.
        clicked = std::any_of(played.begin() + std::ptrdiff_t(playedBefore), played.end(),
                              [](const engine::PlayedSound& s) { return s.clip == "sfx_click.wav"; });
        // Alpha must be exactly 1, so a panel still fading in does not count as open.
        opened = ranking->MyPanelCanvas && ranking->MyPanelCanvas->Alpha() == 1;
        stage = Stage::Done;
    });
    app.Run();
    ASSERT_EQ(stage, Stage::Done) << "the entry was never reachable";
    EXPECT_TRUE(opened);
    EXPECT_TRUE(clicked);
}

TEST_F(RankingEntryTest, RowsScrolledOntoPlayersWithoutAPictureShowTheDefaultPicture) {
    constexpr int kPlayers = 40, kWithPicture = 10;
    loopback::LoopbackService service;
    ASSERT_TRUE(service.Start());
    // A small orange square as the players' picture.
    std::vector<std::uint8_t> pixels;
    // 256 pixels of four bytes each, red, green, blue and alpha, make the 1024 bytes the encoder
    // is given.
    for (int i = 0; i < 16 * 16; ++i) pixels.insert(pixels.end(), {255, 140, 40, 255});
    const std::vector<std::uint8_t> png = engine::EncodePng(pixels, 16, 16);
    loopback::Reply face;
    face.body.assign(png.begin(), png.end());
    face.contentType = "image/png";
    ASSERT_FALSE(face.body.empty());
    service.SetReply("/face.png", face);
    nlohmann::json board = nlohmann::json::array();
    // Values fall from 40000000 for index 0 to 1000000 for index 39, so the list is already in
    // rank order. Indices 0 to 9 carry the picture's address and 10 to 39 an empty one.
    for (int i = 0; i < kPlayers; ++i)
        board.push_back({{"name", "玩家" + std::to_string(i)},
                         {"value", std::to_string(1000000 * (kPlayers - i))},
                         {"avatar", i < kWithPicture ? service.BaseUrl() + "/face.png" : ""}});
    // The national and the province board are asked for on this same path, so both get these
    // players.
    service.SetReply("/rank/getrank",
                     loopback::Reply::Json(nlohmann::json{{"status", 1}, {"data", board}}.dump()));

    engine::CommandLine line;
    line.headless = true;
    line.timeStep = 0.05;
    line.frames = 20000;  // a cap: the run ends once the rows are checked
    line.dataDir = dir.string();
    line.settings = {{orvik::ServiceSettings::KeyGameServiceUrl, service.BaseUrl()}};
    engine::Application app(line);
    ASSERT_TRUE(app.Start());
    scenes::RegisterScenes(app, RICH_ASSET_DIR);
    enum class Stage { Open, Pictures, Scroll, Check, Done } stage = Stage::Open;
    int wait = 0, checkedRows = 0, defaultRows = 0;
    // True only when at least one row is in sight and each one passes the predicate. It stops at
    // the first row that fails, so a predicate that counts must answer true to see them all.
    auto rowsShowing = [](features::RankingManager& ranking, auto predicate) {
        engine::VirtualList* list = ranking.allRankscrollViewEx.Get();
        if (!list) return false;
        const std::vector<int> shown = list->VisibleIndices();
        if (shown.empty()) return false;
        for (int index : shown) {
            engine::SceneObject* item = list->ItemAt(index);
            auto* row = item ? item->GetComponent<features::SingleRank>() : nullptr;
            if (!row || !row->avatar_Img || !predicate(index, *row)) return false;
        }
        return true;
    };
    auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
        auto* ranking = engine::Engine::Current()->Scenes().FindFirstActiveOfType<features::RankingManager>();
        orvik::ImageLoadMgr* loader = ranking ? ranking->_ImageLoadMgr.Get() : nullptr;
        if (!ranking || !loader || stage == Stage::Done) return;
        if (stage == Stage::Open) {
            engine::Button* entry = Entry();
            // The list is empty until the reply has come, so the exact size shows that this board
            // is loaded before the panel is opened.
            if (ranking->all_Ranks.size() != std::size_t(kPlayers) || !entry || !Reachable(*entry)) return;
            engine::Input::InjectClick(
                engine::RectTransform::Of(entry->GetSceneObject()).WorldRect().Center());
            stage = Stage::Pictures;
        } else if (stage == Stage::Pictures) {
            // Every row in sight shows a player with a picture, and the picture has come.
            if (loader->TaskCount() != 0) return;
            // No open tasks is also the state before a download begins, so each row must hold a
            // picture other than the default as well.
            if (!rowsShowing(*ranking, [&](int index, features::SingleRank& row) {
                    return index < kWithPicture && row.avatar_Img->GetSprite() &&
                           row.avatar_Img->GetSprite() != loader->defalutSprite;
                }))
                return;
            // Scrolling waits until the rows hold real pictures; otherwise a row that failed to go
            // back to the default could not be told from one that never changed.
            stage = Stage::Scroll;
        } else if (stage == Stage::Scroll) {
            const auto at =
                engine::RectTransform::Of(ranking->allRanksParent->GetSceneObject()).WorldRect().Center();
            // The pointer is put over the list first, since the wheel acts on what lies under it.
            engine::Input::InjectPointerMove(at);
            engine::Input::InjectWheel({0, -40});  // well past the players with a picture
            stage = Stage::Check;
        } else if (++wait >= 5) {
            // The answer is not needed here: the predicate is called for its two counts.
            rowsShowing(*ranking, [&](int index, features::SingleRank& row) {
                ++checkedRows;
                if (index >= kWithPicture && row.avatar_Img->GetSprite() == loader->defalutSprite)
                    ++defaultRows;
                return true;
            });
            stage = Stage::Done;
            app.GetEngine().RequestQuit();
        }
    });
    app.Run();
    ASSERT_EQ(stage, Stage::Done);
    // Without this, a list with no rows would pass the next check as 0 equal to 0.
    EXPECT_GT(checkedRows, 0);
    // A row with an index below 10 adds to the checked rows alone, so equality also proves that
    // the scroll left all players with a picture behind.
    EXPECT_EQ(defaultRows, checkedRows);
}

}  // namespace
