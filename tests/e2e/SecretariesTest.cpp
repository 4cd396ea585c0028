// The real game, headless on its fixed time step, on a save rich enough for secretaries: the
// entry button opens the panel, three traits and the money button recruit one (its keys are
// stored, the balance falls by the drawn price, the income per second rises by its figure),
// an avatar tap shows that secretary with its own figures, and a restart keeps all of it.
// The last frame, with the carousel shown, is kept as an artifact.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "e2e/support/GameFixture.h"
#include "e2e/support/LabelFit.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "features/secretaries/MySRPanel.h"
#include "features/signin/SignInPanel.h"
#include "features/wheel/TurntablePanel.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/offline/OfflineManager.h"
#include "scenes/Scenes.h"

namespace {

using features::MySRPanel;

class SecretariesTest : public e2e::GameFixture {
protected:
    // One step of the script runs per frame once the panel exists and a second has passed;
    // a step answering false is tried again next frame.
    using ScriptStep = std::function<bool(MySRPanel&)>;
    int Run(double seconds, std::vector<ScriptStep> script, const std::string& screenshot = "") {
        e2e::RunOptions options;
        options.screenshot = screenshot;
        options.mainSceneOnly = false;
        std::size_t next = 0;
        int wait = 0;
        const int code = GameFixture::Run(
            seconds,
            [&](engine::Engine& engine) {
                auto* panel = engine.Scenes().FindFirstActiveOfType<MySRPanel>();
                if (!panel || next >= script.size()) return;
                if (++wait < 5) return;  // input injected now is seen next frame; let it settle
                if (script[next](*panel)) {
                    ++next;
                    wait = 0;
                }
            },
            options);
        done = next;
        return code;
    }
    static void Tap(engine::Component* target) {
        engine::CollectUIGraphics();  // headless frames draw nothing, so lay the canvases out first
        engine::Input::InjectClick(engine::RectTransform::Of(target->GetSceneObject()).WorldRect().Center());
    }
    static tarnwick::AddMoneyController& Income() { return *tarnwick::AddMoneyController::Instance(); }

