/*
 * Tests the PSDK facade with a ready ad plugin, with one that is not ready or failed to start, and
 * without any implementation, then the ad plugin on its own through a recording presenter. Facade
 * runs PSDK::Init and normally steps one frame so that the plugin becomes ready; Into collects the
 * text answers. Ad outcomes come either from a script set before the ad is shown or from stepping
 * the clock through an unscripted video. Refusals for a missing SDK or an unready plugin answer
 * inside the call, while ad results need later frames, and the tests check which of the two
 * happens.
 */
#include "services/psdk/PSDK.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/AdPlugin.h"
#include "platform/ads/AdSession.h"
#include "platform/ads/IAdPresenter.h"
#include "services/ServicesFixture.h"
#include "services/psdk/PSDKImp.h"
#include "services/storage/Prefstore.h"

namespace {

using engine::LogCapture;
using orvik::PDict;
using orvik::PSDK;
using platform::AdInitScript;
using platform::AdPlugin;
using platform::AdScript;

struct Answer {
    bool ok;
    std::string text;
};

class PSDKTest : public services_test::ServicesTest {
protected:
    // Pass false to get the facade in the state between Init and the first frame, when the plugin
    // is not ready yet.
    PSDK& Facade(bool waitForPlugin = true) {
        PDict conf = PDict::object();
        conf["Appid"] = "480236915702";
        conf["AdIdReward"] = 999000000;
        conf["AdIdInterstitial"] = 999000000;
        PSDK* psdk = PSDK::Init(conf);
        if (waitForPlugin) Step();
        return *psdk;
    }
    // Captures the fixture, so all callbacks of a test write to the same list; tests that run
    // several cases clear it before each one.
    orvik::PTextCallback Into() {
        return [this](bool ok, const std::string& text) { answers.push_back({ok, text}); };
    }
    std::vector<Answer> answers;
};

struct VideoCase {
    const char* name;
    AdScript script;
    // An empty list means that the callback is not called at all.
    std::vector<Answer> expected;
};

TEST_F(PSDKTest, RewardedVideoAnswers) {
    // A video closed early gives no answer, not even a false one, so a caller cannot count on the
    // callback to resume its work. The failure text joins code and message with no separator: 3
    // and no fill become errCode=3errMsg=no fill.
    const VideoCase cases[] = {
        {"reward", AdScript::Reward(), {{true, "OK"}}},
        {"closed early", AdScript::Close(), {}},
        {"show failed", AdScript::Fail(3, "no fill"), {{false, "errCode=3errMsg=no fill"}}},
        {"never answers", AdScript::NeverAnswer(), {}},
    };
    PSDK& psdk = Facade();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        LogCapture log;
        // The script has to be in place before the video is requested.
        AdPlugin::ScriptVideo(c.script);
        psdk.AdShowRewardVideo(Into());
        EXPECT_TRUE(answers.empty());  // never inside the call
        EXPECT_TRUE(log.Contains("=======AdShowRewardVideo======"));
        // Ten frames deliver an answer where one is due, and in the silent cases give an
        // unexpected one time to appear.
        Step(10);
        ASSERT_EQ(answers.size(), c.expected.size());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            EXPECT_EQ(answers[i].ok, c.expected[i].ok);
            EXPECT_EQ(answers[i].text, c.expected[i].text);
        }
        if (c.script.kind == AdScript::Kind::Fail) {
            EXPECT_TRUE(log.Contains("===AdShowRewardVideo error===errCode=3errMsg=no fill"));
        }
    }
}

TEST_F(PSDKTest, BeforeThePluginIsReadyTheVideoAnswersInitError) {
    PSDK& psdk = Facade(false);
    LogCapture log;
    psdk.AdShowRewardVideo(Into());
    // No frame is stepped between the call and this check: the refusal comes from within the call.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].text, "Init error");
    EXPECT_TRUE(log.Contains("===adShowRewardVideo error===Init error"));
}

