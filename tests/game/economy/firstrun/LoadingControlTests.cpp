// The loading controller on a stepped clock with scripted answers to its province lookup: when
// the game scene is asked for, which province is decided and stored, and that a decided province
// stays decided.
#include "game/economy/firstrun/LoadingControl.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "game/app/data/SaveKeys.h"
#include "services/storage/Prefstore.h"

namespace {

using tarnwick::LoadingControl;

// Two frames make up one 0.1 s step of the progress bar. The same value is the tolerance when load
// times are compared.
constexpr double Frame = 0.05;

// Stands in for the app loader: notes the time it was enabled.
class LoadProbe : public engine::Behaviour {
public:
    // Empty until the controller enables the probe, so it answers both whether and when the game
    // was asked for.
    std::optional<double> enabledAt;
    // Points to the fixture's elapsed, which RunTo raises before it steps; the time noted is that
    // of the frame being run.
    const double* clock = nullptr;

protected:
    void OnEnable() override { enabledAt = *clock; }
};

// Holds the lookup's answer handler so that a test decides when, how often and with what text it
// is called.
class LoadingControlTest : public game_test::GameTest {
protected:
    // Builds the controller; the lookup, when sent, is held for the test to answer.
    void Build() {
        auto* object = engine::SceneObject::Create("Loading");
        object->SetActive(false);
        bar = object->AddComponent<engine::Image>();
        probe = object->AddComponent<LoadProbe>();
        probe->clock = &elapsed;
        // Switched off before the object is activated. Otherwise the activation itself would
        // enable the probe and note a time the controller had no part in.
        probe->SetEnabled(false);
        control = object->AddComponent<LoadingControl>();
        control->PgBar = bar;
        control->_gameLoader = probe;
        // Replaces the real lookup: it counts the request and answers nothing by itself, which is
        // also how the time-out is reached.
        control->_requestProvince = [this](LoadingControl::ReplyHandler answer) {
            ++requests;
            pending = std::move(answer);
        };
        object->SetActive(true);
        Step(1, Frame);  // the first frame: the controller starts
        elapsed = 0;
    }
    // Steps frames until `seconds` after the first frame.
    void RunTo(double seconds) {
        // Takes a time since the first frame, not a duration, so a time already reached runs no
        // frame. Half a frame of slack absorbs the rounding of the summed steps.
        while (elapsed + Frame / 2 < seconds) {
            elapsed += Frame;
            Step(1, Frame);
        }
    }
    // The handler is kept after the call, so a test can answer a second time.
    void Answer(bool success, const std::string& text) {
        ASSERT_TRUE(pending) << "no lookup was sent";
        pending(success, text);
    }
    int Stored() { return orvik::Prefstore::GetInt(tarnwick::SaveKeys::MyAreaCode, -1); }

