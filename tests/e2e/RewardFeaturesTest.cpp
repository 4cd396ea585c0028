// The real game on its fixed time step, driven by taps as a player gives them: the sign-in opens
// by itself and pays day 1, the wheel's entry opens it and a free spin lands and is counted, and
// the ranking shows the boards of the game-service stand-in on 127.0.0.1. Each screen is kept as
// an artifact, headless here and in a window when a display is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/support/GameFixture.h"
#include "e2e/support/LabelFit.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "features/ranking/RankingManager.h"
#include "features/ranking/SingleRank.h"
#include "features/signin/SignInPanel.h"
#include "features/wheel/TurntablePanel.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/firstrun/ProvinceTable.h"
#include "scenes/Scenes.h"
#include "tools/loopback/LoopbackService.h"
#include "tools/loopback/RankBoard.h"

namespace {

using features::RankingManager;
using features::SignInPanel;
using features::TurntablePanel;

class RewardFeaturesTest : public e2e::GameFixture {
protected:
    // A fresh save of a player past the first-run guides; `signInsTaken` 7 keeps the sign-in,
    // which would open over the screen, closed.
    void FreshSave(int signInsTaken) {
        std::filesystem::remove(dir / "prefs.sqlite");
        auto store = Store();
        if (signInsTaken) store->SetInt("MySignIn_CheckNums", signInsTaken);
        store->SetString("Money", "1000000");
        // Nothing else earns, so each reward shows in the balance as it is.
        store->SetString("MyInfo_AddMoeny", "0");
        store->SetString("CarIncome", "0");
        store->SetString("MyInfo_PsClickAddMoeny", "0");
        store->SetString("MyInfo_ClickAddMoeny", "0");
        store->SetInt(tarnwick::SaveKeys::MyChatGuide, 1);
        store->SetInt(tarnwick::SaveKeys::MyTouchAddCarGuide, 1);
        store->SetInt(tarnwick::SaveKeys::MyAreaCode, tarnwick::ProvinceTable::DefaultProvince);
        store->Save();
    }

    // One step of the script is tried per frame, from the fifth frame after the previous one
    // (an injected tap is seen the frame after); a step answering false is tried again. The run
    // ends when the script does, or after `seconds` of game time.
    void Play(bool inHeadless, double seconds, const std::vector<ScriptStep>& script,
              const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        headless = inHeadless;
        e2e::RunOptions options;
        options.timeStep = 1.0 / 60.0;
        options.mainSceneOnly = false;
        options.settings = settings;
        options.atStart = [] { engine::Random::InitState(20270104); };
        std::size_t next = 0;
        int wait = 0;
        ASSERT_GE(GameFixture::Run(
                      seconds,
                      [&](engine::Engine& engine) {
                          if (next >= script.size() || ++wait < 5) return;
                          if (script[next]()) {
                              ++next;
                              wait = 0;
                              if (next == script.size()) engine.RequestQuit();
                          }
                      },
                      options),
                  0);
        EXPECT_EQ(next, script.size()) << "the script stopped at step " << next;
    }

    static engine::Button* Entry(const std::string& name) {
        for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
            if (button->GetSceneObject().Name() == name) return button;
        return nullptr;
    }
    // Taps the target if a player could; answers whether it did.
    static bool Tap(engine::Component* target) { return TapIfReachable(target); }
    static bool Shown(const engine::Ref<engine::CanvasGroup>& group) {
        return group && group->Alpha() == 1 && group->Interactable();
    }
    static mpz_class Money() { return tarnwick::MData::Resolve()->Money.Value(); }
    static std::string ToastText() {
        const engine::Toast* toast = engine::Toast::Current();
        return toast && toast->Showing() ? toast->Text() : "";
    }
    // The frame as the player sees it, to the build's artifacts folder.
    void Photograph(const std::string& name) {
        // What is photographed is read: every label of the open panel fits its place.
        EXPECT_EQ(testing_support::Describe(testing_support::OverflowingLabels()), "") << name;
        if (!GameFixture::Photograph(name + ".png").empty()) photos.push_back(name);
    }

    void SignInOpensByItselfAndPaysDayOne(bool headless, const std::string& tag) {
        FreshSave(0);
        mpz_class before;
        Play(headless, 60,
             {[&] {
                  SignInPanel* panel = Find<SignInPanel>();
                  // Opened by the game itself a second into the main scene, with day 1 due.
                  if (!panel || !Shown(panel->MyPanelCanvas) || !Reachable(panel->GetRewardBtns.Get()))
                      return false;
                  EXPECT_TRUE(panel->TodayRevive);
                  Photograph("signin_" + tag);
                  before = Money();
                  return Tap(panel->GetRewardBtns.Get());
              },
              [&] {
                  SignInPanel* panel = Find<SignInPanel>();
                  if (panel->Check_ins() != 1) return false;
                  EXPECT_EQ(Money() - before, 2000);
                  EXPECT_FALSE(panel->TodayRevive);
                  EXPECT_FALSE(Shown(panel->MyPanelCanvas));
                  EXPECT_EQ(ToastText(), "领取成功");
                  return true;
              }});
        auto store = Store();
        EXPECT_EQ(store->GetInt("MySignIn_CheckNums", 0), 1);
        EXPECT_EQ(store->GetInt("MySignIn_Reward1", 0), 1);
        EXPECT_TRUE(store->HasKey("MySignIn_DayNums"));
    }

