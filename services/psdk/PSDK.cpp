/*
 * Routes platform calls from the game to one implementation object held by a single facade, and
 * stands in for it when it is absent. Init or InitWith fills the shared slot once, and Instance
 * then reads it. Operations with a callback mostly pass through ForwardOrAnswer, which logs, then
 * either forwards the call or gives a fixed local answer. Rewarded videos add a storage commit
 * around the callback, and interstitials add a minimum interval kept in lastShowTimeInterstitial.
 * Operations that return a value use a plain fallback instead.
 */
#include "services/psdk/PSDK.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefCommit.h"
#include "services/core/InstanceSlot.h"
#include "services/crypto/Crypto.h"
#include "services/psdk/PSDKImp.h"
#include "services/time/DeviceClock.h"

namespace orvik {

namespace {
using Slot = InstanceSlot<PSDK>;

// Named("Vibrate") logs "=======Vibrate======".
void Named(const char* operation) {
    engine::Log::Info(std::string("=======") + operation + "======");
}

// What an operation answers itself when no implementation is there.
struct TextAnswer {
    bool ok;
    // A plain pointer to a literal, so the shared answers below can be constexpr.
    const char* text;
    void operator()(const PTextCallback& callback) const { callback(ok, text); }
};
// Refuses with an empty object rather than a null value, so the receiver still gets a dictionary
// beside the false flag.
struct EmptyDictAnswer {
    void operator()(const PDictCallback& callback) const { callback(false, PDict::object()); }
};
struct NoAnswer {
    // A template because OnShow and OnHide take callbacks of different signatures; it accepts
    // either and calls neither.
    template <typename Callback>
    void operator()(const Callback&) const {}
};
constexpr TextAnswer NoSdk{false, "NO SDK"};
// The refusal of the three DY side-bar operations; the other operations that refuse with a text
// mostly use NoSdk.
constexpr TextAnswer CannotUseSdk{false, "DontCanSDKUse"};

// Names the operation, then hands the call with its callback to the implementation, or answers
// the callback itself when there is none. A null callback is never called.
template <typename Callback, typename Answer, typename Member, typename... Leading>
void ForwardOrAnswer(IPSDK* implementation, const char* operation, Callback callback, const Answer& answer,
                     Member member, const Leading&... leading) {
    Named(operation);
    // The callback is moved on even when it is null, so an implementation has to expect that; the
    // null check below covers just the local answer. The leading arguments come before the
    // callback, as in the IPSDK signatures.
    if (implementation)
        (implementation->*member)(leading..., std::move(callback));
    else if (callback)
        answer(callback);
}
}  // namespace

// Starting from the current time makes the first interstitial wait out its interval too, counted
// from the creation of the facade.
PSDK::PSDK() : lastShowTimeInterstitial(DeviceClock::UnixSeconds()) {}

PSDK* PSDK::Init(const PDict& data) {
    return Slot::FindOrMake([&data] {
        auto facade = std::make_unique<PSDK>();
        try {
            // Stored before InitSDK runs: if InitSDK throws, the implementation stays in place,
            // CanSDKUse() answers true and later calls are still forwarded to it. The pointer
            // stays null if construction itself throws.
            facade->_PSDKImp = std::make_unique<PSDKImp>();
            facade->_PSDKImp->InitSDK(data);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("====PSDK Init error====") + e.what());
        } catch (...) {
            engine::Log::Error("====PSDK Init error====unknown exception");
        }
        // Returned after a failure as well, so the slot gets a facade and callers need not handle
        // a failed start as a missing one.
        return facade;
    });
}

// The pointer is moved out inside the maker, so when a facade already exists the parameter keeps
// the implementation and destroys it. A null implementation is accepted and gives a facade that
// answers everything itself.
PSDK* PSDK::InitWith(std::unique_ptr<IPSDK> implementation) {
    return Slot::FindOrMake([&implementation] {
        auto facade = std::make_unique<PSDK>();
        facade->_PSDKImp = std::move(implementation);
        return facade;
    });
}

PSDK* PSDK::Instance() {
    return Slot::Find();
}

std::string PSDK::GetGameVersion() {
    return _PSDKImp ? _PSDKImp->GetGameVersion() : "v0.0.1";
}

std::string PSDK::GetAppId() {
    // A new GUID is made on each call and not kept here, so two calls without an implementation
    // give different ids.
    if (!_PSDKImp) return Crypto::NewGuid();
    engine::Log::Info("=======GetAppId=1==" + _PSDKImp->GetAppId() + "===");
    engine::Log::Info("=======GetAppId=2==" + _PSDKImp->GetAppId() + "===");
    return _PSDKImp->GetAppId();
}

void PSDK::GetOpenid(const std::string& appid, PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "GetOpenid", std::move(callback), TextAnswer{false, ""},
                    &IPSDK::GetOpenid, appid);
}

