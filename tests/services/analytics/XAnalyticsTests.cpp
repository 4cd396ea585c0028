/*
 * Tests the analytics front end through a loopback web service and the captured log. Requests to
 * /analysis/event show what the server channel sent, and lines with [AnalyticsSdk] show what the
 * other channel tracked. Init chooses the channels; a test then sends events and steps the engine
 * until a request arrives or enough idle frames have passed. Global values and the marks of
 * once-only events are read back from XPrefstore under keys that start with "xa.".
 */
#include "services/analytics/XAnalytics.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "services/ServicesFixture.h"
#include "services/storage/XPrefstore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using orvik::XAnalytics;
using orvik::XAnalyticsType;
using orvik::XDict;
using orvik::XPrefstore;

class XAnalyticsTest : public services_test::ServicesTest {
protected:
    // Fetched anew on each call, so a test never holds a reference across Restart().
    XAnalytics& A() { return *XAnalytics::Instance(); }
    // The "{}" fallback lets a store without the key parse as an empty object.
    XDict Stored() { return XDict::parse(XPrefstore::GetString("xa.globalValues", "{}")); }
    XDict Custom(const std::string& key, const XDict& value) {
        XDict d = XDict::object();
        d[key] = value;
        return d;
    }
};

TEST_F(XAnalyticsTest, WithoutInitEventsGoNowhereButGlobalValuesPersist) {
    LogCapture log;
    A().SendEventAsync("E", Custom("a", 1), 0, XAnalyticsType::ALL);
    EXPECT_TRUE(A().UserSet("level", 3));
    EXPECT_TRUE(A().SetGlobalValue("k", 5, true));
    // The idle frames give a request sent by mistake time to reach the service before the count is
    // checked.
    StepIdle(20);
    EXPECT_EQ(service.RequestCount("/analysis/event"), 0u);
    EXPECT_FALSE(log.Contains("[AnalyticsSdk]"));
    // Only the global value is in this object; the "level" given to UserSet isn't part of it.
    EXPECT_EQ(Stored(), XDict::parse(R"({"k":5})"));
}

TEST_F(XAnalyticsTest, GlobalValueRefusalsAndReplacement) {
    LogCapture log;
    EXPECT_FALSE(A().SetGlobalValue("k", "", true));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "====XAnalytics SetGlobalValue Error: params is error==key:[k] value:[]=="));
    EXPECT_FALSE(A().SetGlobalValue("", 1, true));
    EXPECT_FALSE(A().SetGlobalValue("k", XDict(), true));
    // Zero is a real value and is accepted, unlike the empty string and the empty XDict refused
    // above.
    EXPECT_TRUE(A().SetGlobalValue("zero", 0, true));
    const std::string before = XPrefstore::GetString("xa.globalValues", "");
    log.Clear();
    // With false as the last argument an existing key keeps its value. The call returns false, but
    // logs no error and leaves the stored text unchanged.
    EXPECT_FALSE(A().SetGlobalValue("zero", 7, false));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "SetGlobalValue"));
    EXPECT_EQ(XPrefstore::GetString("xa.globalValues", ""), before);
    // The fallback is -1, so getting 0 shows both that the key was found and that 7 didn't replace
    // it.
    EXPECT_EQ(A().GetGlobalValue("zero", -1), 0);
    A().ClearGlobalValue();
    // Clearing stores an empty object: the fallback here is "", so "{}" must come from the store
    // itself.
    EXPECT_EQ(XPrefstore::GetString("xa.globalValues", ""), "{}");
    EXPECT_FALSE(A().ContainsGlobalValue("zero"));
}

TEST_F(XAnalyticsTest, ArgumentErrorsAreLogged) {
    LogCapture log;
    A().SendEventAsync("", XDict(), 0, XAnalyticsType::ALL);
    A().SendEventOnceAsync("", XDict(), 0, XAnalyticsType::ALL);
    A().Track("");
    A().TimeEvent("");
    EXPECT_FALSE(A().Login(""));
    EXPECT_FALSE(A().UserSet("", 1));
    EXPECT_FALSE(A().UserSetOnce("k", XDict()));
    A().Init("", "1.0", XAnalyticsType::ALL);
    for (const char* line : {"====XAnalytics SendEventAsync Error: action is null====",
                             "====XAnalytics SendEventOnceAsync Error: action is null====",
                             "====XAnalytics Track Error: eventName is null====",
                             "====XAnalytics TimeEvent Error: eventName is null====",
                             "====XAnalytics Login Error: userid is null====",
                             "====XAnalytics UserSet Error: params is null====",
                             "====XAnalytics UserSetOnce Error: params is null====",
                             "====XAnalytics Init Error: appid is null===="})
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    // The Init call with an empty app id was refused before it enabled a channel.
    EXPECT_EQ(A().EnabledChannels(), XAnalyticsType::NULL_);
}

TEST_F(XAnalyticsTest, OnceOnlyEventsSendOnceAcrossRestarts) {
    A().Init("app1", "1.0", XAnalyticsType::Orvik);
    A().SendEventOnceAsync("E", XDict(), 0, XAnalyticsType::ALL);
    // No frame runs between the two calls, so the second must be held back before any server reply
    // could arrive.
    A().SendEventOnceAsync("E", XDict(), 0, XAnalyticsType::ALL);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/analysis/event") == 1; }));
    EXPECT_EQ(XPrefstore::GetInt("xa.event.E", 0), 1);
    // The mark "xa.event.E" survives in the store, and the service keeps its count, so the total
    // must still be 1 at the end.
    Restart();
    A().Init("app1", "1.0", XAnalyticsType::Orvik);
    A().SendEventOnceAsync("E", XDict(), 0, XAnalyticsType::ALL);
    StepIdle(30);
    EXPECT_EQ(service.RequestCount("/analysis/event"), 1u);
}

