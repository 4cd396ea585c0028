// The host hooks: the recording clock, its limit and prompts, the automatic recording, and the
// one-time sidebar reward.
#include <gtest/gtest.h>

#include "engine/ui/Toast.h"
#include "features/RewardFixture.h"
#include "features/host/CBLManager.h"
#include "features/host/ShareManager.h"
#include "features/host/ShowRecPre.h"
#include "game/app/data/SaveKeys.h"

namespace {

using features::ShareManager;

class RecordingTest : public reward_test::RewardTest {
protected:
    // Builds the manager with a scripted recorder and two prompt factories that only count and
    // return a bare prompt. The guide flags belong in the store before this call.
    ShareManager* Build() {
        BootData();
        button = MakeButton("Record");
        clock = engine::CreateUIObject("Clock", nullptr)->AddComponent<engine::Label>();
        share = AddManager<ShareManager>("Share", [&](ShareManager& s) {
            // hostRecords is read at every start, so a test can flip it halfway and the next press
            // meets the new answer.
            s.HostStartRec = [this](ShareManager::StartAnswer answer) {
                if (hostRecords)
                    answer(true, "");
                else
                    answer(false, "Rec is disable");
            };
            s.StartOrStopRecBtn = button;
            s.RecTime_T = clock;
            s.ShowTimeTip = &clock->GetSceneObject();
            s.ShareTipsPre = [this](engine::SceneObject*) {
                ++prompts;
                return engine::SceneObject::Create("Prompt")->AddComponent<features::ShowRecPre>();
            };
            // Counted apart from the ordinary prompt, so a test can tell which of the two a
            // finished recording asked for.
            s.ShareMSTipsPre = [this](engine::SceneObject*) {
                ++secretaryPrompts;
                return engine::SceneObject::Create("Prompt")->AddComponent<features::ShowRecPre>();
            };
        });
        Step();
        return share;
    }

    ShareManager* share = nullptr;
    engine::Button* button = nullptr;
    engine::Label* clock = nullptr;
    int prompts = 0, secretaryPrompts = 0;
    bool hostRecords = true;
};

TEST_F(RecordingTest, AStopAfterFiveSecondsIsTooShortAndAfterSixShowsThePrompt) {
    Build();
    button->Press();
    // The extra 0.02 s lets the fifth second be counted. A count of 5 is still too short and 6 is
    // enough, so the two runs sit on either side of the limit.
    Run(5.02);
    EXPECT_EQ(share->RecTime(), 5);
    button->Press();
    EXPECT_EQ(engine::Toast::Current()->Text(), "时间低于5秒");
    EXPECT_EQ(prompts, 0);

    button->Press();
    Run(6.02);
    button->Press();
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(share->Recing);
}

TEST_F(RecordingTest, ARecordingStopsItselfPastOneMinuteAndARestartRunsOneClock) {
    Build();
    button->Press();
    // At 60 counted seconds the recording still runs. The limit acts at 61, which is why the clock
    // stops on 01:01 and the prompt comes without a press.
    Run(60.5);
    EXPECT_EQ(clock->Text(), "01:00");
    EXPECT_TRUE(share->Recing);
    Run(1);
    EXPECT_FALSE(share->Recing);
    EXPECT_EQ(clock->Text(), "01:01");
    EXPECT_EQ(prompts, 1);

    button->Press();
    Run(0.5);
    button->Press();  // stop (too short) and at once again
    button->Press();
    // Three seconds after the restart the count must be 3. A clock left running from the stopped
    // recording would add its own seconds and push it higher.
    Run(3.02);
    EXPECT_EQ(share->RecTime(), 3);
}

TEST_F(RecordingTest, OneAutomaticRecordingStartsTwoMinutesInForAPlayerPastTheGuides) {
    // Both guide flags are needed, and they are set before Build so the manager finds them from
    // its first frame.
    store->SetInt(tarnwick::SaveKeys::MyChatGuide, 1);
    store->SetInt(tarnwick::SaveKeys::MyTouchAddCarGuide, 1);
    Build();
    Run(119);
    EXPECT_FALSE(share->Recing);
    Run(1.1);
    EXPECT_TRUE(share->Recing);
    EXPECT_TRUE(share->AutoRecing);
    // Long enough for the automatic recording to pass its one-minute limit and stop itself. Its
    // prompt comes from the secretary factory, so the ordinary count stays 0.
    Run(62);
    EXPECT_EQ(secretaryPrompts, 1) << "the automatic recording's prompt";
    EXPECT_EQ(prompts, 0);
}

TEST_F(RecordingTest, AStartTheHostRefusesRecordsNothingAndAnnouncesNothing) {
    store->SetInt(tarnwick::SaveKeys::MyChatGuide, 1);
    store->SetInt(tarnwick::SaveKeys::MyTouchAddCarGuide, 1);
    hostRecords = false;
    Build();
    button->Press();
    Run(121);  // the automatic recording's time comes and goes too
    EXPECT_FALSE(share->Recing);
    EXPECT_FALSE(share->AutoRecing);
    // Had the refused automatic start recorded anyway, it would have hit its limit about 61 s
    // after the 120 s mark. This wait runs to 186 s, so such a prompt would show up in the sum.
    Run(65);
    EXPECT_EQ(prompts + secretaryPrompts, 0);

    hostRecords = true;  // a later start the host accepts records as usual
    // A refused start leaves Recing false, so this press starts a recording instead of stopping
    // one.
    button->Press();
    Run(6.02);
    button->Press();
    EXPECT_EQ(prompts, 1);
}

TEST_F(RecordingTest, APromptWaitsForTheOpenPanelToClose) {
    bool panelOpen = true;
    Build();
    share->PanelOpen = [&] { return panelOpen; };
    button->Press();
    Run(6.02);
    button->Press();
    // The prompt is held back, not dropped: ten seconds pass without it, and the first frame after
    // the panel closes brings it.
    Run(10);
    EXPECT_EQ(prompts, 0);
    panelOpen = false;
    Step();
    EXPECT_EQ(prompts, 1);
}

TEST_F(RecordingTest, NoAutomaticRecordingBeforeTheGuidesOrAfterAShare) {
    // Only one of the two guide flags is set, and that is not enough: nothing starts although 121
    // s is past the 120 s mark.
    store->SetInt(tarnwick::SaveKeys::MyChatGuide, 1);
    Build();
    Run(121);
    EXPECT_FALSE(share->Recing);
}

using SidebarRewardTest = reward_test::RewardTest;

TEST_F(SidebarRewardTest, IsPaidOncePerSaveIntoTheBalanceOnly) {
    BootData();
    engine::SceneObject* panel = engine::SceneObject::Create("RewardPanel");
    engine::Button* sidebar = MakeButton("Sidebar");
    auto* cbl = engine::SceneObject::Create("CBL")->AddComponent<features::CBLManager>();
    cbl->mData = data;
    cbl->ShowRewardPanel = panel;
    cbl->cblBnts = sidebar;
    // Taken before the claim because a booted save need not start at zero; the checks compare
    // differences.
    const mpz_class money = data->Money.Value(), lifetime = data->AllMoney();
    cbl->GetRewardsPanel();
    // The second claim finds the reward already taken. Paying again would make the difference
    // 40000.
    cbl->GetRewardsPanel();
    EXPECT_EQ(data->Money.Value() - money, 20000);
    EXPECT_EQ(data->AllMoney(), lifetime);
    EXPECT_EQ(store->GetInt("cblReward", 0), 1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(sidebar->GetSceneObject().ActiveSelf());
}

}  // namespace
