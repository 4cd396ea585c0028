/*
 * Drives the remote check that sets or clears IsDyCheck. A check waits three seconds of scaled
 * game time, posts the app id and version to /common/ggc, and turns the reply into the flag. The
 * manager keeps the flag from one check to the next, so the order of checks inside a test matters.
 * Replies that cannot be read clear the flag and log a warning.
 */
#include "services/dycheck/DyCheckManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ServicesFixture.h"
#include "services/psdk/PSDK.h"
#include "services/tools/XTools.h"

namespace {

using engine::LogCapture;
using loopback::Reply;
using orvik::DyCheckManager;

class DyCheckTest : public services_test::ServicesTest {
protected:
    // With this call the request carries a 36-character app id and a version; the fixture further
    // down leaves it out and gets empty strings.
    DyCheckTest() { XToolsData::InitXTools(); }
    // Runs one check against the reply; the flag it leaves.
    bool Check(const Reply& reply) {
        service.SetReply("/common/ggc", reply);
        // The service counts requests over the whole test, so the wait below is for one more than
        // before.
        const auto before = service.RequestCount("/common/ggc");
        DyCheckManager::Instance()->DyCheckStatus();
        // 13 frames of 0.25 s make 3.25 s, just past the three-second wait.
        Step(13, 0.25);
        EXPECT_TRUE(StepUntil([&] { return service.RequestCount("/common/ggc") == before + 1; }));
        // The request count rises before the reply has been handled, so further frames are needed
        // before the flag is read.
        StepIdle(30);
        return DyCheckManager::Instance()->IsDyCheck;
    }
};

// Rows are ordered so that a change is visible: each reply expected to clear the flag follows one
// that set it, and the refused reply, which must leave it alone, also comes after a set flag. An
// rv of 1 sets the flag; 0 and 2 clear it.
TEST_F(DyCheckTest, ReplyTable) {
    EXPECT_TRUE(Check(Reply::Json(R"({"status":1,"data":{"cf":{"rv":1},"vs":""}})")));
    EXPECT_TRUE(Check(Reply::Json(R"({"status":0})")));  // a refused reply keeps the flag
    EXPECT_FALSE(Check(Reply::Json(R"({"status":1,"data":{"cf":{"rv":2},"vs":""}})")));
    EXPECT_TRUE(Check(Reply::Json(R"({"status":1,"data":{"cf":{"rv":1},"vs":"1.0"}})")));
    EXPECT_FALSE(Check(Reply::Json(R"({"status":1,"data":{"cf":{"rv":0},"vs":""}})")));
    EXPECT_TRUE(Check(Reply::Json(R"({"status":1,"data":{"cf":{"rv":1},"vs":""}})")));
    LogCapture log;
    EXPECT_FALSE(Check(Reply::Garbage()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "======获取数据失败======"));
    EXPECT_TRUE(Check(Reply::Json(R"({"status":1,"data":{"cf":{"rv":1},"vs":""}})")));
    EXPECT_FALSE(Check(Reply::Json("{}", 500)));
}

TEST_F(DyCheckTest, ANumberThatDoesNotFitIsAnUnreadableReply) {
    // 4294967297 read into 32 bits would wrap to 1 and flag the app for review.
    const char* unfit[] = {
        R"({"status":1,"data":{"cf":{"rv":4294967297},"vs":""}})",
        R"({"status":4294967297,"data":{"cf":{"rv":1},"vs":""}})",
        R"({"status":1,"data":{"cf":{"rv":1e300},"vs":""}})",
        R"({"status":1,"data":{"cf":{"rv":1.5},"vs":""}})",
    };
    for (const char* reply : unfit) {
        SCOPED_TRACE(reply);
        // Sets the flag first, so the false below comes from the unreadable reply and not from the
        // starting state.
        EXPECT_TRUE(Check(Reply::Json(R"({"status":1,"data":{"cf":{"rv":1},"vs":""}})")));
        LogCapture log;
        EXPECT_FALSE(Check(Reply::Json(reply)));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "======获取数据失败======"));
    }
}

// The body is over 100000 bytes, and each captured line must stay below 400, so the warning may
// quote only its beginning.
TEST_F(DyCheckTest, ALongUnreadableReplyIsLoggedAsAShortPrefix) {
    LogCapture log;
    EXPECT_FALSE(Check(Reply::Json("\"" + std::string(100000, 'z'))));  // an unterminated string
    bool warned = false;
    for (auto& line : log.Lines()) {
        EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 80);
        warned |= line.text.find("======获取数据失败======") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

// Without a platform facade the check still goes out, with empty identity fields.
class DyCheckWithoutFacadeTest : public services_test::ServicesTest {};

TEST_F(DyCheckWithoutFacadeTest, SendsEmptyAppIdAndVersionAndReadsTheReply) {
    ASSERT_EQ(orvik::PSDK::Instance(), nullptr);
    service.SetReply("/common/ggc", Reply::Json(R"({"status":1,"data":{"cf":{"rv":1},"vs":""}})"));
    DyCheckManager::Instance()->DyCheckStatus();
    Step(13, 0.25);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/common/ggc") == 1; }));
    ASSERT_TRUE(StepUntil([&] { return DyCheckManager::Instance()->IsDyCheck; }));
    EXPECT_EQ(service.Requests().back().body, R"({"appid":"","version":""})");
}

TEST_F(DyCheckTest, WaitsThreeSecondsOfGameTimeAndSendsAppIdAndVersion) {
    DyCheckManager::Instance()->DyCheckStatus();
    // With the time scale at 0, 40 frames of 0.25 s pass without moving the wait forward; the full
    // three seconds still have to run once the scale is back at 1.
    engine::Time::SetTimeScale(0);
    Step(40, 0.25);
    StepIdle(10);
    EXPECT_EQ(service.RequestCount("/common/ggc"), 0u);
    EXPECT_FALSE(DyCheckManager::Instance()->IsDyCheck);
    engine::Time::SetTimeScale(1);
    Step(13, 0.25);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/common/ggc") == 1; }));
    // The ordered variant keeps the keys as they were sent, which is what lets the next line check
    // that appid comes first.
    auto body = nlohmann::ordered_json::parse(service.Requests().back().body);
    EXPECT_EQ(body.begin().key(), "appid");
    EXPECT_EQ(body["appid"].get<std::string>().size(), 36u);
    EXPECT_EQ(body["version"], "1.0.0");
}

}  // namespace