TEST_F(XAnalyticsTest, ServerGetsGlobalValuesOverCustomDataAndTheSdkGetsCustomData) {
    LogCapture log;
    A().Init("app1", "2.0", XAnalyticsType::ALL);
    A().SetGlobalValue("source", "G", true);
    A().SendEventAsync("E", Custom("source", "C"), 0, XAnalyticsType::ALL);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/analysis/event") == 1; }));
    // ordered_json keeps the keys in the order they were sent. Plain nlohmann::json sorts them,
    // which would put "action" first whatever the sender did.
    auto body = nlohmann::ordered_json::parse(service.Requests().back().body);
    EXPECT_EQ(body.begin().key(), "action");
    EXPECT_EQ(body["action"], "E");
    EXPECT_EQ(body["appid"], "app1");
    // Both sides set "source": the global "G" wins in the server's body, while the SDK line below
    // still carries the custom "C".
    EXPECT_EQ(body["data"]["source"], "G");
    EXPECT_EQ(body["data"]["version"], "2.0");
    EXPECT_TRUE(log.Contains(R"([AnalyticsSdk] track E {"source":"C")"));
}

TEST_F(XAnalyticsTest, ADelayedEventUsesTheChannelsOfItsSendingMoment) {
    // No channel is enabled yet at this point; the event still goes out because Init runs before
    // its 3 s are over.
    A().SendEventAsync("Later", XDict(), 3, XAnalyticsType::ALL);
    Step(60, 0.025);  // 1.5 s of game time
    A().Init("app1", "", XAnalyticsType::Orvik);
    // 50 more frames of 0.025 s bring the total to 2.75 s, still short of the delay. The next 20
    // take it to 3.25 s.
    Step(50, 0.025);
    EXPECT_EQ(service.RequestCount("/analysis/event"), 0u);
    Step(20, 0.025);  // past 3 s
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/analysis/event") == 1; }));
    EXPECT_EQ(nlohmann::json::parse(service.Requests().back().body)["action"], "Later");
}

TEST_F(XAnalyticsTest, SdkChannelReportsShowThenAnEndEverySixtySecondsUntilHide) {
    LogCapture log;
    A().Init("app1", "1.0", XAnalyticsType::TA);
    EXPECT_EQ(log.Count("[AnalyticsSdk] track app_show"), 1);
    // 236 frames of 0.25 s are 59 s, just before the first report. The 8 frames after the check
    // reach 61 s, and the next 240 reach 121 s, past the second report at 120 s.
    Step(59 * 4, 0.25);
    EXPECT_EQ(log.Count("[AnalyticsSdk] track ta_app_end"), 0);
    Step(8, 0.25);
    EXPECT_EQ(log.Count("[AnalyticsSdk] track ta_app_end"), 1);
    Step(60 * 4, 0.25);
    EXPECT_EQ(log.Count("[AnalyticsSdk] track ta_app_end"), 2);
    // Hiding sends a closing ta_app_end of its own, the third, and stops the timer: the 130 s that
    // follow would otherwise hold two more.
    A().OnHide();
    EXPECT_EQ(log.Count("[AnalyticsSdk] track app_hide"), 1);
    EXPECT_EQ(log.Count("[AnalyticsSdk] track ta_app_end"), 3);
    Step(130 * 4, 0.25);
    EXPECT_EQ(log.Count("[AnalyticsSdk] track ta_app_end"), 3);
}

TEST_F(XAnalyticsTest, MakerServerReplyIsLoggedOnlyWithLogState) {
    A().Init("app1", "", XAnalyticsType::Orvik);
    LogCapture log;
    A().SendEventAsync("Quiet", XDict(), 0, XAnalyticsType::Orvik);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/analysis/event") == 1; }));
    // The request has arrived, but its reply may still be on the way. These frames let it come
    // back, so a missing log line isn't just a late one.
    StepIdle(20);
    EXPECT_FALSE(log.Contains("MyServer SendEvent==action:Quiet"));
    A().LogState = true;
    A().SendEventAsync("Loud", Custom("n", 1), 0, XAnalyticsType::Orvik);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("MyServer SendEvent==action:Loud"); }));
    // The data is logged as [key, value] pairs, with the app id after the event's own values.
    EXPECT_TRUE(log.Contains(
        "====XAnalytics MyServer SendEvent==action:Loud==appid:app1==data:<[n, 1], [appid, app1]>"
        "==state:True==resDate:"));
}

TEST_F(XAnalyticsTest, ALongMakerServerReplyIsLoggedAsAShortPrefix) {
    const std::string reply = R"({"status":1,"data":")" + std::string(50000, 'r') + R"("})";
    // The long reply must be in place before the event is sent, as it answers that request.
    service.SetReply("/analysis/event", loopback::Reply::Json(reply));
    A().Init("app1", "", XAnalyticsType::Orvik);
    A().LogState = true;
    LogCapture log;
    A().SendEventAsync("Loud", XDict(), 0, XAnalyticsType::Orvik);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("MyServer SendEvent==action:Loud"); }));
    EXPECT_TRUE(log.Contains(R"(==resDate:{"status":1,"data":"rrrr)"));
    // The cut text ends with the full size of the reply, so the log still tells how much was left
    // out.
    EXPECT_TRUE(log.Contains("...(" + std::to_string(reply.size()) + " bytes)=="));
    // The limit holds for every captured line, so the long reply can't slip into the log through
    // another message.
    for (auto& line : log.Lines()) EXPECT_LT(line.text.size(), 600u);
}

}  // namespace
