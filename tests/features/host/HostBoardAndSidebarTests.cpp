// The host's rank board and sidebar entry: what is handed to the host and when, and how each of
// its answers (yes, no, or none, as this build's host gives) shows on screen.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Toast.h"
#include "features/RewardFixture.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/host/CBLManager.h"
#include "features/host/PHBManager.h"
#include "features/ranking/HostUserInfo.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"

namespace {

using features::CBLManager;
using features::HostUserInfo;
using features::PHBManager;
using orvik::PDict;

// A host that records what it is handed and answers at once as the test says.
class ScriptedHost : public orvik::IPSDK {
public:
    // Shared state between a test and its host. The host is handed over as a unique_ptr, so the
    // test keeps this struct through a shared_ptr instead. Answers are read at the moment of each
    // call, so a test can change one between two steps and the next request sees it. The vectors
    // and counters grow until the test ends, and nothing resets them.
    struct Script {
        bool rankAnswer = true, userAnswer = true, sidebarSupported = true, fromSidebar = true,
             sidebarJump = true;
        PDict user = PDict::object();
        std::vector<PDict> rankData, rankShown;
        int userAsked = 0, fromSidebarAsked = 0;
    };
    explicit ScriptedHost(std::shared_ptr<Script> script) : _script(std::move(script)) {}

    void InitSDK(const PDict&) override {}
    std::string GetGameVersion() override { return "1.0.0"; }
    std::string GetAppId() override { return "app"; }
    // The answers a rank or sidebar test does not use are a plain no. The recording and sharing
    // calls further down drop their callback, so they give no answer at all.
    void GetOpenid(const std::string&, orvik::PTextCallback c) override { c(false, ""); }
    void AdShowRewardVideo(orvik::PTextCallback c) override { c(false, ""); }
    void AdShowInterstitial(orvik::PTextCallback c) override { c(false, ""); }
    void StartRec(orvik::PTextCallback) override {}
    void StopRec(orvik::PTextCallback) override {}
    int GetRecTime() override { return 0; }
    bool CanShareVideo() override { return false; }
    void ShareVideo(const PDict&, orvik::PTextCallback) override {}
    void ShareMessage(const PDict&, orvik::PTextCallback) override {}
    // Answers inside the call, before it returns. A test can therefore check the stored name right
    // after a press, without stepping a frame.
    void GetUserInfo(const PDict&, orvik::PDictCallback c) override {
        ++_script->userAsked;
        c(_script->userAnswer, _script->user);
    }
    void Vibrate(int) override {}
    // The request is recorded before the answer is chosen, so a refused one still counts in
    // rankShown. The error text goes with a refusal only, and the button test looks for it in the
    // log.
    void ShowRank(const PDict& data, orvik::PTextCallback c) override {
        _script->rankShown.push_back(data);
        c(_script->rankAnswer, _script->rankAnswer ? "" : "rank refused");
    }
    void SetRankData(const PDict& data, orvik::PTextCallback c) override {
        _script->rankData.push_back(data);
        c(_script->rankAnswer, "");
    }
    void GetLaunchOptions(orvik::PDictCallback c) override { c(false, PDict()); }
    // Counted because the panel alone cannot tell a repeated question from a remembered answer.
    void DYCheckFromSideBar(orvik::PTextCallback c) override {
        ++_script->fromSidebarAsked;
        c(_script->fromSidebar, "");
    }
    void DYCheckSideBar(orvik::PTextCallback c) override { c(_script->sidebarSupported, ""); }
    void DYStartToSideBar(orvik::PTextCallback c) override { c(_script->sidebarJump, ""); }
    // The callback is dropped, so this host never reports a return to the foreground. A test of
    // that return has to pause and resume the engine instead.
    void OnShow(orvik::PDictCallback) override {}
    void OnHide(std::function<void()>) override {}

private:
    std::shared_ptr<Script> _script;
};

// Each test picks its host first, with ScriptHost or RealHost, and adds the manager afterwards,
// because the manager already talks to the host in its first frame.
class HostHookTest : public reward_test::RewardTest {
protected:
    // Puts the scripted host behind the platform facade (the real host is used without it).
    void ScriptHost() { orvik::PSDK::InitWith(std::make_unique<ScriptedHost>(host)); }
    // The game's own facade over this build's host.
    void RealHost() {
        PDict conf = PDict::object();
        conf["Appid"] = "480236915702";
        orvik::PSDK::Init(conf);
    }
    // Boots MData only if the test has not done so. Whatever a test puts into the store before
    // this call is there for both the boot and the board's first frame.
    PHBManager* AddBoard() {
        if (!data) BootData();
        openBoard = MakeButton("OpenBoard");
        auto* board = AddManager<PHBManager>("PHB", [&](PHBManager& m) {
            m.OpenPHBBtns = openBoard;
            m.mdata = data;
        });
        Step();  // its first frame
        return board;
    }