    double elapsed = 0;
    int requests = 0;
    LoadingControl::ReplyHandler pending;
    engine::Image* bar = nullptr;
    LoadProbe* probe = nullptr;
    LoadingControl* control = nullptr;
};

// The controller first looks for a province at 1.3 s and loads 0.3 s after it has found one, which
// gives 1.6 s. By then the bar has made only about 16 steps of 0.025, or 0.4, so it is the load
// that fills it to 1.
TEST_F(LoadingControlTest, AStoredProvinceNeedsNoLookupAndLoadsAtOnePointSixSeconds) {
    orvik::Prefstore::SetInt(tarnwick::SaveKeys::MyAreaCode, 5);
    Build();
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(LoadingControl::AreaCount(), 5);
    RunTo(1.0);
    EXPECT_NEAR(bar->FillAmount(), 0.25f, 0.03f);  // 0.025 every 0.1 s
    RunTo(1.5);
    EXPECT_FALSE(probe->enabledAt);
    RunTo(2.0);
    ASSERT_TRUE(probe->enabledAt);
    EXPECT_NEAR(*probe->enabledAt, 1.6, Frame + 1e-6);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    EXPECT_EQ(Stored(), 5);
}

// 35 is the first number past the table, whose last entry is 34. The fallback is 28, and no lookup
// is sent to replace the damaged value.
TEST_F(LoadingControlTest, AStoredProvinceOutsideTheTableIsTakenAsBeijingAndLogged) {
    for (int damaged : {35, -1, 1000000}) {
        SCOPED_TRACE(damaged);
        orvik::Prefstore::SetInt(tarnwick::SaveKeys::MyAreaCode, damaged);
        engine::LogCapture log;
        Build();
        EXPECT_EQ(requests, 0);
        EXPECT_EQ(LoadingControl::AreaCount(), 28);
        EXPECT_EQ(control->AreaCode, 28);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not one of the table"));
        RunTo(2.0);
        EXPECT_TRUE(probe->enabledAt);
        // Removed at once, so that this round's controller does not run alongside the next one.
        engine::SceneObject::DestroyImmediate(&control->GetSceneObject());
    }
}

// Each reply arrives at 0.5 s; the province it decides and when the game scene is asked for.
TEST_F(LoadingControlTest, RepliesDecideTheProvince) {
    // Names must match the table exactly, so a suffixed or empty one falls back to 28, still at
    // 1.6 s, as does a transport error. Replies without a usable status and province decide
    // nothing, and the load waits for the time-out at 5.1 s. The large status 4294967297 is 2^32 +
    // 1, which would turn into a valid 1 if it were cut to 32 bits.
    struct Case {
        const char* what;
        bool success;
        std::string text;
        int province;
        double loadAt;
        const char* logged;
    } cases[] = {
        {"a listed name", true, R"({"status":1,"data":{"userid":"7","province":"广东","city":"深圳"}})", 14,
         1.6, "成功获取地区数据===你是广东地区的"},
        {"the last name", true, R"({"status":1,"data":{"province":"神秘圣地"}})", 34, 1.6,
         "你是神秘圣地地区的"},
        {"a suffixed name", true, R"({"status":1,"data":{"province":"广东省"}})", 28, 1.6, "Key not found"},
        {"an empty name", true, R"({"status":1,"data":{"province":""}})", 28, 1.6, "Key not found"},
        {"a transport error", false, "Couldn't connect to server", 28, 1.6,
         "======获取地区数据失败======Couldn't connect to server"},
        {"status 0", true, R"({"status":0,"data":{"province":"广东"}})", 28, 5.1, "地区获取失败"},
        {"no payload", true, R"({"status":1})", 28, 5.1, "地区获取失败"},
        {"garbage", true, "<html>\x01 not json", 28, 5.1, "======获取地区数据失败======"},
        {"a mistyped name", true, R"({"status":1,"data":{"province":14}})", 28, 5.1,
         "======获取地区数据失败======"},
        {"a status too large", true, R"({"status":4294967297,"data":{"province":"广东"}})", 28, 5.1,
         "======获取地区数据失败======"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before stored its province, and with that in place no lookup would be sent.
        store->DeleteAll();
        engine::LogCapture log;
        Build();
        EXPECT_EQ(requests, 1);
        RunTo(0.5);
        Answer(c.success, c.text);
        // Looks 0.1 s before and after the expected time, two frames on either side.
        RunTo(c.loadAt - 0.1);
        EXPECT_FALSE(probe->enabledAt);
        RunTo(c.loadAt + 0.1);
        ASSERT_TRUE(probe->enabledAt);
        EXPECT_NEAR(*probe->enabledAt, c.loadAt, Frame + 1e-6);
        EXPECT_EQ(LoadingControl::AreaCount(), c.province);
        EXPECT_EQ(Stored(), c.province);
        EXPECT_TRUE(log.Contains(c.logged));
        engine::SceneObject::DestroyImmediate(&control->GetSceneObject());
        requests = 0;
        pending = nullptr;
    }
}

// Nothing is stored while the answer is still open. The default is written only when the time-out
// decides it, so -1 at 5.0 s becomes 28.
TEST_F(LoadingControlTest, NoAnswerLoadsBeijingAtTheTimeOut) {
    Build();
    RunTo(5.0);
    EXPECT_FALSE(probe->enabledAt);
    EXPECT_EQ(Stored(), -1);
    RunTo(5.3);
    ASSERT_TRUE(probe->enabledAt);
    EXPECT_NEAR(*probe->enabledAt, 5.1, Frame + 1e-6);
    EXPECT_EQ(Stored(), 28);
}

// The game is already loading with 28 at this point, so neither a good answer nor a failure may
// change the province or what is stored.
TEST_F(LoadingControlTest, AnAnswerAfterTheTimeOutChangesNothing) {
    Build();
    RunTo(6.0);
    ASSERT_TRUE(probe->enabledAt);
    engine::LogCapture log;
    Answer(true, R"({"status":1,"data":{"province":"广东"}})");
    EXPECT_EQ(LoadingControl::AreaCount(), 28);
    EXPECT_EQ(Stored(), 28);
    EXPECT_EQ(control->UserAreas, "");
    EXPECT_TRUE(log.Contains("a late province answer is ignored"));
    Answer(false, "timed out");  // nor does a late failure
    EXPECT_EQ(Stored(), 28);
}

TEST_F(LoadingControlTest, TheFirstDecidingAnswerStands) {
    Build();
    RunTo(0.2);
    // A copy of the handler, called three times in a row within one frame. The first answer gives
    // 16; the second would give 14 and the failure 28, so each possible overwrite would show.
    auto answer = pending;
    answer(true, R"({"status":1,"data":{"province":"四川"}})");
    answer(true, R"({"status":1,"data":{"province":"广东"}})");
    answer(false, "reset by peer");
    EXPECT_EQ(LoadingControl::AreaCount(), 16);
    EXPECT_EQ(Stored(), 16);
    RunTo(8.0);
    EXPECT_EQ(Stored(), 16);
    EXPECT_NEAR(*probe->enabledAt, 1.6, Frame + 1e-6);
}

TEST_F(LoadingControlTest, AnAnswerBetweenLooksWaitsForTheNextLook) {
    Build();
    RunTo(1.45);  // just after the first look at 1.3 s
    Answer(true, R"({"status":1,"data":{"province":"上海"}})");
    RunTo(2.5);
    ASSERT_TRUE(probe->enabledAt);
    EXPECT_NEAR(*probe->enabledAt, 1.9, Frame + 1e-6);  // looked at 1.6 s, loaded 0.3 s later
    EXPECT_EQ(LoadingControl::AreaCount(), 30);
}

TEST_F(LoadingControlTest, WithoutALoaderTheGameSceneOfBuildIndexOneIsLoaded) {
    std::vector<std::string> built;
    // The build index follows the order of registration, so Start is 0 and Game is 1.
    engine.Scenes().Register("Start", [](engine::Scene&) {});
    engine.Scenes().Register("Game", [&built](engine::Scene&) { built.push_back("Game"); });
    engine.Scenes().LoadScene(0);
    Step(1, Frame);
    orvik::Prefstore::SetInt(tarnwick::SaveKeys::MyAreaCode, 3);
    auto* object = engine::SceneObject::Create("Loading");
    // Neither a loader, a bar nor a lookup is set. The province stored above makes the lookup
    // unnecessary.
    object->AddComponent<LoadingControl>();
    // Up to 40 frames of 0.05 s are 2 s, enough for the load at 1.6 s; the bound ends the loop if
    // no scene is ever built.
    for (int i = 0; i < 40 && built.empty(); ++i) Step(1, Frame);
    EXPECT_EQ(built, std::vector<std::string>{"Game"});
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Game");
}

}  // namespace
