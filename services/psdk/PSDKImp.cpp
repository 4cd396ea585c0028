/*
 * Starts the ad plugin, shows its videos and passes most other calls straight to ShortVideoHost.
 * InitSDK has to come first: the plugin's answer sets the shared flag _isSDKInited, and both ad
 * calls refuse with "Init error" until it is true. The two ad unit ids and Appid are fields that
 * InitSDK overwrites from the start-up data. GetAppId stands apart: it works on an id kept in the
 * preference store and does not read the Appid field.
 */
#include "services/psdk/PSDKImp.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/ads/AdPlugin.h"
#include "platform/host/ShortVideoHost.h"
#include "services/crypto/Crypto.h"
#include "services/storage/Prefstore.h"

namespace orvik {

namespace {
using platform::ShortVideoHost;

// Reads a JSON integer at 64 bits first, so that the range test sees the value before it is
// narrowed. 3000000000 is above 2147483647 and throws instead of wrapping to a negative id; the
// text "5" and the fraction 5.0 throw too, since neither is a JSON integer.
std::int32_t ReadAdUnit(const PDict& value, const char* key) {
    if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        if (wide >= std::numeric_limits<std::int32_t>::min() &&
            wide <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(wide);
    }
    throw std::invalid_argument(std::string(key) + " is not a 32-bit integer: " + value.dump());
}

// The two parts are joined with no separator: code 5 with message "no fill" gives
// "errCode=5errMsg=no fill".
std::string ErrorText(int code, const std::string& message) {
    return "errCode=" + std::to_string(code) + "errMsg=" + message;
}
}  // namespace

// A key that is absent, or data that is not an object, leaves the field's default in place. A bad
// ad unit id throws out of here before the plugin is started, so the flag stays as it was, while
// fields read earlier keep their new values.
void PSDKImp::InitSDK(const PDict& values) {
    if (values.is_object()) {
        // A text is taken with get because dump would keep its JSON quotes. A numeric id goes
        // through dump, so 123 becomes "123".
        if (values.contains(KEY_Appid))
            Appid = values[KEY_Appid].is_string() ? values[KEY_Appid].get<std::string>()
                                                  : values[KEY_Appid].dump();
        if (values.contains(KEY_AdIdReward)) AdIdReward = ReadAdUnit(values[KEY_AdIdReward], KEY_AdIdReward);
        if (values.contains(KEY_AdIdInterstitial))
            AdIdInterstitial = ReadAdUnit(values[KEY_AdIdInterstitial], KEY_AdIdInterstitial);
    }
    // The listeners hold the flag weakly and do not capture this. Once the object is gone, lock
    // gives null and a late answer is dropped.
    std::weak_ptr<bool> inited = _isSDKInited;
    platform::AdInitListener listener;
    listener.onInitSuccess = [inited] {
        if (auto flag = inited.lock()) *flag = true;
    };
    // A failure reported after a success closes the ad calls again.
    listener.onInitFailed = [inited](int, const std::string&) {
        if (auto flag = inited.lock()) *flag = false;
    };
    platform::AdPlugin::Init(Appid, std::move(listener));
    engine::Log::Info("====PSDKImp InitSDK: the platform SDK's initialisation is called====");
}

std::string PSDKImp::GetGameVersion() {
    return ShortVideoHost::GameVersion();
}

// Answers the same id from call to call: the first call finds nothing stored, makes a GUID and
// keeps it under "psdk.appid".
std::string PSDKImp::GetAppId() {
    std::string id = Prefstore::GetString("psdk.appid", "");
    if (id.empty()) {
        id = Crypto::NewGuid();
        engine::Log::Info("====获取appid失败, 采用随机获取: " + id);
    }
    // Runs on each call, so an id that was just read is written back unchanged.
    Prefstore::SetString("psdk.appid", id);
    return id;
}

void PSDKImp::GetOpenid(const std::string& appid, PTextCallback callback) {
    ShortVideoHost::GetOpenid(appid, callback);
}

// True is answered from onRewardVerify alone, which is what callers wait for before granting a
// reward. A refusal before start-up is answered at once, inside this call; the later answers come
// through the listener, whose handlers each hold their own copy of the callback. An empty callback
// is allowed and skipped.
void PSDKImp::AdShowRewardVideo(PTextCallback callback) {
    if (!*_isSDKInited) {
        engine::Log::Info("===adShowRewardVideo error===Init error");
        if (callback) callback(false, "Init error");
        return;
    }
    platform::VideoAdListener listener;
    listener.onAdShowFailed = [callback](int code, const std::string& message) {
        engine::Log::Info("===AdShowRewardVideo error===" + ErrorText(code, message));
        if (callback) callback(false, ErrorText(code, message));
    };
    listener.onRewardVerify = [callback] {
        if (callback) callback(true, "OK");
    };
    platform::AdPlugin::ShowVideoAd(AdIdReward, std::move(listener));
}

// Follows the same path as the rewarded video, but success here means that the video played to its
// end, as no reward is verified.
void PSDKImp::AdShowInterstitial(PTextCallback callback) {
    if (!*_isSDKInited) {
        engine::Log::Info("===AdShowInterstitial error===Init error");
        if (callback) callback(false, "Init error");
        return;
    }
    platform::VideoAdListener listener;
    listener.onAdShowFailed = [callback](int code, const std::string& message) {
        engine::Log::Info("===AdShowInterstitial error===" + ErrorText(code, message));
        if (callback) callback(false, ErrorText(code, message));
    };
    listener.onVideoComplete = [callback] {
        if (callback) callback(true, "OK");
    };
    platform::AdPlugin::ShowVideoAd(AdIdInterstitial, std::move(listener));
}

void PSDKImp::StartRec(PTextCallback callback) {
    ShortVideoHost::StartRec(callback);
}
void PSDKImp::StopRec(PTextCallback callback) {
    ShortVideoHost::StopRec(callback);
}
int PSDKImp::GetRecTime() {
    return ShortVideoHost::GetRecTime();
}
bool PSDKImp::CanShareVideo() {
    return ShortVideoHost::CanShareVideo();
}
void PSDKImp::ShareVideo(const PDict& data, PTextCallback callback) {
    ShortVideoHost::ShareVideo(data, callback);
}
void PSDKImp::ShareMessage(const PDict& data, PTextCallback callback) {
    ShortVideoHost::ShareMessage(data, callback);
}
void PSDKImp::GetUserInfo(const PDict& data, PDictCallback callback) {
    ShortVideoHost::GetUserInfo(data, callback);
}
// The type is dropped, so each value asks the host for the same vibration.
void PSDKImp::Vibrate(int) {
    ShortVideoHost::Vibrate();
}
void PSDKImp::ShowRank(const PDict& data, PTextCallback callback) {
    ShortVideoHost::ShowRank(data, callback);
}
void PSDKImp::SetRankData(const PDict& data, PTextCallback callback) {
    ShortVideoHost::SetRankData(data, callback);
}
void PSDKImp::GetLaunchOptions(PDictCallback callback) {
    ShortVideoHost::GetLaunchOptions(callback);
}
void PSDKImp::DYCheckFromSideBar(PTextCallback callback) {
    ShortVideoHost::DYCheckFromSideBar(callback);
}
void PSDKImp::DYCheckSideBar(PTextCallback callback) {
    ShortVideoHost::DYCheckSideBar(callback);
}
void PSDKImp::DYStartToSideBar(PTextCallback callback) {
    ShortVideoHost::DYStartToSideBar(callback);
}
void PSDKImp::OnShow(PDictCallback callback) {
    ShortVideoHost::OnShow(callback);
}
void PSDKImp::OnHide(std::function<void()> callback) {
    ShortVideoHost::OnHide(callback);
}

}  // namespace orvik