    void AFreeSpinLandsAndIsCounted(bool headless, const std::string& tag) {
        FreshSave(7);
        Play(headless, 60,
             {[] { return Tap(Entry("WheelEntry")); },
              [] {
                  TurntablePanel* panel = Find<TurntablePanel>();
                  if (!panel || !Shown(panel->MyPanelCanvas)) return false;
                  EXPECT_EQ(panel->TurntableCount(), 2);
                  return Tap(panel->rotateBtn.Get());
              },
              [] { return Find<TurntablePanel>()->startRotation; },
              [&] {
                  TurntablePanel* panel = Find<TurntablePanel>();
                  if (panel->startRotation || panel->LuckyCount() != 1) return false;
                  EXPECT_EQ(panel->TurntableCount(), 1);
                  EXPECT_EQ(ToastText().rfind("恭喜你获得", 0), 0u) << ToastText();
                  EXPECT_FLOAT_EQ(panel->WheelAngle(), float(panel->RewardNums) * 30);
                  Photograph("wheel_" + tag);
                  return true;
              }});
        auto store = Store();
        EXPECT_EQ(store->GetInt("TurntableCount", -1), 1);
        EXPECT_EQ(store->GetInt("TurntableLuckyCount", -1), 1);
        EXPECT_TRUE(store->HasKey("TurntableTime"));
    }

    void TheRankingShowsTheStandInsBoards(bool headless, const std::string& tag) {
        FreshSave(7);
        loopback::RankBoard board;  // seeded with rivals; outlives the service
        loopback::LoopbackService service;
        board.Install(service);
        ASSERT_TRUE(service.Start(0, "127.0.0.1"));
        const std::vector<loopback::RankBoard::Entry> national = board.Entries(RankingManager::AllRankId);
        ASSERT_FALSE(national.empty());
        Play(headless, 120,
             {[] {
                  // The boards are asked for 5 s and 10 s into the scene.
                  RankingManager* manager = Find<RankingManager>();
                  return manager && !manager->all_Ranks.empty() && !manager->area_Ranks.empty();
              },
              [] { return Tap(Entry("RankingEntry")); },
              [&] {
                  RankingManager* manager = Find<RankingManager>();
                  if (!Shown(manager->MyPanelCanvas)) return false;
                  EXPECT_EQ(manager->all_Ranks.front().name, national.front().name);
                  EXPECT_EQ(manager->all_Ranks.size(), national.size());
                  // The first row on screen is the board's leader.
                  bool leaderShown = false;
                  for (auto* row :
                       engine::Engine::Current()->Scenes().FindAllActiveOfType<features::SingleRank>())
                      if (row->RankNum == 1 && row->Name_Text &&
                          row->Name_Text->Text() == national.front().name)
                          leaderShown = true;
                  EXPECT_TRUE(leaderShown);
                  Photograph("ranking_national_" + tag);
                  return Tap(manager->AreaRankingBtn.Get());
              },
              [&] {
                  RankingManager* manager = Find<RankingManager>();
                  if (manager->isAllRank) return false;
                  Photograph("ranking_provinces_" + tag);
                  return true;
              }},
             {{"game_service.base_url", service.BaseUrl()}});
        EXPECT_GE(service.RequestCount("/rank/getrank"), 2u);
        service.Stop();
    }

    std::vector<std::string> photos;
};

TEST_F(RewardFeaturesTest, TheSignInOpensByItselfAndPaysDayOneHeadless) {
    SignInOpensByItselfAndPaysDayOne(true, "headless");
    EXPECT_EQ(photos.size(), 1u);
}

TEST_F(RewardFeaturesTest, AFreeSpinOfTheWheelLandsAndIsCountedHeadless) {
    AFreeSpinLandsAndIsCounted(true, "headless");
    EXPECT_EQ(photos.size(), 1u);
}

TEST_F(RewardFeaturesTest, TheRankingShowsTheBoardsOfTheLoopbackServiceHeadless) {
    TheRankingShowsTheStandInsBoards(true, "headless");
    EXPECT_EQ(photos.size(), 2u);
}

TEST_F(RewardFeaturesTest, TheRewardFeaturesInAWindow) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    SignInOpensByItselfAndPaysDayOne(false, "window");
    AFreeSpinLandsAndIsCounted(false, "window");
    TheRankingShowsTheStandInsBoards(false, "window");
    EXPECT_EQ(photos.size(), 4u);
}

}  // namespace
