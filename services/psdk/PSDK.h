#pragma once
// The single door to the distributing platform. Each operation logs its name and forwards to the
// implementation, or answers itself when there is none. Callers grant rewards only on true.
#include <chrono>
#include <memory>
#include <string>

#include "services/psdk/IPSDK.h"

namespace orvik {

class PSDK {
public:
    static constexpr const char* KEY_USERINFO_UID = "KU_UID";
    static constexpr const char* KEY_USERINFO_Name = "KU_Name";
    static constexpr const char* KEY_USERINFO_Avatar = "KU_Avatar";

    // Builds the facade and its implementation on the first call; later calls return it unchanged.
    static PSDK* Init(const PDict& data);
    // As Init, over an implementation the caller brings (another host's, or a scripted one in
    // tests); an existing facade is kept and `implementation` dropped.
    static PSDK* InitWith(std::unique_ptr<IPSDK> implementation);
    // Null before Init.
    static PSDK* Instance();

    bool CanSDKUse() const { return _PSDKImp != nullptr; }
    std::string GetGameVersion();
    std::string GetAppId();
    void GetOpenid(const std::string& appid, PTextCallback callback);
    void AdShowRewardVideo(PTextCallback callback);
    void AdShowInterstitial(double stepTime, PTextCallback callback);
    void StartRec(PTextCallback callback);
    void StopRec(PTextCallback callback);
    int GetRecTime();
    bool CanShareVideo();
    void ShareVideo(const PDict& data, PTextCallback callback);
    void ShareMessage(const PDict& data, PTextCallback callback);
    void GetUserInfo(const PDict& data, PDictCallback callback);
    void GetLaunchOptions(PDictCallback callback);
    void ShowRank(const PDict& data, PTextCallback callback);
    void SetRankData(const PDict& data, PTextCallback callback);
    void DYCheckFromSideBar(PTextCallback callback);
    void DYCheckSideBar(PTextCallback callback);
    void DYStartToSideBar(PTextCallback callback);
    void OnShow(PDictCallback callback);
    void OnHide(std::function<void()> callback);
    void Vibrate(int type);

    IPSDK* Implementation() const { return _PSDKImp.get(); }

    PSDK();

private:
    std::unique_ptr<IPSDK> _PSDKImp;
    double lastShowTimeInterstitial;  // device clock, seconds
};

}  // namespace orvik
