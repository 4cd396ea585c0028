/*
 * Shows a timed message through a single toast object held in an engine-scoped slot. Show builds
 * the canvas, panel and label once, then Present sizes the panel to the text and starts a fade-in,
 * hold and fade-out sequence. The panel's active flag is what Showing reports, and the sequence
 * clears it when it completes.
 */
#include "engine/ui/Toast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace engine {

namespace {
constexpr int kSortingOrder = 32000;
constexpr float kFadeIn = 0.15f;
constexpr float kFadeOut = 0.3f;
constexpr float kMaxWidth = 600;
constexpr float kPadding = 24;

struct ToastSlot {
    Ref<Toast> toast;
};
}  // namespace

Toast* Toast::Current() {
    auto* slot = Engine::CurrentScoped<ToastSlot>();
    return slot ? slot->toast.Get() : nullptr;
}

void Toast::Show(const std::string& text, ToastPosition position, float seconds) {
    auto* slot = Engine::CurrentScoped<ToastSlot>();
    // Without a slot the message is dropped.
    if (!slot) return;
    if (!slot->toast) {
        // No raycaster on this canvas: the message never swallows a tap.
        SceneObject* root = CreateUIObject("Toast", nullptr);
        root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
        root->AddComponent<CanvasScaler>();
        SceneObject::DontDestroyOnLoad(root);
        auto* toast = root->AddComponent<Toast>();
        toast->Build();
        slot->toast = toast;
    }
    slot->toast->Present(text, position, seconds);
}

void Toast::Build() {
    SceneObject* panel = CreateUIObject("Panel", &GetSceneObject());
    _panel = panel;
    _group = panel->AddComponent<CanvasGroup>();
    _group->SetBlocksRaycasts(false);
    // The panel starts transparent and inactive, so building it shows nothing until Present
    // activates it.
    _group->SetAlpha(0);
    auto* back = panel->AddComponent<Image>();
    back->SetColor(Color(0, 0, 0, 0.75f));
    back->SetCornerRadius(16);
    back->SetRaycastTarget(false);
    SceneObject* text = CreateUIObject("Text", panel);
    RectTransform::Of(*text).Stretch();
    auto* label = text->AddComponent<Label>();
    label->SetColor(Color::White());
    label->SetFontSize(30);
    label->SetRaycastTarget(false);
    _label = label;
    panel->SetActive(false);
}

const std::string& Toast::Text() const {
    // Text returns a reference, so the fallback needs a string that outlives the call.
    static const std::string none;
    return _label ? _label->Text() : none;
}

bool Toast::Showing() const {
    return _panel && _panel->ActiveSelf();
}

void Toast::Present(const std::string& text, ToastPosition position, float seconds) {
    if (!_panel || !_label || !_group) return;
    // A fade left running would go on writing the alpha and hide the panel under the new message.
    if (_fade) _fade->Kill();
    _label->SetText(text);
    _label->SetWrap(false);
    // Measured with wrapping off to get the one-line width. A text 500 wide gives 548 and stays on
    // one line; one 580 wide would need 628, so the panel stops at 600 and wrapping goes on.
    const float width = std::min(kMaxWidth, _label->PreferredWidth() + 2 * kPadding);
    _label->SetWrap(width >= kMaxWidth);
    auto& rt = RectTransform::Of(*_panel);
    rt.SetAnchors({0.5f, position == ToastPosition::Top ? 1.0f : 0.5f},
                  {0.5f, position == ToastPosition::Top ? 1.0f : 0.5f});
    rt.SetPivot({0.5f, position == ToastPosition::Top ? 1.0f : 0.5f});
    // The label stretches with the panel, so the final width must be in place before the wrapped
    // height is asked for. A preferred height of 100 then gives 148, while 20 gives the minimum of
    // 80.
    rt.SetSizeDelta({width, 80});
    const float height = std::max(80.0f, _label->PreferredHeight() + 2 * kPadding);
    rt.SetSizeDelta({width, height});
    rt.SetAnchoredPosition({0, position == ToastPosition::Top ? -160.0f : 0.0f});
    _panel->SetActive(true);
    _panel->SetAsLastSibling();

    Ref<CanvasGroup> group = _group;
    Ref<SceneObject> panel = _panel;
    auto seq = Tweens::CreateSequence(this);
    // Starts from the present alpha, so a message that replaces one at 0.4 rises from 0.4 instead
    // of blinking out first. With the default two seconds the whole sequence lasts 0.15 + 2 + 0.3
    // = 2.45 seconds.
    seq->Append(Tweens::Float(this, _group->Alpha(), 1, kFadeIn,
                              [group](float a) {
                                  if (group) group->SetAlpha(a);
                              })
                    ->SetEase(Ease::Linear)
                    .shared_from_this());
    seq->AppendInterval(std::max(0.0f, seconds));
    seq->Append(Tweens::Float(this, 1, 0, kFadeOut,
                              [group](float a) {
                                  if (group) group->SetAlpha(a);
                              })
                    ->SetEase(Ease::Linear)
                    .shared_from_this());
    seq->OnComplete([panel] {
        if (panel) panel->SetActive(false);
    });
    seq->SetUnscaled();
    _fade = seq;
}

}  // namespace engine
