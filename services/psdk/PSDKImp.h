#pragma once
// The platform implementation of this build: rewarded videos and interstitials through the ad
// plugin; the host's other functions as the host answers them (refusals, or nothing).
#include <cstdint>
#include <memory>
#include <string>

#include "services/psdk/IPSDK.h"

namespace orvik {

class PSDKImp : public IPSDK {
public:
    static constexpr const char* KEY_Appid = "Appid";
    static constexpr const char* KEY_AdIdReward = "AdIdReward";
    static constexpr const char* KEY_AdIdInterstitial = "AdIdInterstitial";

    std::string Appid = "480236915702";
    std::int32_t AdIdReward = 999000000;
    std::int32_t AdIdInterstitial = 0;

    void InitSDK(const PDict& data) override;
    std::string GetGameVersion() override;
    std::string GetAppId() override;
    void GetOpenid(const std::string& appid, PTextCallback callback) override;
    void AdShowRewardVideo(PTextCallback callback) override;
    void AdShowInterstitial(PTextCallback callback) override;
    void StartRec(PTextCallback callback) override;
    void StopRec(PTextCallback callback) override;
    int GetRecTime() override;
    bool CanShareVideo() override;
    void ShareVideo(const PDict& data, PTextCallback callback) override;
    void ShareMessage(const PDict& data, PTextCallback callback) override;
    void GetUserInfo(const PDict& data, PDictCallback callback) override;
    void Vibrate(int type) override;
    void ShowRank(const PDict& data, PTextCallback callback) override;
    void SetRankData(const PDict& data, PTextCallback callback) override;
    void GetLaunchOptions(PDictCallback callback) override;
    void DYCheckFromSideBar(PTextCallback callback) override;
    void DYCheckSideBar(PTextCallback callback) override;
    void DYStartToSideBar(PTextCallback callback) override;
    void OnShow(PDictCallback callback) override;
    void OnHide(std::function<void()> callback) override;

    bool IsSDKInited() const { return *_isSDKInited; }

private:
    // Shared with the plugin's listeners, which may answer after this object is gone.
    std::shared_ptr<bool> _isSDKInited = std::make_shared<bool>(false);
};

}  // namespace orvik
