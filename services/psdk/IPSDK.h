/*
 * Declares the calls that PSDK forwards to a platform. The facade creates the implementation,
 * calls InitSDK on it, and then reaches most operations through member pointers, so a changed
 * signature here must also fit the forwarding there.
 */
#pragma once
// What a platform implementation offers the facade. Text answers carry a success flag and a
// text; profile and launch answers a flag and a dictionary (null: none).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace orvik {

using PDict = nlohmann::ordered_json;
using PTextCallback = std::function<void(bool, const std::string&)>;
using PDictCallback = std::function<void(bool, const PDict&)>;

// Operations with a callback return nothing and answer through it; the others return their result
// directly or have none.
class IPSDK {
public:
    // Virtual, so that an implementation can be deleted through an IPSDK pointer.
    virtual ~IPSDK() = default;
    // Exceptions thrown here are caught and logged by PSDK::Init.
    virtual void InitSDK(const PDict& data) = 0;
    virtual std::string GetGameVersion() = 0;
    virtual std::string GetAppId() = 0;
    // The callback stays the last parameter, because the facade's forwarding passes the other
    // arguments first.
    virtual void GetOpenid(const std::string& appid, PTextCallback callback) = 0;
    virtual void AdShowRewardVideo(PTextCallback callback) = 0;
    virtual void AdShowInterstitial(PTextCallback callback) = 0;
    virtual void StartRec(PTextCallback callback) = 0;
    virtual void StopRec(PTextCallback callback) = 0;
    virtual int GetRecTime() = 0;
    virtual bool CanShareVideo() = 0;
    virtual void ShareVideo(const PDict& data, PTextCallback callback) = 0;
    virtual void ShareMessage(const PDict& data, PTextCallback callback) = 0;
    virtual void GetUserInfo(const PDict& data, PDictCallback callback) = 0;
    virtual void Vibrate(int type) = 0;
    virtual void ShowRank(const PDict& data, PTextCallback callback) = 0;
    virtual void SetRankData(const PDict& data, PTextCallback callback) = 0;
    virtual void GetLaunchOptions(PDictCallback callback) = 0;
    virtual void DYCheckFromSideBar(PTextCallback callback) = 0;
    virtual void DYCheckSideBar(PTextCallback callback) = 0;
    virtual void DYStartToSideBar(PTextCallback callback) = 0;
    virtual void OnShow(PDictCallback callback) = 0;
    virtual void OnHide(std::function<void()> callback) = 0;
};

}  // namespace orvik
