#pragma once
// The distributing platform's ad plugin, desktop edition. It is initialised with the app id and
// shows one rewarded video at a time by ad-unit id. Watched to the end a video notifies
// "completed" and "rewarded" once; closed early it notifies only "closed". Tests script the
// outcomes of the next calls instead of watching.
#include <memory>
#include <string>

#include "platform/ads/AdListeners.h"
#include "platform/ads/AdScript.h"

namespace platform {

class AdSession;
class IAdPresenter;

class AdPlugin {
public:
    static constexpr double VideoSeconds = 15;

    static void Init(const std::string& appId, AdInitListener listener);
    static bool IsInited();
    static void ShowVideoAd(int adUnitId, VideoAdListener listener);
    // The video on screen, or null.
    static std::shared_ptr<AdSession> ActiveSession();

    // The presenter lives elsewhere (a UI object); it detaches itself before it goes.
    static void AttachPresenter(IAdPresenter* presenter);
    static void DetachPresenter(IAdPresenter* presenter);

    // Scripted outcomes, used in order before any player would watch.
    static void ScriptInit(AdInitScript script);
    static void ScriptVideo(AdScript script);
};

}  // namespace platform