    std::size_t done = 0;
};

TEST_F(SecretariesTest, ARichSaveRecruitsForMoneyAndKeepsItAcrossARestart) {
    {
        auto store = Store();
        store->SetString("Money", "1000000000");
        store->SetInt("AreasOpened", 12);
        store->SetInt("MyChatGuide", 1);
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("MySignIn_CheckNums", 7);  // no sign-in due: its panel would open over the screen
        store->Save();
    }
    mpz_class price, balanceBefore, incomeBefore, balanceAfter, incomeAfter;
    std::string levelShown, bonusShown;
    const std::vector<ScriptStep> recruit = {
        [](MySRPanel& panel) {
            panel.Uniform = [](float low, float high) { return low == 0 ? 0.1f : (low + high) / 2; };  // 89 %
            for (auto* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
                if (button->GetSceneObject().Name() == "SecretariesEntry") {
                    if (!Reachable(button)) return false;
                    Tap(button);
                    return true;
                }
            return false;
        },
        [](MySRPanel& panel) {
            if (!panel.IsShown()) return false;
            Tap(panel.OpenRecruitmentPanelBnts.Get());
            return true;
        },
        [](MySRPanel& panel) {
            if (!panel.RecruitmentPanelGo->ActiveSelf()) return false;
            Tap(panel.SureChoseBnts.Get());
            return true;
        },
        [&](MySRPanel& panel) {
            if (!panel.ShowSpanel->ActiveSelf()) return false;
            price = panel.AllCharacter[0]->ItemCost();
            balanceBefore = tarnwick::MData::Resolve()->Money.Value();
            incomeBefore = Income().EarningsSecondNums();
            Tap(panel.CostSecretaryBnts.Get());
            return true;
        },
        [&](MySRPanel& panel) {
            if (!panel.AllCharacter[0]->IsBuy) return false;
            incomeAfter = Income().EarningsSecondNums();
            balanceAfter = tarnwick::MData::Resolve()->Money.Value();
            Tap(panel.Avatars[4].Get());
            return true;
        },
        [&](MySRPanel& panel) {
            if (panel.MySlide->currentIndex() != 5) return false;
            EXPECT_EQ(panel.Names_T->Text(), panel.AllCharacter[4]->ItemName);
            EXPECT_EQ(panel.makeBonus_T->Text(), "招募后显示");
            Tap(panel.Avatars[0].Get());
            return true;
        },
        [&](MySRPanel& panel) {
            if (panel.MySlide->currentIndex() != 1) return false;
            EXPECT_EQ(panel.Names_T->Text(), panel.AllCharacter[0]->ItemName);
            levelShown = panel.Level_T->Text();
            bonusShown = panel.makeBonus_T->Text();
            // The panel open on an owned secretary: every label fits its place.
            EXPECT_EQ(testing_support::Describe(testing_support::OverflowingLabels()), "");
            return true;
        },
    };
    const std::string shot =
        (std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / "secretaries_carousel.png").string();
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    ASSERT_EQ(Run(30, recruit, shot), 0);
    ASSERT_EQ(done, recruit.size());
    // 89 % of the balance at the draw: the save's billion and what the first car's trips paid.
    EXPECT_GE(price, mpz_class("890000000"));
    EXPECT_LE(price, balanceBefore * 89 / 100);
    const mpz_class figure = price / 1000 * 12 / 10;
    EXPECT_EQ(incomeAfter - incomeBefore, figure);
    // The balance fell by the price; at most the income of the second since came in.
    EXPECT_LE(balanceAfter, balanceBefore - price + incomeAfter * 2);
    EXPECT_GE(balanceAfter, balanceBefore - price);
    EXPECT_EQ(levelShown, "1");
    EXPECT_EQ(bonusShown, tarnwick::MyNumericConversion::ConvertNumberToString(figure) + "元/秒");
    EXPECT_TRUE(std::filesystem::exists(shot));
    {
        auto store = Store();
        EXPECT_EQ(store->GetInt("MyStBuy_Secretary_0", 0), 1);
        EXPECT_EQ(store->GetInt("MyStLevel_Secretary_0", 0), 1);
        EXPECT_EQ(store->GetString("MySecretaryPrice_Secretary_0", ""), price.get_str());
        EXPECT_NEAR(store->GetFloat("Off_LineGain", 0), 0.05f, 1e-6);
    }

    mpz_class incomeAtRestart;
    std::string levelAtRestart;
    bool signInGrants = false, wheelGrants = false;
    float offlineBonus = 0;
    const std::vector<ScriptStep> check = {[&](MySRPanel& panel) {
        incomeAtRestart = Income().EarningsSecondNums();
        levelAtRestart = std::to_string(panel.AllCharacter[0]->MyItemLevel());
        // The sign-in's and the wheel's free secretaries come through this panel.
        engine::SceneManager& scenes = engine::Engine::Current()->Scenes();
        features::SignInPanel* signIn = scenes.FindFirstActiveOfType<features::SignInPanel>();
        features::TurntablePanel* wheel = scenes.FindFirstActiveOfType<features::TurntablePanel>();
        if (signIn) signIn->links->GrantSecretaryBySignIn(2);
        if (wheel) wheel->links->GrantSecretaryByWheel(13);
        signInGrants = panel.AllCharacter[2]->IsBuy;
        wheelGrants = panel.AllCharacter[13]->IsBuy;
        offlineBonus = tarnwick::OfflineManager::AllOffLineGain();
        return true;
    }};
    ASSERT_EQ(Run(10, check), 0);
    ASSERT_EQ(done, 1u);
    EXPECT_EQ(incomeAtRestart, incomeAfter);  // loading adds nothing
    EXPECT_EQ(levelAtRestart, "1");
    EXPECT_TRUE(signInGrants);
    EXPECT_TRUE(wheelGrants);
    EXPECT_NEAR(offlineBonus, 0.05f + 0.05f + 0.06f, 1e-6);  // secretaries 0, 2 and 13
}

}  // namespace