TEST_F(PSDKTest, AFailedPluginInitKeepsAnsweringInitError) {
    // Set before Facade, because the plugin is started during Init.
    AdPlugin::ScriptInit(AdInitScript::Fail(7, "bad app id"));
    PSDK& psdk = Facade();
    // These extra frames separate a failed start from a slow one: the plugin must not become ready
    // later.
    Step(5);
    psdk.AdShowRewardVideo(Into());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "Init error");
}

TEST_F(PSDKTest, AnUnscriptedVideoWatchedToTheEndRewardsOnce) {
    PSDK& psdk = Facade();
    psdk.AdShowRewardVideo(Into());
    auto session = AdPlugin::ActiveSession();
    ASSERT_TRUE(session);
    // 56 steps of 0.25 s make 14 s without a reward; 8 more reach 16 s and bring it. The length of
    // the video therefore lies between the two.
    Step(14 * 4, 0.25);
    EXPECT_TRUE(answers.empty());
    Step(8, 0.25);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_FALSE(AdPlugin::ActiveSession());  // nobody on screen: it closed itself
    // Another 25 s in which a repeated reward would show.
    Step(100, 0.25);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PSDKTest, InterstitialsWaitForTheirInterval) {
    PSDK& psdk = Facade();
    AdPlugin::ScriptVideo(AdScript::Reward());
    LogCapture log;
    Step(40, 0.25);  // 10 s after Init
    psdk.AdShowInterstitial(30, Into());
    // The interval of 30 s also runs from Init, so a first interstitial after 10 s is refused even
    // though none was shown before.
    EXPECT_EQ(log.Count("=======AdShowInterstitial===间隔时间没到,不展示插屏广告==="), 1);
    Step(84, 0.25);  // 31 s
    psdk.AdShowInterstitial(30, Into());
    // The refusal line has three equals signs after the name and this text has six, so only the
    // call that went through is counted.
    EXPECT_EQ(log.Count("=======AdShowInterstitial======"), 1);
    Step(3);
    // Two calls but one answer: the refused one did not call back.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "OK");  // the interstitial answers on "completed"
    Step(80, 0.25);                    // 20 s later
    // Some 51 s have passed since Init but only about 20 s since the last interstitial, so showing
    // one restarts the interval.
    psdk.AdShowInterstitial(30, Into());
    EXPECT_EQ(log.Count("=======AdShowInterstitial===间隔时间没到,不展示插屏广告==="), 2);
}

TEST_F(PSDKTest, AppIdIsMadeOnceAndKept) {
    PSDK& psdk = Facade();
    LogCapture log;
    const std::string first = psdk.GetAppId();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(log.Count("====获取appid失败, 采用随机获取: "), 1);
    // The id is written to the preferences, which is what keeps it the same for later calls.
    EXPECT_EQ(orvik::Prefstore::GetString("psdk.appid", ""), first);
    EXPECT_EQ(psdk.GetAppId(), first);
    EXPECT_TRUE(log.Contains("=======GetAppId=1==" + first + "==="));
}

TEST_F(PSDKTest, ASecondInitKeepsTheFirstConfiguration) {
    PSDK& psdk = Facade();
    PDict other = PDict::object();
    other["Appid"] = "other";
    other["AdIdReward"] = 5;
    EXPECT_EQ(PSDK::Init(other), &psdk);
    // The configuration is not visible through the facade, so the test reaches for the concrete
    // class; the cast gives null for any other implementation.
    auto* imp = dynamic_cast<orvik::PSDKImp*>(psdk.Implementation());
    ASSERT_TRUE(imp);
    EXPECT_EQ(imp->Appid, "480236915702");
    EXPECT_EQ(imp->AdIdReward, 999000000);
}

TEST_F(PSDKTest, AnAdUnitThatIsNotAnIntegerIsCaughtByInit) {
    LogCapture log;
    PDict conf = PDict::object();
    // Text where an integer is expected makes reading the configuration fail. Init logs this and
    // still returns a facade, so callers get an error from each ad request and not a null pointer.
    conf["AdIdReward"] = "many";
    PSDK* psdk = PSDK::Init(conf);
    ASSERT_TRUE(psdk);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "====PSDK Init error===="));
    // With a good configuration one frame would make the plugin ready, so after three the error
    // below is due to the failed Init.
    Step(3);
    psdk->AdShowRewardVideo(Into());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "Init error");
}

