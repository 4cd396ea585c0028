/*
 * Drives XTools through the fixture's game and service. A video report raises counters in the
 * store, mirrors them into a JSON text under "xa.globalValues" and, once analytics is initialised,
 * posts events to the service. Other cases follow the user id through restarts and store wipes,
 * and the start of the PSDK facade from the settings or from a null conf. Requests arrive over
 * several frames, so tests step until the expected count is reached before reading them.
 */
#include "services/tools/XTools.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "platform/ads/AdPlugin.h"
#include "services/ServicesFixture.h"
#include "services/analytics/XAnalytics.h"
#include "services/psdk/PSDK.h"
#include "services/psdk/PSDKImp.h"
#include "services/storage/Prefstore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using orvik::Prefstore;
using orvik::XTools;

class XToolsTest : public services_test::ServicesTest {
protected:
    // The default "{}" keeps the parse valid when the key has not been written yet.
    nlohmann::json Globals() { return nlohmann::json::parse(Prefstore::GetString("xa.globalValues", "{}")); }
};

// Each report counts as showing, and only a true one counts as showed. One false and one true give
// 2 and 1; one more true after the restart gives 3 and 2, so counting resumes from the stored
// values.
TEST_F(XToolsTest, CountersAndGlobalValuesGrowAcrossARestart) {
    XTools::Instance()->OnVideoAdShowed(false, "AutomaticClick");
    XTools::Instance()->OnVideoAdShowed(true, "领取离线收益");
    EXPECT_EQ(Prefstore::GetInt("xt.VideoAdShowing", 0), 2);
    EXPECT_EQ(Prefstore::GetInt("xt.VideoAdShowed", 0), 1);
    EXPECT_EQ(Globals(), nlohmann::json::parse(R"({"videoadshowing":2,"videoadshowed":1})"));

    Restart();
    XTools::Instance()->OnVideoAdShowed(true, "DoubleClickIncomeProps");
    EXPECT_EQ(Prefstore::GetInt("xt.VideoAdShowing", 0), 3);
    EXPECT_EQ(Prefstore::GetInt("xt.VideoAdShowed", 0), 2);
    EXPECT_EQ(Globals(), nlohmann::json::parse(R"({"videoadshowing":3,"videoadshowed":2})"));
}

TEST_F(XToolsTest, AFailedVideoSendsOneEventAndAWatchedOneTwo) {
    orvik::XAnalytics::Instance()->Init("app1", "", orvik::XAnalyticsType::Orvik);
    XTools::Instance()->OnVideoAdShowed(false, "AutomaticClick");
    // Waiting here before the second report makes the first recorded event certain to belong to
    // the failed video.
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/analysis/event") == 1; }));
    XTools::Instance()->OnVideoAdShowed(true, "AutomaticClick");
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/analysis/event") == 3; }));
    auto requests = service.Requests();
    std::vector<nlohmann::json> events;
    // Other endpoints may have been called as well, so the record is filtered by path before
    // events are counted.
    for (auto& r : requests)
        if (r.path == "/analysis/event") events.push_back(nlohmann::json::parse(r.body));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["action"], "VideoAdShowing");
    EXPECT_EQ(events[0]["data"]["count"], 1);
    EXPECT_EQ(events[0]["data"]["source"], "AutomaticClick");
    EXPECT_FALSE(events[0]["data"].contains("xskip"));
    // The two events of one report may arrive in either order, so they are compared as a set and
    // then picked out by action.
    std::set<std::string> later = {events[1]["action"], events[2]["action"]};
    EXPECT_EQ(later, (std::set<std::string>{"VideoAdShowing", "VideoAdShowed"}));
    for (auto& e : {events[1], events[2]})
        if (e["action"] == "VideoAdShowed") {
            // The count here belongs to the watched videos: it is 1 although two videos have been
            // reported by now.
            EXPECT_EQ(e["data"]["xskip"], "a");
            EXPECT_EQ(e["data"]["count"], 1);
        }
}

// The id is made on first request and stored, so later calls and a restart give the same one.
// After a wipe the next call gives a different id without a restart, so the store decides and not
// a copy in memory.
TEST_F(XToolsTest, UserIdIsAGuidKeptAcrossRestartsUntilTheStoreIsWiped) {
    const std::string id = XTools::Instance()->GetUserID();
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(XTools::Instance()->GetUserID(), id);
    Restart();
    EXPECT_EQ(XTools::Instance()->GetUserID(), id);
    Prefstore::DeleteAll();
    EXPECT_NE(XTools::Instance()->GetUserID(), id);
    Prefstore::SetString("xt.userid", "");
    EXPECT_EQ(XTools::Instance()->GetUserID(), "");
}

TEST_F(XToolsTest, InitXToolsStartsTheFacadeOnceFromTheSettings) {
    engine::Settings::Set(orvik::ServiceSettings::KeyAppId, "app-from-settings");
    engine::Settings::Set(orvik::ServiceSettings::KeyAdIdReward, "123");
    XToolsData::InitXTools();
    orvik::PSDK* first = orvik::PSDK::Instance();
    ASSERT_TRUE(first);
    // Changing the setting between the two starts makes a second initialisation visible: the same
    // instance with the old app id shows that the later call left the facade as it was.
    engine::Settings::Set(orvik::ServiceSettings::KeyAppId, "changed");
    XToolsData::InitXTools();
    EXPECT_EQ(orvik::PSDK::Instance(), first);
    auto* imp = dynamic_cast<orvik::PSDKImp*>(first->Implementation());
    ASSERT_TRUE(imp);
    EXPECT_EQ(imp->Appid, "app-from-settings");
    // The setting is text and arrives in the implementation as a number. XTools keeps its own
    // adIdReward text, which the setting does not change.
    EXPECT_EQ(imp->AdIdReward, 123);
    EXPECT_EQ(imp->AdIdInterstitial, 999000000);
    EXPECT_EQ(XTools::Instance()->adIdReward, "999000000");
    EXPECT_EQ(XTools::Instance()->GetSceneObject().Name(), "XTools");
}

// The failure is logged twice, once by InitConf and once by the caller that stops because of it.
// No facade instance exists afterwards.
TEST_F(XToolsTest, ANullConfLeavesThePlatformUnstarted) {
    LogCapture log;
    XTools::Instance()->OnGameStart(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "====InitConf error: conf is null===="));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "====OnGameStart InitConf error===="));
    EXPECT_EQ(orvik::PSDK::Instance(), nullptr);
}

}  // namespace
