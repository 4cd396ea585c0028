#include "services/psdk/PSDK.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/crypto/Crypto.h"
#include "services/psdk/PSDKImp.h"
#include "services/time/DeviceClock.h"

namespace orvik {

namespace {
struct PsdkSlot {
    std::unique_ptr<PSDK> instance;
};
PsdkSlot* Slot() {
    return engine::Engine::CurrentScoped<PsdkSlot>();
}

void Named(const char* operation) {
    engine::Log::Info(std::string("=======") + operation + "======");
}
void Answer(const PTextCallback& callback, bool ok, const std::string& text) {
    if (callback) callback(ok, text);
}
}  // namespace

PSDK::PSDK() : lastShowTimeInterstitial(DeviceClock::UnixSeconds()) {}

PSDK* PSDK::Init(const PDict& data) {
    auto* slot = Slot();
    if (!slot) return nullptr;
    if (slot->instance) return slot->instance.get();
    slot->instance = std::make_unique<PSDK>();
    PSDK* facade = slot->instance.get();
    try {
        facade->_PSDKImp = std::make_unique<PSDKImp>();
        facade->_PSDKImp->InitSDK(data);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("====PSDK Init error====") + e.what());
    } catch (...) {
        engine::Log::Error("====PSDK Init error====unknown exception");
    }
    return facade;
}

PSDK* PSDK::Instance() {
    auto* slot = Slot();
    return slot ? slot->instance.get() : nullptr;
}

std::string PSDK::GetGameVersion() {
    return _PSDKImp ? _PSDKImp->GetGameVersion() : "v0.0.1";
}

std::string PSDK::GetAppId() {
    if (!_PSDKImp) return Crypto::NewGuid();
    engine::Log::Info("=======GetAppId=1==" + _PSDKImp->GetAppId() + "===");
    engine::Log::Info("=======GetAppId=2==" + _PSDKImp->GetAppId() + "===");
    return _PSDKImp->GetAppId();
}

void PSDK::GetOpenid(const std::string& appid, PTextCallback callback) {
    Named("GetOpenid");
    if (_PSDKImp)
        _PSDKImp->GetOpenid(appid, std::move(callback));
    else
        Answer(callback, false, "");
}

void PSDK::AdShowRewardVideo(PTextCallback callback) {
    Named("AdShowRewardVideo");
    if (_PSDKImp)
        _PSDKImp->AdShowRewardVideo(std::move(callback));
    else
        Answer(callback, true, "NO SDK");
}

void PSDK::AdShowInterstitial(double stepTime, PTextCallback callback) {
    if (!_PSDKImp) {
        Answer(callback, false, "NO SDK");
        return;
    }
    const double now = DeviceClock::UnixSeconds();
    if (now - lastShowTimeInterstitial > stepTime) {
        lastShowTimeInterstitial = now;
        engine::Log::Info("=======AdShowInterstitial======");
        _PSDKImp->AdShowInterstitial(std::move(callback));
    } else {
        engine::Log::Info("=======AdShowInterstitial===间隔时间没到,不展示插屏广告===");
    }
}

void PSDK::StartRec(PTextCallback callback) {
    Named("StartRec");
    if (_PSDKImp)
        _PSDKImp->StartRec(std::move(callback));
    else
        Answer(callback, false, "NO SDK");
}

void PSDK::StopRec(PTextCallback callback) {
    Named("StopRec");
    if (_PSDKImp)
        _PSDKImp->StopRec(std::move(callback));
    else
        Answer(callback, false, "NO SDK");
}

int PSDK::GetRecTime() {
    return _PSDKImp ? _PSDKImp->GetRecTime() : 0;
}

bool PSDK::CanShareVideo() {
    Named("CanShareVideo");
    return _PSDKImp ? _PSDKImp->CanShareVideo() : false;
}

void PSDK::ShareVideo(const PDict& data, PTextCallback callback) {
    Named("ShareVideo");
    if (_PSDKImp)
        _PSDKImp->ShareVideo(data, std::move(callback));
    else
        Answer(callback, false, "NO SDK");
}

void PSDK::ShareMessage(const PDict& data, PTextCallback callback) {
    Named("ShareMessage");
    if (_PSDKImp)
        _PSDKImp->ShareMessage(data, std::move(callback));
    else
        Answer(callback, false, "NO SDK");
}

void PSDK::GetUserInfo(const PDict& data, PDictCallback callback) {
    Named("GetUserInfo");
    if (_PSDKImp)
        _PSDKImp->GetUserInfo(data, std::move(callback));
    else if (callback)
        callback(false, PDict::object());
}

void PSDK::GetLaunchOptions(PDictCallback callback) {
    Named("GetLaunchOptions");
    if (_PSDKImp)
        _PSDKImp->GetLaunchOptions(std::move(callback));
    else if (callback)
        callback(false, PDict::object());
}

void PSDK::ShowRank(const PDict& data, PTextCallback callback) {
    Named("ShowRank");
    if (_PSDKImp)
        _PSDKImp->ShowRank(data, std::move(callback));
    else
        Answer(callback, false, "NO SDK");
}

void PSDK::SetRankData(const PDict& data, PTextCallback callback) {
    Named("SetRankData");
    if (_PSDKImp)
        _PSDKImp->SetRankData(data, std::move(callback));
    else
        Answer(callback, false, "NO SDK");
}

void PSDK::DYCheckFromSideBar(PTextCallback callback) {
    Named("DYCheckFromSideBar");
    if (_PSDKImp)
        _PSDKImp->DYCheckFromSideBar(std::move(callback));
    else
        Answer(callback, false, "DontCanSDKUse");
}

void PSDK::DYCheckSideBar(PTextCallback callback) {
    Named("DYCheckSideBar");
    if (_PSDKImp)
        _PSDKImp->DYCheckSideBar(std::move(callback));
    else
        Answer(callback, false, "DontCanSDKUse");
}

void PSDK::DYStartToSideBar(PTextCallback callback) {
    Named("DYStartToSideBar");
    if (_PSDKImp)
        _PSDKImp->DYStartToSideBar(std::move(callback));
    else
        Answer(callback, false, "DontCanSDKUse");
}

void PSDK::OnShow(PDictCallback callback) {
    Named("OnShow");
    if (_PSDKImp) _PSDKImp->OnShow(std::move(callback));
}

void PSDK::OnHide(std::function<void()> callback) {
    Named("OnHide");
    if (_PSDKImp) _PSDKImp->OnHide(std::move(callback));
}

void PSDK::Vibrate(int type) {
    Named("Vibrate");
    if (_PSDKImp) _PSDKImp->Vibrate(type);
}

}  // namespace orvik