    std::shared_ptr<ScriptedHost::Script> host = std::make_shared<ScriptedHost::Script>();
    engine::Button* openBoard = nullptr;
};

TEST_F(HostHookTest, TheBoardGetsTheStoredTotalAtStartAndEvery180Seconds) {
    ScriptHost();
    store->SetString(tarnwick::SaveKeys::MyAllGetMoeny, "123456789012345678901234567890");
    engine::LogCapture log;
    AddBoard();
    // The one entry comes from the frame stepped inside AddBoard.
    ASSERT_EQ(host->rankData.size(), 1u);
    // The total has 30 digits, far beyond 64 bits, so it has to travel as a string. The comparison
    // is on the dumped text, so key order and quoting count too.
    EXPECT_EQ(host->rankData[0].dump(),
              R"({"dataType":0,"value":"123456789012345678901234567890","priority":0,"extra":""})");
    EXPECT_TRUE(log.Contains("设置排行榜成功"));
    // 179.9 s stays just short of the interval and the next 0.2 s crosses it. The answer is
    // switched to no in between, so the second upload is the one that logs the failure.
    Run(179.9);
    EXPECT_EQ(host->rankData.size(), 1u);
    host->rankAnswer = false;
    Run(0.2);
    ASSERT_EQ(host->rankData.size(), 2u);
    EXPECT_TRUE(log.Contains("设置排行榜失败"));
}

TEST_F(HostHookTest, WithoutAStoredTotalTheBoardGetsAValueFrom1500To9999) {
    ScriptHost();
    PHBManager* board = AddBoard();
    // Calls the upload directly rather than waiting 180 s for each value.
    for (int i = 0; i < 400; ++i) board->SetPHB();
    std::set<std::string> seen;
    for (const PDict& d : host->rankData) {
        const int value = std::stoi(d.at("value").get<std::string>());
        EXPECT_GE(value, 1500);
        EXPECT_LE(value, 9999);
        seen.insert(d.at("value").get<std::string>());
    }
    // The range holds 8500 values, so about 400 even draws should repeat only around ten times.
    // More than 300 different ones leaves a wide margin, while a value drawn once and reused would
    // give 1.
    EXPECT_GT(seen.size(), 300u);  // drawn anew each time
}

TEST_F(HostHookTest, TheLifetimeTotalIsSavedEveryMinute) {
    ScriptHost();
    AddBoard();
    data->SetAllMoney(mpz_class("98765432109876543210"));
    Run(59.9);
    // Still absent just before the minute, so neither the boot nor SetAllMoney writes this key by
    // itself.
    EXPECT_FALSE(store->HasKey(tarnwick::SaveKeys::MyAllGetMoeny));
    Run(0.2);
    EXPECT_EQ(store->GetString(tarnwick::SaveKeys::MyAllGetMoeny, ""), "98765432109876543210");
    // Smaller than the value saved before: the save overwrites with the current total and does not
    // keep the larger one.
    data->SetAllMoney(mpz_class(5));
    Run(60);
    EXPECT_EQ(store->GetString(tarnwick::SaveKeys::MyAllGetMoeny, ""), "5");
}

TEST_F(HostHookTest, TheBoardButtonOpensTheMonthlyBoardAndAsksForThePlayerOnce) {
    ScriptHost();
    host->user = {{"KU_Name", "小明"}, {"KU_Avatar", "http://127.0.0.1/a.png"}};
    AddBoard();
    // Capturing starts after AddBoard, so the log holds what the presses cause and not the upload
    // of the first frame.
    engine::LogCapture log;
    openBoard->Press();
    // Only the second press is refused. Both reach the host, so rankShown has two entries, while
    // the player is asked about on the first press alone.
    host->rankAnswer = false;
    openBoard->Press();
    EXPECT_EQ(host->userAsked, 1);
    EXPECT_EQ(store->GetInt(features::FeatureSaveKeys::FirstLoginGame, 0), 1);
    EXPECT_EQ(store->GetString(features::FeatureSaveKeys::GameUserInfo_Name, ""), "小明");
    EXPECT_EQ(store->GetString("GameUserInfo_Avatar", ""), "http://127.0.0.1/a.png");
    ASSERT_EQ(host->rankShown.size(), 2u);
    EXPECT_EQ(host->rankShown[0].dump(),
              R"({"rankType":"month","dataType":0,"relationType":"all","suffix":"元","rankTitle":"财富榜"})");
    EXPECT_TRUE(log.Contains("打开排行榜成功"));
    EXPECT_TRUE(log.Contains("打开排行榜失败"));
    EXPECT_TRUE(log.Contains("失败信息：rank refused"));
}

TEST_F(HostHookTest, ThisBuildsHostRefusesTheBoardAndNamesThePlayerAsTheFallback) {
    RealHost();
    // Capturing starts before AddBoard here, because the refused upload happens in the board's
    // first frame.
    engine::LogCapture log;
    AddBoard();
    openBoard->Press();
    Step();
    EXPECT_TRUE(log.Contains("设置排行榜失败"));
    EXPECT_TRUE(log.Contains("打开排行榜失败"));
    EXPECT_EQ(store->GetString(features::FeatureSaveKeys::GameUserInfo_Name, ""), HostUserInfo::FallbackName);
    // The default "x" tells a stored empty avatar from a missing key, which would read back as
    // "x".
    EXPECT_EQ(store->GetString("GameUserInfo_Avatar", "x"), "");
}

class SidebarTest : public HostHookTest {
protected:
    // Creates fresh objects on every call and points the members at them, so a test may call it
    // repeatedly. The tips start hidden, so a later check that they are open proves the press
    // opened them. The reward panel and the button keep the state they are created in.
    CBLManager* AddSidebar() {
        if (!data) BootData();
        sidebarButton = MakeButton("Sidebar");
        goButton = MakeButton("Go");
        rewardPanel = engine::SceneObject::Create("RewardPanel");
        tips = engine::SceneObject::Create("Tips");
        tips->SetActive(false);
        auto* cbl = AddManager<CBLManager>("CBL", [&](CBLManager& c) {
            c.mData = data;
            c.cblBnts = sidebarButton;
            c.GoToMainBnts = goButton;
            c.CblTipsPanel = tips;
            c.ShowRewardPanel = rewardPanel;
        });
        Step();  // its first frame
        return cbl;
    }

