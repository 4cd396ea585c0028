/*
 * Simulates rewarded videos against the engine's clock and reports their progress to the caller's
 * listeners. A hook in the input phase advances the running session and then delivers queued
 * notifications, so listeners run from that hook and not from inside Init or ShowVideoAd. All
 * state sits in one Core belonging to the current engine scope; without it the public calls do
 * nothing or return false or null. Init must have been answered with success before a video can be
 * shown, and a second video is refused while one is open.
 */
#include "platform/ads/AdPlugin.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/ads/AdSession.h"
#include "platform/ads/IAdPresenter.h"

namespace platform {

namespace {

constexpr int NotInitedCode = 1001;
constexpr int BusyCode = 1002;

// Held through a shared_ptr so that a session's close callback can keep a weak reference and
// notice when the Core is gone.
struct Core {
    bool inited = false;
    std::optional<AdInitScript> initScript;
    std::deque<AdScript> videoScripts;
    // Not owned; DetachPresenter has to clear it before the presenter is destroyed.
    IAdPresenter* presenter = nullptr;
    std::shared_ptr<AdSession> session;
    // The listener of the current session, kept because completion and closing are reported long
    // after ShowVideoAd has returned.
    VideoAdListener sessionListener;
    // A notification with the frame it was queued in, which Deliver uses to hold it back until a
    // later frame.
    struct Pending {
        std::int64_t frame;
        std::function<void()> run;
    };
    std::vector<Pending> pending;

    static std::int64_t Frame() {
        auto* e = engine::Engine::Current();
        return e ? e->TimeData().frameCount : 0;
    }
    static double Now() {
        auto* e = engine::Engine::Current();
        return e ? e->RealtimeSinceStartup() : 0;
    }
    // Skips empty callbacks, and copies the callback and its arguments into the queue so the
    // caller's listener need not outlive the call.
    template <typename F, typename... Args>
    void Notify(const F& callback, Args... args) {
        if (!callback) return;
        pending.push_back({Frame(), [callback, args...] { callback(args...); }});
    }
    void Tick() {
        auto running = session;  // closing below drops the core's hold on it
        // Advance returns true a single time per session, so completion and reward are queued
        // once, in that order. An unseen video is closed right after, which queues its close
        // notification behind them.
        if (running && running->Advance(Now())) {
            Notify(sessionListener.onVideoComplete);
            Notify(sessionListener.onRewardVerify);
            if (!presenter) running->Close();  // nobody can press close on an unseen video
        }
    }
    // Runs what was queued in earlier frames: an entry stamped 10 runs in frame 11 at the
    // earliest.
    void Deliver() {
        const std::int64_t now = Frame();
        std::vector<Pending> due;
        std::vector<Pending> later;
        for (auto& p : pending) (p.frame < now ? due : later).push_back(std::move(p));
        // The queue is replaced before any listener runs, because a listener may call back into
        // the plugin and append to it; appending to a vector during its own iteration would
        // invalidate the loop.
        pending = std::move(later);
        for (auto& p : due) {
            // Caught per entry, so one throwing listener does not stop the others due in this
            // frame.
            try {
                p.run();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("[AdPlugin] a listener threw: ") + e.what());
            } catch (...) {
                engine::Log::Error("[AdPlugin] a listener threw");
            }
        }
    }
};

// The hook is declared after the Core and is therefore destroyed first, so the handle goes before
// the Core that its callback points to.
struct State {
    std::shared_ptr<Core> core = std::make_shared<Core>();
    engine::Engine::HookHandle hook;
    State() {
        if (auto* e = engine::Engine::Current()) {
            auto* c = core.get();
            hook = e->AddHook(
                engine::Phase::Input,
                [c] {
                    // What Tick queues carries the current frame's number, so the Deliver right
                    // after it leaves those entries for a later frame.
                    c->Tick();
                    c->Deliver();
                },
                -900);
        }
    }
};

Core* CoreOf() {
    auto* state = engine::Engine::CurrentScoped<State>();
    return state ? state->core.get() : nullptr;
}
std::weak_ptr<Core> WeakCore() {
    auto* state = engine::Engine::CurrentScoped<State>();
    return state ? std::weak_ptr<Core>(state->core) : std::weak_ptr<Core>();
}

}  // namespace