// Without a platform there is no video to watch, so there is no reward to grant.
void PSDK::AdShowRewardVideo(PTextCallback callback) {
    if (!_PSDKImp)
        engine::Log::Warning("[PSDK]: AdShowRewardVideo: no platform implementation; no video, no reward");
    // Whatever the answer grants reaches the disk in one commit with what it counts, at once: a
    // watched video is never paid in memory only, to be lost by a kill before the next autosave.
    PTextCallback committed;
    // A null callback stays null: wrapping it would make a non-null function, which would pass the
    // null checks further on and then call nothing.
    if (callback)
        committed = [callback = std::move(callback)](bool ok, const std::string& text) {
            // Declared before the callback runs, so it is destroyed after it returns; saves made
            // inside the callback are held until then. The NoSdk refusal takes the same path.
            engine::PrefCommit commit;
            callback(ok, text);
        };
    ForwardOrAnswer(_PSDKImp.get(), "AdShowRewardVideo", std::move(committed), NoSdk,
                    &IPSDK::AdShowRewardVideo);
}

// stepTime is the least number of seconds between two shows, chosen by the caller on each call and
// compared with one shared last-show time.
void PSDK::AdShowInterstitial(double stepTime, PTextCallback callback) {
    if (!_PSDKImp) {
        if (callback) NoSdk(callback);
        return;
    }
    const double now = DeviceClock::UnixSeconds();
    // The comparison is strict. With a last show at 1000 and stepTime 60, a call at 1060 is held
    // back and one at 1061 goes through.
    if (now - lastShowTimeInterstitial > stepTime) {
        // Noted before the ad is requested, so an attempt starts a new interval whatever the
        // platform answers. A call held back leaves the time alone and does not extend the wait.
        lastShowTimeInterstitial = now;
        engine::Log::Info("=======AdShowInterstitial======");
        _PSDKImp->AdShowInterstitial(std::move(callback));
    } else {
        // Too early a call ends with this log line; the callback is not called, so callers cannot
        // count on an answer to every request.
        engine::Log::Info("=======AdShowInterstitial===间隔时间没到,不展示插屏广告===");
    }
}

void PSDK::StartRec(PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "StartRec", std::move(callback), NoSdk, &IPSDK::StartRec);
}

void PSDK::StopRec(PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "StopRec", std::move(callback), NoSdk, &IPSDK::StopRec);
}

int PSDK::GetRecTime() {
    return _PSDKImp ? _PSDKImp->GetRecTime() : 0;
}

// Answers directly instead of through a callback, so it checks the implementation itself; false
// tells the caller that sharing is unavailable.
bool PSDK::CanShareVideo() {
    Named("CanShareVideo");
    return _PSDKImp ? _PSDKImp->CanShareVideo() : false;
}

void PSDK::ShareVideo(const PDict& data, PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "ShareVideo", std::move(callback), NoSdk, &IPSDK::ShareVideo, data);
}

void PSDK::ShareMessage(const PDict& data, PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "ShareMessage", std::move(callback), NoSdk, &IPSDK::ShareMessage, data);
}

void PSDK::GetUserInfo(const PDict& data, PDictCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "GetUserInfo", std::move(callback), EmptyDictAnswer{},
                    &IPSDK::GetUserInfo, data);
}

void PSDK::GetLaunchOptions(PDictCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "GetLaunchOptions", std::move(callback), EmptyDictAnswer{},
                    &IPSDK::GetLaunchOptions);
}

void PSDK::ShowRank(const PDict& data, PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "ShowRank", std::move(callback), NoSdk, &IPSDK::ShowRank, data);
}

void PSDK::SetRankData(const PDict& data, PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "SetRankData", std::move(callback), NoSdk, &IPSDK::SetRankData, data);
}

void PSDK::DYCheckFromSideBar(PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "DYCheckFromSideBar", std::move(callback), CannotUseSdk,
                    &IPSDK::DYCheckFromSideBar);
}

void PSDK::DYCheckSideBar(PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "DYCheckSideBar", std::move(callback), CannotUseSdk,
                    &IPSDK::DYCheckSideBar);
}

void PSDK::DYStartToSideBar(PTextCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "DYStartToSideBar", std::move(callback), CannotUseSdk,
                    &IPSDK::DYStartToSideBar);
}

// Show and hide notifications come only from a platform; without one nobody is told.
void PSDK::OnShow(PDictCallback callback) {
    ForwardOrAnswer(_PSDKImp.get(), "OnShow", std::move(callback), NoAnswer{}, &IPSDK::OnShow);
}

void PSDK::OnHide(std::function<void()> callback) {
    ForwardOrAnswer(_PSDKImp.get(), "OnHide", std::move(callback), NoAnswer{}, &IPSDK::OnHide);
}

// With no callback to answer, a missing implementation leaves just the log line.
void PSDK::Vibrate(int type) {
    Named("Vibrate");
    if (_PSDKImp) _PSDKImp->Vibrate(type);
}

}  // namespace orvik
