/*
 * Turns the service settings into the data that starts the platform facade, and keeps two running
 * counts of video answers and a user id in the preference store. InitXTools is the entry: it fills
 * a configuration and hands it to OnGameStart.
 */
#include "services/tools/XTools.h"

#include "engine/core/Log.h"
#include "services/analytics/XAnalytics.h"
#include "services/core/ServiceSettings.h"
#include "services/crypto/Crypto.h"
#include "services/psdk/PSDK.h"
#include "services/storage/Prefstore.h"

namespace orvik {

namespace {
// Ad-unit ids are settings; a value that is not a number falls back to the platform's default.
std::int64_t AdUnit(const std::string& text) {
    // stoll stops at the first character that is not a digit, so "12ab" gives 12 with used at 2 of
    // 4 and is turned down. Text with no number, or one too large for long long, throws and ends
    // at the same fallback.
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    engine::Log::Error("The ad-unit id setting \"" + text + "\" is not a number; 999000000 is used");
    return 999000000;
}
}  // namespace

void XTools::OnGameStart(const XToolsConf* conf) {
    if (!conf) {
        engine::Log::Error("====InitConf error: conf is null====");
        engine::Log::Error("====OnGameStart InitConf error====");
        return;
    }
    // The fields are copied, so conf need not outlive the call; InitXTools passes a local. The ids
    // sent to the platform below come from ServiceSettings, not from these fields.
    analyticsType = conf->AnalyticsType;
    adIdReward = conf->AdIdReward;
    adIdInterstitial = conf->AdIdInterstitial;
    PDict data = PDict::object();
    data["Appid"] = ServiceSettings::AppId();
    data["AdIdReward"] = AdUnit(ServiceSettings::AdIdReward());
    data["AdIdInterstitial"] = AdUnit(ServiceSettings::AdIdInterstitial());
    PSDK::Init(data);
}

// Counts each answer as showing and only true ones as showed: from 4 and 3, a false answer leaves
// 5 and 3. Both counts are stored and given to analytics before either event is sent.
void XTools::OnVideoAdShowed(bool state, const std::string& source) {
    XAnalytics* analytics = XAnalytics::Instance();
    const int showing = Prefstore::GetInt("xt.VideoAdShowing", 0) + 1;
    Prefstore::SetInt("xt.VideoAdShowing", showing);
    analytics->UserSet("videoadshowing", showing);
    analytics->SetGlobalValue("videoadshowing", showing, true);

    XDict first = XDict::object();
    first["count"] = showing;
    first["source"] = source;
    XDict second = XDict::object();
    second["source"] = source;
    second["xskip"] = "a";
    if (state) {
        const int showed = Prefstore::GetInt("xt.VideoAdShowed", 0) + 1;
        Prefstore::SetInt("xt.VideoAdShowed", showed);
        analytics->UserSet("videoadshowed", showed);
        analytics->SetGlobalValue("videoadshowed", showed, true);
        second["count"] = showed;
    }
    analytics->SendEventAsync("VideoAdShowing", first, 0, XAnalyticsType::ALL);
    if (state) analytics->SendEventAsync(XAnalytics::Event_VideoAdShowed, second, 0, XAnalyticsType::ALL);
}

// Makes the id once and stores it; it lasts until the key is deleted, after which the next call
// makes a new one.
std::string XTools::GetUserID() {
    if (Prefstore::HasKey("xt.userid")) return Prefstore::GetString("xt.userid", "");
    std::string id = Crypto::NewGuid();
    Prefstore::SetString("xt.userid", id);
    return id;
}

}  // namespace orvik

void XToolsData::InitXTools() {
    orvik::XToolsConf conf;
    conf.AnalyticsType = orvik::XAnalyticsType::NULL_;
    conf.AdIdReward = "999000000";
    conf.AdIdInterstitial = "999000000";
    orvik::XTools::Instance()->OnGameStart(&conf);
}