TEST_F(PSDKTest, TheHostRefusesOrNeverAnswers) {
    PSDK& psdk = Facade();
    int dictionaryAnswers = 0;
    psdk.GetUserInfo(PDict::object(), [&](bool ok, const PDict& d) {
        ++dictionaryAnswers;
        EXPECT_FALSE(ok);
        // Null here, but an empty object from a facade without implementation: a callback has to
        // cope with both before it reads a key.
        EXPECT_TRUE(d.is_null());
    });
    psdk.StartRec(Into());
    psdk.StopRec(nullptr);
    psdk.ShowRank(PDict::object(), Into());
    psdk.SetRankData(PDict::object(), Into());
    psdk.DYCheckSideBar(Into());
    psdk.DYCheckFromSideBar(Into());
    psdk.DYStartToSideBar(Into());
    Step(5);
    EXPECT_EQ(dictionaryAnswers, 1);
    // Six of these calls were given the text callback and only three answered. The others stay
    // silent, so callers must not block on them.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].text, "Rec is disable");
    EXPECT_EQ(answers[1].text, "");
    EXPECT_FALSE(answers[1].ok || answers[2].ok);
    EXPECT_FALSE(psdk.CanShareVideo());
    EXPECT_EQ(psdk.GetGameVersion(), "1.0.0");
}

struct BareCase {
    const char* operation;
    std::function<void(PSDK&, orvik::PTextCallback)> call;
    Answer expected;
};