void AdPlugin::Init(const std::string& appId, AdInitListener listener) {
    Core* core = CoreOf();
    if (!core) return;
    engine::Log::Info("[AdPlugin] init " + appId);
    // A scripted outcome serves one call; without one, initialisation succeeds.
    AdInitScript script = core->initScript.value_or(AdInitScript::Success());
    core->initScript.reset();
    switch (script.kind) {
        case AdInitScript::Kind::Success:
            core->pending.push_back({Core::Frame(), [core, listener] {
                                         // Set at delivery, not in Init, so a ShowVideoAd in the
                                         // same frame as the first Init is still refused. It is
                                         // set before the listener runs, so the listener itself
                                         // can already show a video.
                                         core->inited = true;
                                         if (listener.onInitSuccess) listener.onInitSuccess();
                                     }});
            break;
        case AdInitScript::Kind::Fail:
            core->pending.push_back({Core::Frame(), [core, listener, script] {
                                         // A failure also revokes an earlier successful
                                         // initialisation.
                                         core->inited = false;
                                         if (listener.onInitFailed)
                                             listener.onInitFailed(script.code, script.message);
                                     }});
            break;
        case AdInitScript::Kind::NeverAnswer:
            break;
    }
}

bool AdPlugin::IsInited() {
    Core* core = CoreOf();
    return core && core->inited;
}

void AdPlugin::ShowVideoAd(int adUnitId, VideoAdListener listener) {
    Core* core = CoreOf();
    if (!core) return;
    // Refusals come before the script queue is touched, so a refused call uses up no script. They
    // too arrive in a later frame.
    if (!core->inited) {
        core->Notify(listener.onAdShowFailed, NotInitedCode, std::string("the ad plugin is not initialised"));
        return;
    }
    if (core->session && core->session->Open()) {
        core->Notify(listener.onAdShowFailed, BusyCode, std::string("an ad is already showing"));
        return;
    }
    // A scripted video creates no session and never reaches the presenter. Its notifications share
    // one frame stamp, so they are delivered together in the order queued here.
    if (!core->videoScripts.empty()) {
        AdScript script = core->videoScripts.front();
        core->videoScripts.pop_front();
        switch (script.kind) {
            case AdScript::Kind::Reward:
                core->Notify(listener.onAdShow);
                core->Notify(listener.onVideoComplete);
                core->Notify(listener.onRewardVerify);
                core->Notify(listener.onAdClose);
                break;
            case AdScript::Kind::Close:
                core->Notify(listener.onAdShow);
                core->Notify(listener.onAdClose);
                break;
            case AdScript::Kind::Fail:
                core->Notify(listener.onAdShowFailed, script.code, script.message);
                break;
            case AdScript::Kind::NeverAnswer:
                break;
        }
        return;
    }
    // Weak because a presenter may hold the session longer than the Core exists; the close
    // callback then does nothing.
    std::weak_ptr<Core> weak = WeakCore();
    core->sessionListener = listener;
    // With VideoSeconds at 15, a video started at 100.0 completes in the first tick at or after
    // 115.0.
    core->session = std::make_shared<AdSession>(adUnitId, VideoSeconds, Core::Now(), [weak] {
        auto c = weak.lock();
        if (!c) return;
        c->Notify(c->sessionListener.onAdClose);
        c->session.reset();
    });
    core->Notify(listener.onAdShow);
    if (core->presenter) core->presenter->Present(core->session);
}

std::shared_ptr<AdSession> AdPlugin::ActiveSession() {
    Core* core = CoreOf();
    return core ? core->session : nullptr;
}

void AdPlugin::AttachPresenter(IAdPresenter* presenter) {
    if (Core* core = CoreOf()) core->presenter = presenter;
}

void AdPlugin::DetachPresenter(IAdPresenter* presenter) {
    // Clears only the caller's own registration, so a late detach by an old presenter leaves its
    // successor attached.
    if (Core* core = CoreOf(); core && core->presenter == presenter) core->presenter = nullptr;
}

void AdPlugin::ScriptInit(AdInitScript script) {
    // A second script set before Init replaces the first, whereas video scripts line up in a
    // queue.
    if (Core* core = CoreOf()) core->initScript = std::move(script);
}

void AdPlugin::ScriptVideo(AdScript script) {
    if (Core* core = CoreOf()) core->videoScripts.push_back(std::move(script));
}

}  // namespace platform
