/*
 * Builds the rewarded-video screen in code and mirrors the session that the ad plugin hands over.
 * Awake builds the widgets and registers with the plugin; from then on Present takes each new
 * session and shows the canvas. Refresh, run from Update, Present and the close button, rewrites
 * the countdown and hides the canvas once the session is no longer open. The session object is
 * shared with the plugin, which advances it; the overlay only reads it and may close it.
 */
#include "platform/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "platform/ads/AdPlugin.h"
#include "platform/ads/AdSession.h"

namespace platform {

namespace {
// Reads the same clock that the plugin starts sessions with, so Remaining subtracts like from
// like; without an engine it gives 0.
double Now() {
    auto* e = engine::Engine::Current();
    return e ? e->RealtimeSinceStartup() : 0;
}
}  // namespace

AdOverlay* AdOverlay::Create() {
    engine::SceneObject* object = engine::SceneObject::Create("AdOverlay");
    engine::SceneObject::DontDestroyOnLoad(object);
    return object->AddComponent<AdOverlay>();
}

void AdOverlay::Awake() {
    // Built before attaching, so a video started from then on finds the canvas and label in place.
    Build();
    AdPlugin::AttachPresenter(this);
}

void AdOverlay::OnDestroy() {
    // The plugin holds a bare pointer to this presenter, so it must be withdrawn before the object
    // goes.
    AdPlugin::DetachPresenter(this);
    _session.reset();
}

void AdOverlay::Build() {
    engine::SceneObject* canvas = engine::CreateCanvas("AdOverlayCanvas", SortingOrder);
    canvas->SetParent(&GetSceneObject());
    _canvas = canvas;

    // Covers the screen and takes every tap, so nothing below can be used while a video plays.
    engine::SceneObject* shade = engine::CreateUIObject("Shade", canvas);
    engine::RectTransform::Of(*shade).Stretch();
    shade->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.92f));

    engine::SceneObject* title = engine::CreateUIObject("Title", canvas, {0, 120}, {600, 80});
    auto* titleLabel = title->AddComponent<engine::Label>();
    titleLabel->SetText("激励视频");
    titleLabel->SetFontSize(48);
    titleLabel->SetAlignment(engine::TextAnchor::MiddleCenter);
    titleLabel->SetRaycastTarget(false);

    engine::SceneObject* countdown = engine::CreateUIObject("Countdown", canvas, {0, 0}, {600, 80});
    auto* label = countdown->AddComponent<engine::Label>();
    label->SetFontSize(40);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    _countdown = label;

    engine::SceneObject* close = engine::CreateUIObject("Close", canvas, {250, 520}, {160, 80});
    auto* closeImage = close->AddComponent<engine::Image>();
    closeImage->SetColor(engine::Color(1, 1, 1, 0.85f));
    closeImage->SetCornerRadius(16);
    auto* button = close->AddComponent<engine::Button>();
    engine::SceneObject* closeText = engine::CreateUIObject("Text", close);
    engine::RectTransform::Of(*closeText).Stretch();
    auto* closeLabel = closeText->AddComponent<engine::Label>();
    closeLabel->SetText("关闭");
    closeLabel->SetFontSize(36);
    closeLabel->SetColor(engine::Color::Black());
    closeLabel->SetAlignment(engine::TextAnchor::MiddleCenter);
    closeLabel->SetRaycastTarget(false);
    // Close runs the session's callback at once, which makes the plugin drop its own reference;
    // _session still holds the object here. The Refresh after it hides the canvas in the same tap
    // instead of waiting for the next Update.
    button->OnClick().AddListener(
        [this] {
            if (_session) _session->Close();
            Refresh();
        },
        this);
    _close = button;

    // Stays hidden until Present activates it.
    canvas->SetActive(false);
}

void AdOverlay::Present(const std::shared_ptr<AdSession>& session) {
    _session = session;
    if (auto* canvas = _canvas.Get()) canvas->SetActive(true);
    Refresh();
}

void AdOverlay::Update() {
    Refresh();
}

void AdOverlay::Refresh() {
    // A session can also be closed from outside the button, so the open flag is polled here before
    // anything is drawn.
    if (_session && !_session->Open()) _session.reset();
    auto* canvas = _canvas.Get();
    if (!_session) {
        if (canvas && canvas->ActiveSelf()) canvas->SetActive(false);
        return;
    }
    if (auto* label = _countdown.Get()) {
        const double left = _session->Remaining(Now());
        // Rounding up keeps the text from showing 0 while time is left: 14.2 shows 15 and 0.3
        // shows 1. The test on the remainder switches the text even if the clock has run out
        // before the plugin has marked the session finished.
        label->SetText(_session->Finished() || left <= 0
                           ? std::string("奖励已获得，可以关闭")
                           : "剩余 " + std::to_string(static_cast<int>(std::ceil(left))) + " 秒");
    }
}

}  // namespace platform
