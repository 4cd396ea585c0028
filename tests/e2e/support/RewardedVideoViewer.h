#pragma once
// A player in front of the rewarded-video overlay that the game itself installs at start: it
// waits for each video to be drawn, then presses the overlay's close button through the pointer,
// either once the countdown says the reward is earned or a chosen number of seconds after the
// video appeared. The countdown runs on the game's fixed time step, so no run depends on how
// fast the machine is. Call Frame() once a frame; a press is seen by the game the next frame.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "platform/ads/AdOverlay.h"

namespace e2e {

// The overlay the running game installed, or null when it installed none.
inline platform::AdOverlay* GameAdOverlay() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Scenes().FindFirstActiveOfType<platform::AdOverlay>() : nullptr;
}

// The screen point at the middle of a UI object, with the canvases laid out as a tap sees them.
inline engine::Vector2 ScreenCentreOf(const engine::Component& ui) {
    engine::CollectUIGraphics();
    return engine::RectTransform::Of(ui.GetSceneObject()).WorldRect().Center();
}

// Whether a tap at `at` would land on `target` (or inside it) and not on something drawn over it.
inline bool TapReaches(engine::Vector2 at, const engine::SceneObject& target) {
    engine::CollectUIGraphics();
    engine::InvalidateUIHits();
    engine::Ref<engine::SceneObject> hit = engine::RaycastUI(at);
    for (const engine::SceneObject* o = hit.Get(); o; o = o->Parent())
        if (o == &target) return true;
    return false;
}

// Whether the game's overlay is drawn and takes a tap at `at`, so nothing under it can be used.
inline bool VideoCovers(engine::Vector2 at) {
    platform::AdOverlay* overlay = GameAdOverlay();
    return overlay && overlay->Showing() && TapReaches(at, overlay->GetSceneObject());
}

class RewardedVideoViewer {
public:
    // What the overlay's countdown reads once the video has played to its end.
    static constexpr const char* EarnedText = "奖励已获得，可以关闭";

    static RewardedVideoViewer WatchToTheEnd() { return RewardedVideoViewer(-1); }
    static RewardedVideoViewer CloseAfter(double seconds) { return RewardedVideoViewer(seconds); }

    void Frame() {
        platform::AdOverlay* overlay = GameAdOverlay();
        if (!overlay || !overlay->Showing()) {
            _onScreen = false;
            return;
        }
        const double now = engine::Time::RealtimeSinceStartup();
        if (!_onScreen) {
            _onScreen = true;
            _pressed = false;
            _appearedAt = now;
            ++_seen;
        }
        if (_pressed) return;
        const engine::Label* countdown = overlay->CountdownLabel();
        const bool earned = countdown && countdown->Text() == EarnedText;
        const bool giveUp = _closeAfter >= 0 && now - _appearedAt >= _closeAfter;
        if (!earned && !giveUp) return;
        engine::Button* close = overlay->CloseButton();
        if (!close) return;
        engine::Input::InjectClick(ScreenCentreOf(*close));
        _pressed = true;
        ++(earned ? _watched : _closedEarly);
    }

    // Videos that appeared, were watched to the end and closed, or were closed before the end.
    int Seen() const { return _seen; }
    int Watched() const { return _watched; }
    int ClosedEarly() const { return _closedEarly; }
    bool OnScreen() const { return _onScreen; }

private:
    explicit RewardedVideoViewer(double closeAfter) : _closeAfter(closeAfter) {}

    double _closeAfter;
    bool _onScreen = false;
    bool _pressed = false;
    double _appearedAt = 0;
    int _seen = 0, _watched = 0, _closedEarly = 0;
};

}  // namespace e2e
