#include "services/time/XTimeManager.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ServicesFixture.h"
#include "services/time/DeviceClock.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using loopback::Reply;
using orvik::DeviceClock;
using orvik::XTimeManager;

class XTimeManagerTest : public services_test::ServicesTest {
protected:
    // Inits the clock and waits for the reply; answers the device-based time it started from.
    std::int64_t InitAndWait() {
        const auto device = static_cast<std::int64_t>(DeviceClock::UnixSeconds());
        XTimeManager::Instance()->Init();
        EXPECT_TRUE(StepUntil([&] { return service.RequestCount("/common/time") == 1; }));
        StepIdle(30);
        return device;
    }
};

struct ReplyCase {
    const char* name;
    Reply reply;
    bool accepted;
    const char* log;  // error fragment, or null for no error
};

TEST_F(XTimeManagerTest, AcceptsOnlyOkOneAndTimeAboveTenThousand) {
    const ReplyCase cases[] = {
        {"time 10001", Reply::Json(R"({"ok":"1","data":"","time":10001})"), true, nullptr},
        {"time 10000", Reply::Json(R"({"ok":"1","data":"","time":10000})"), false, nullptr},
        {"ok true", Reply::Json(R"({"ok":"true","time":1700000000})"), false, nullptr},
        {"ok 0", Reply::Json(R"({"ok":"0","time":1700000000})"), false, nullptr},
        {"no ok", Reply::Json(R"({"time":1700000000})"), false, nullptr},
        {"empty reply", Reply::Json(""), false, nullptr},
        {"garbage", Reply::Garbage(), false, "==从服务器获取时间失败:"},
        // A time the server sends as text, or as a number no clock can hold, is unreadable.
        {"time as text", Reply::Json(R"({"ok":"1","time":"2026-12-27 18:00:00"})"), false,
         "==从服务器获取时间失败:"},
        {"time 1e300", Reply::Json(R"({"ok":"1","time":1e300})"), false, "==从服务器获取时间失败:"},
        {"time 2^64", Reply::Json(R"({"ok":"1","time":18446744073709551616})"), false,
         "==从服务器获取时间失败:"},
        {"time 1.5e9", Reply::Json(R"({"ok":"1","time":1500000000.5})"), false, "==从服务器获取时间失败:"},
        {"HTTP 500", Reply::Json(R"({"ok":"1","time":1700000000})", 500), false,
         "==从服务器获取时间失败: 接口返回状态state=0 =="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        service.SetReply("/common/time", c.reply);
        const std::size_t before = service.RequestCount("/common/time");
        LogCapture log;
        const auto device = static_cast<std::int64_t>(DeviceClock::UnixSeconds());
        XTimeManager::Instance()->Init();
        ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/common/time") == before + 1; }));
        StepIdle(30);
        const auto expected = c.accepted ? std::int64_t{10001} : device;
        EXPECT_EQ(XTimeManager::Instance()->GetTime(), expected);
        if (c.log) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.log));
        } else {
            EXPECT_FALSE(log.Contains(LogLevel::Error, "从服务器获取时间失败"));
        }
    }
}

TEST_F(XTimeManagerTest, ReBasesOnTheServerAndFollowsTheManualClock) {
    DeviceClock::SetOffset(86400);  // the player set the device a day ahead
    Step(10, 0.25);                 // 2.5 s into the run
    service.SetServerTime(1700000000);
    // A refused answer, fully delivered, so no request is left open to answer late.
    service.SetReply("/common/time", Reply::Json(R"({"ok":"0","data":"","time":1700000000})"));
    const auto before = static_cast<std::int64_t>(DeviceClock::UnixSeconds());
    XTimeManager::Instance()->Init();
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), before);  // shifted device time until a good answer
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/common/time") == 1; }));
    StepIdle(30);
    Step(4, 0.25);
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), before + 1);

    service.ClearReply("/common/time");
    XTimeManager::Instance()->Init();
    ASSERT_TRUE(StepUntil([&] { return XTimeManager::Instance()->GetTime() < before - 3600; }));
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), 1700000000);
    Step(8, 0.25);
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), 1700000002);
    // A long frame (a span in the background) counts in full.
    Step(1, 3600);
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), 1700000000 + 2 + 3600);
}

TEST_F(XTimeManagerTest, ReadsTheSameWithinAFrameAndIgnoresTheTimeScale) {
    service.SetServerTime(1700000000);
    InitAndWait();
    engine::Time::SetTimeScale(0);
    const auto t0 = XTimeManager::Instance()->GetTime();
    game->Manual()->Advance(5);  // real time moves, but no frame began
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), t0);
    Step(1, 0.0);
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), t0 + 5);
    Step(12, 0.25);
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), t0 + 8);
}

// A server time no clock reading can follow without overflowing is refused with a log line and
// the device-based clock stays; the last representable second is still trusted.
TEST_F(XTimeManagerTest, RefusesAServerTimeBeyondTheRepresentableRange) {
    struct Case {
        const char* name;
        std::int64_t time;
        bool accepted;
    };
    const Case cases[] = {
        {"largest 64-bit time", std::numeric_limits<std::int64_t>::max(), false},
        {"one past the last second", XTimeManager::LatestTime + 1, false},
        {"the last second", XTimeManager::LatestTime, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        service.SetServerTime(c.time);
        LogCapture log;
        const std::size_t before = service.RequestCount("/common/time");
        const auto device = static_cast<std::int64_t>(DeviceClock::UnixSeconds());
        XTimeManager::Instance()->Init();
        ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/common/time") == before + 1; }));
        StepIdle(30);
        Step(8, 0.25);
        const std::int64_t now = XTimeManager::Instance()->GetTime();
        if (c.accepted) {
            EXPECT_EQ(now, c.time + 2);
            EXPECT_FALSE(log.Contains(LogLevel::Error, "从服务器获取时间失败"));
        } else {
            EXPECT_GE(now, device);
            EXPECT_LE(now, device + 60);
            EXPECT_TRUE(
                log.Contains(LogLevel::Error, "==从服务器获取时间失败: 时间" + std::to_string(c.time)));
        }
    }
}

TEST_F(XTimeManagerTest, BeforeInitItCountsOnlyTheRun) {
    Step(8, 0.25);
    EXPECT_EQ(XTimeManager::Instance()->GetTime(), 2);
    EXPECT_EQ(XTimeManager::URL_GetTime(), service.BaseUrl() + "/common/time");
}

}  // namespace