    engine::Button *sidebarButton = nullptr, *goButton = nullptr;
    engine::SceneObject *rewardPanel = nullptr, *tips = nullptr;
};

TEST_F(SidebarTest, TheButtonAndTheRewardPanelFollowTheHostsAnswersAndTheClaim) {
    struct Case {
        bool supported, fromSidebar, claimed;
        bool buttonShown, rewardShown;
    };
    // Both results need an unclaimed reward. The button then follows the sidebar support and the
    // panel follows the launch. In the fourth row, for example, support is missing but the launch
    // came from the sidebar, so the panel shows without the button.
    const Case cases[] = {
        {true, true, false, true, true},    // a launch from the sidebar, reward not yet taken
        {true, false, false, true, false},  // supported, launched otherwise
        {true, true, true, false, false},   // taken before: neither again
        {false, true, false, false, true},  // no sidebar support hides the way there only
        {false, false, false, false, false},
    };
    ScriptHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "supported " << c.supported << ", from the sidebar "
                                        << c.fromSidebar << ", claimed " << c.claimed);
        host->sidebarSupported = c.supported;
        host->fromSidebar = c.fromSidebar;
        // The store lives through the whole loop, so the claim of the third case must be deleted
        // again or it would hide the panel in the fourth.
        if (c.claimed)
            store->SetInt(features::FeatureSaveKeys::CblReward, 1);
        else
            store->DeleteKey(features::FeatureSaveKeys::CblReward);
        CBLManager* cbl = AddSidebar();
        EXPECT_EQ(sidebarButton->GetSceneObject().ActiveSelf(), c.buttonShown);
        EXPECT_EQ(rewardPanel->ActiveSelf(), c.rewardShown);
        // Removes the manager, with a frame for the removal to take effect, so that only one is at
        // work when the next case begins.
        engine::SceneObject::Destroy(&cbl->GetSceneObject());
        Step();
    }
}

TEST_F(SidebarTest, AReturnFromTheBackgroundAsksAgainWhereTheLaunchCameFrom) {
    ScriptHost();
    host->fromSidebar = false;
    AddSidebar();
    ASSERT_FALSE(rewardPanel->ActiveSelf());
    host->fromSidebar = true;  // the player went to the sidebar and came back through it
    // A frame passes in each state, so the manager lives through both the pause and the resume.
    // The expected count of 2 is one question at the start and one for the return.
    engine.SetPaused(true);
    Step();
    engine.SetPaused(false);
    Step();
    EXPECT_EQ(host->fromSidebarAsked, 2);
    EXPECT_TRUE(rewardPanel->ActiveSelf());
}

TEST_F(SidebarTest, AFailedJumpToTheSidebarSaysSoAndTheTipsClose) {
    ScriptHost();
    host->sidebarJump = false;
    AddSidebar();
    sidebarButton->Press();
    EXPECT_TRUE(tips->ActiveSelf());
    // The refusal arrives within the press, so the closed tips and the toast can be checked
    // without a frame in between.
    goButton->Press();
    EXPECT_FALSE(tips->ActiveSelf());
    ASSERT_NE(engine::Toast::Current(), nullptr);
    EXPECT_EQ(engine::Toast::Current()->Text(), "打开失败");
}

TEST_F(SidebarTest, ThisBuildsHostNeverAnswersSoTheSceneStateStays) {
    RealHost();
    AddSidebar();
    // Leaves a second for a late answer. Silence is not treated as a no: a no to both questions
    // would hide the button and the panel, as in the last row of the case table above.
    Run(1);
    EXPECT_TRUE(sidebarButton->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(rewardPanel->ActiveSelf());
}

}  // namespace