TEST_F(PSDKTest, WithoutAnImplementationEachOperationAnswersItselfAtOnce) {
    // Built directly and not through Init, which leaves it without an implementation.
    PSDK bare;  // a facade whose implementation could not be made
    ASSERT_FALSE(bare.CanSDKUse());
    const PDict none = PDict::object();
    // The refusal text depends on the operation: empty for GetOpenid, DontCanSDKUse for the three
    // side bar calls and NO SDK for the rest. Code that compares these texts has to know which one
    // applies.
    const BareCase cases[] = {
        {"GetOpenid", [](PSDK& p, auto cb) { p.GetOpenid("app", cb); }, {false, ""}},
        {"AdShowRewardVideo", [](PSDK& p, auto cb) { p.AdShowRewardVideo(cb); }, {false, "NO SDK"}},
        {"StartRec", [](PSDK& p, auto cb) { p.StartRec(cb); }, {false, "NO SDK"}},
        {"StopRec", [](PSDK& p, auto cb) { p.StopRec(cb); }, {false, "NO SDK"}},
        {"ShareVideo", [&](PSDK& p, auto cb) { p.ShareVideo(none, cb); }, {false, "NO SDK"}},
        {"ShareMessage", [&](PSDK& p, auto cb) { p.ShareMessage(none, cb); }, {false, "NO SDK"}},
        {"ShowRank", [&](PSDK& p, auto cb) { p.ShowRank(none, cb); }, {false, "NO SDK"}},
        {"SetRankData", [&](PSDK& p, auto cb) { p.SetRankData(none, cb); }, {false, "NO SDK"}},
        {"DYCheckFromSideBar", [](PSDK& p, auto cb) { p.DYCheckFromSideBar(cb); }, {false, "DontCanSDKUse"}},
        {"DYCheckSideBar", [](PSDK& p, auto cb) { p.DYCheckSideBar(cb); }, {false, "DontCanSDKUse"}},
        {"DYStartToSideBar", [](PSDK& p, auto cb) { p.DYStartToSideBar(cb); }, {false, "DontCanSDKUse"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        answers.clear();
        LogCapture log;
        c.call(bare, Into());
        // Checked without stepping a frame, so the answer must have come during the call.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].ok, c.expected.ok);
        EXPECT_EQ(answers[0].text, c.expected.text);
        // The operation name doubles as the expected log text and has to match it exactly.
        EXPECT_TRUE(log.Contains(std::string("=======") + c.operation + "======"));
        c.call(bare, nullptr);  // a null callback is simply not called
    }

    int dictionaryAnswers = 0;
    auto dictionary = [&](bool ok, const PDict& d) {
        ++dictionaryAnswers;
        EXPECT_FALSE(ok);
        EXPECT_TRUE(d.is_object() && d.empty());
    };
    bare.GetUserInfo(none, dictionary);
    bare.GetLaunchOptions(dictionary);
    EXPECT_EQ(dictionaryAnswers, 2);
    answers.clear();
    bare.AdShowInterstitial(0, Into());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "NO SDK");

    bool told = false;
    bare.OnShow([&](bool, const PDict&) { told = true; });
    bare.OnHide([&] { told = true; });
    // Subscribing is no request, so no refusal is sent either; the callbacks stay unused even
    // after some frames.
    Step(3);
    EXPECT_FALSE(told);
}

// The plugin itself, seen through a presenter as the overlay sees it.
class RecordingPresenter : public platform::IAdPresenter {
public:
    // Sharing ownership keeps the session readable for the test after the ad has ended.
    void Present(const std::shared_ptr<platform::AdSession>& s) override { session = s; }
    std::shared_ptr<platform::AdSession> session;
};

class AdPluginTest : public services_test::ServicesTest {
protected:
    AdPluginTest() {
        // With a presenter attached, closing is left to it. The facade tests have none, and there
        // a finished video closes itself.
        AdPlugin::AttachPresenter(&presenter);
        AdPlugin::Init("app", {});
        Step();
    }
    // The plugin was given a plain pointer to a member. The destructor body runs before members
    // are destroyed, so the plugin lets go of the presenter while it still exists.
    ~AdPluginTest() override { AdPlugin::DetachPresenter(&presenter); }
    // All listeners write to one list, so the order of events across several ads can be compared
    // as a whole.
    platform::VideoAdListener Listener() {
        platform::VideoAdListener l;
        l.onAdShow = [this] { notes.push_back("shown"); };
        l.onAdShowFailed = [this](int code, const std::string& m) {
            notes.push_back("failed " + std::to_string(code) + " " + m);
        };
        l.onAdClose = [this] { notes.push_back("closed"); };
        l.onVideoComplete = [this] { notes.push_back("completed"); };
        l.onRewardVerify = [this] { notes.push_back("rewarded"); };
        return l;
    }
    RecordingPresenter presenter;
    std::vector<std::string> notes;
};

TEST_F(AdPluginTest, WatchedToTheEndNotifiesCompletedAndRewardedOnce) {
    AdPlugin::ShowVideoAd(1, Listener());
    ASSERT_TRUE(presenter.session);
    // Even the shown event waits for a frame and does not come from inside ShowVideoAd.
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"shown"}));
    // 60 steps of 0.25 s are 15 s, enough to finish the video. It stays open until Close, which is
    // why closed comes last in the list.
    Step(60, 0.25);
    EXPECT_TRUE(presenter.session->Finished());
    EXPECT_EQ(presenter.session->Remaining(0), 0);
    presenter.session->Close();
    Step(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"shown", "completed", "rewarded", "closed"}));
}

TEST_F(AdPluginTest, ClosedEarlyNotifiesOnlyClosedAndOneAdPlaysAtATime) {
    AdPlugin::ShowVideoAd(1, Listener());
    Step(20, 0.25);
    // The second request fails with code 1002 through its own listener and leaves the first ad
    // running.
    AdPlugin::ShowVideoAd(1, Listener());  // a second while the first plays
    presenter.session->Close();
    // 25 s, well past the end of the video: a session closed after about 5 s must not report
    // completion or a reward later on.
    Step(100, 0.25);
    EXPECT_EQ(notes, (std::vector<std::string>{"shown", "failed 1002 an ad is already showing", "closed"}));
    EXPECT_FALSE(AdPlugin::ActiveSession());
}

}  // namespace
