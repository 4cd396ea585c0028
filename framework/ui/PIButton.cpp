/*
 * Keeps the look and the press animation of a two-part button in step with its settings and
 * selection state. The setters here store a changed value and run UpdateView, which pushes
 * roundness, lift and colours to the images that are present. State changes arrive in
 * DoStateTransition, which records the state, starts the shrink on a press and arms a one-shot
 * subscription for the way back. The running routine and that subscription both live in
 * _pressedAnimationsDisposable, so clearing it ends whatever is in progress. Awake must come
 * before presses, because it records the scale they work from.
 */
#include "framework/ui/PIButton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/UniformRadius.h"

namespace quillon {

using engine::Color;
using engine::SelectionState;
using engine::Vector3;

namespace {
// Compares the squared distance over all four channels, alpha included. The limit 1e-10 is a
// distance of 1e-5, so a single channel moved by 1/255 (about 0.0039) still counts as a change.
bool Same(const Color& a, const Color& b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
}  // namespace

void PIButton::SetButtonColor(Color c) {
    if (Same(c, _buttonColor)) return;
    _buttonColor = c;
    UpdateView();
}
void PIButton::SetNotInteractableColor(Color c) {
    if (Same(c, _notInteractableColor)) return;
    _notInteractableColor = c;
    UpdateView();
}
void PIButton::SetInteractableShadowColor(Color c) {
    if (Same(c, _interactableShadowColor)) return;
    _interactableShadowColor = c;
    UpdateView();
}
void PIButton::SetNotInteractableShadowColor(Color c) {
    if (Same(c, _notInteractableShadowColor)) return;
    _notInteractableShadowColor = c;
    UpdateView();
}
void PIButton::SetButtonRoundness(float r) {
    if (r == _buttonRoundness) return;
    _buttonRoundness = r;
    UpdateView();
}
void PIButton::SetShadowHeight(float h) {
    if (h == _shadowHeight) return;
    _shadowHeight = h;
    UpdateView();
}
void PIButton::SetShadowDarkeningAmount(std::int32_t amount) {
    if (amount == _shadowDarkeningAmount) return;
    _shadowDarkeningAmount = amount;
    UpdateView();
}
void PIButton::SetShadowType(TypeOfShadow type) {
    if (type == _shadowType) return;
    _shadowType = type;
    UpdateView();
}

void PIButton::UpdateView() {
    UpdateRoundness();
    UpdateShadowHeight();
    UpdateColors();
}

void PIButton::UpdateRoundness() {
    for (engine::Image* part : {MainPartPI.Get(), ShadowPartPI.Get()}) {
        if (!part) continue;
        // The radius modifier is optional on either part; an image without one is left as it is.
        if (auto* modifier = part->GetSceneObject().GetComponent<engine::UniformRadius>())
            modifier->SetRadius(_buttonRoundness);
    }
}

void PIButton::UpdateShadowHeight() {
    engine::Image* main = MainPartPI.Get();
    if (!main) return;
    auto& rt = engine::RectTransform::Of(main->GetSceneObject());
    // Only the y of the minimum offset is replaced; x is read back so that a horizontal inset
    // survives.
    rt.SetOffsetMin({rt.OffsetMin().x, _shadowHeight});
}

// Picks both colours first and applies them last, so an unknown shadow type throws before either
// image has been touched.
void PIButton::UpdateColors() {
    const bool interactable = Interactable();
    const Color main = interactable ? _buttonColor : _notInteractableColor;
    Color shadow;
    switch (_shadowType) {
        case TypeOfShadow::CustomColor:
            shadow = interactable ? _interactableShadowColor : _notInteractableShadowColor;
            break;
        case TypeOfShadow::Darkening: {
            float h, s, v;
            Color::RGBToHSV(main, h, s, v);
            // The amount is in hundredths of HSV value, taken from the face colour in use: the
            // default face has value 0.882, so an amount of 20 gives a shadow of value 0.682 with
            // the same hue and saturation.
            shadow = Color::HSVToRGB(h, s, v - float(_shadowDarkeningAmount) / 100.0f, true);
            // The HSV round trip carries no alpha, so the shadow is made opaque even under a
            // translucent face.
            shadow.a = 1;
            break;
        }
        default:
            throw std::out_of_range("PIButton: unknown shadow type");
    }
    if (engine::Image* m = MainPartPI.Get()) m->SetColor(main);
    if (engine::Image* s = ShadowPartPI.Get()) s->SetColor(shadow);
}

void PIButton::Awake() {
    // The toolkit's plumbing (own rect, interactivity of the groups above) without its colour
    // transitions, which this widget replaces.
    Button::Awake();
    SetTransition(Transition::None);
    _scaledRT = &engine::RectTransform::Of(GetSceneObject());
    // Taken once: a scale set on the object later is overwritten by the next press or disable,
    // which work from this value.
    _defaultScale = GetTransform().LocalScale();
}

void PIButton::OnEnable() {
    UpdateView();
}

void PIButton::OnDisable() {
    // Clearing first stops the scale routine and drops the release subscription, so neither can
    // move the scale after it is reset below.
    _pressedAnimationsDisposable.Clear();
    ClearPointerState();
    GetTransform().SetLocalScale(_defaultScale);
}

void PIButton::DoStateTransition(SelectionState state, bool /*instant*/) {
    // Set before anything else: a release fires the waiting subscription from here, and a press
    // subscribes below with Pressed already current, which its filter skips.
    _currentSelectionState.SetValue(state);
    if (state == SelectionState::Pressed) {
        // Drops what an earlier press or release left running, so two routines do not pull the
        // scale in different directions.
        _pressedAnimationsDisposable.Clear();
        StartScale(_defaultScale * _onPressScaleDown);
        _pressedAnimationsDisposable.Add(
            _currentSelectionState.AsObservable()
                .Where([](const SelectionState& s) { return s != SelectionState::Pressed; })
                .First()
                .Subscribe([this](const SelectionState&) {
                    // Stops the shrink before the return starts; the return routine is then added
                    // to the emptied container.
                    _pressedAnimationsDisposable.Clear();
                    StartScale(_defaultScale);
                }));
    }
    UpdateColors();
}

// Starts nothing on an inactive or disabled button. Otherwise the routine is tied to a disposable,
// so clearing the container stops it. The disposable holds the button through a Ref and tests it
// before use.
void PIButton::StartScale(Vector3 target) {
    if (!IsActiveAndEnabled()) return;
    engine::TaskLifePtr routine = StartRoutine(ScaleRoutine(target, _pressAnimationDuration));
    engine::Ref<PIButton> self(this);
    _pressedAnimationsDisposable.Add(engine::Disposable::Create([self, routine] {
        if (self) self->StopRoutine(routine);
    }));
}

engine::Routine PIButton::ScaleRoutine(Vector3 target, float duration) {
    // Starts from the current scale, not the default, so letting go halfway through a shrink
    // causes no jump.
    const Vector3 start = GetTransform().LocalScale();
    const double startTime = engine::Time::TimeSinceStart();
    const double finish = startTime + duration;
    for (;;) {
        const double now = engine::Time::TimeSinceStart();
        if (now > finish) co_return;
        // Linear progress: 0.05 s into a 0.1 s shrink from 1 to 0.95, k is 0.5 and the scale
        // 0.975. A duration of zero or less gives k = 1 and avoids the division.
        const float k = duration > 0 ? std::clamp(float((now - startTime) / duration), 0.0f, 1.0f) : 1.0f;
        GetTransform().SetLocalScale(start + (target - start) * k);
        co_await engine::NextFrame();
    }
}

}  // namespace quillon
