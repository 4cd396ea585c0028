/*
 * Follows one target with a frame-stepped routine and turns its viewport position into a place on
 * the screen edge. AttachTo starts Track, which compares the target with the area each frame,
 * starts a fade when the target crosses the border and places the pointer while it is visible.
 * Init has to come first, since Track lets the pointer go when it has no camera. Tracking and
 * fading have separate containers, so the pointer can still fade out after its tracking has
 * stopped.
 */
#include "game/ui/pointers/UIElementOffScreenObjectPointer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/routines/CorCol.h"
#include "game/ui/motion/Easing.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

void UIElementOffScreenObjectPointer::Awake() {
    _pointerRT = &engine::RectTransform::Of(GetSceneObject());
}

void UIElementOffScreenObjectPointer::LateUpdate() {
    // Track turns the whole pointer, so this part is set back to no rotation every frame.
    if (_nonRotatingPart) _nonRotatingPart->GetTransform().SetRotation(engine::Quaternion::Identity());
}

void UIElementOffScreenObjectPointer::OnDisable() {
    _enabledDisposable.Clear();
}

void UIElementOffScreenObjectPointer::Init(engine::Camera* cam, engine::Bounds viewportBounds,
                                           engine::Vector2 areaSize) {
    _cam = cam;
    _viewportBounds = viewportBounds;
    _areaSize = areaSize;
}

void UIElementOffScreenObjectPointer::SetupPointerView(const PointerData& pointerData) {
    if (_iconImage && pointerData.TargetSprite) _iconImage->SetSprite(pointerData.TargetSprite);
    if (_coloredPI && pointerData.TargetColor) _coloredPI->SetColor(*pointerData.TargetColor);
    if (_labelText && pointerData.TargetLabel) _labelText->SetText(*pointerData.TargetLabel);
}

float UIElementOffScreenObjectPointer::Alpha() const {
    return _visiblePartCG ? _visiblePartCG->Alpha() : 0;
}

// Example: centre (0.5, 0.5), half size (0.4, 0.4) and a target at (1.3, 0.9) give d = (0.8, 0.4).
// The edge factors are 1 for y and 0.5 for x, so p = (0.4, 0.2). In an area of 1000 by 800 that is
// the anchored position (500, 200), with a rotation of about -63.4 degrees.
UIElementOffScreenObjectPointer::Placement UIElementOffScreenObjectPointer::Place(
    engine::Vector2 viewportPosition, const engine::Bounds& viewportBounds, engine::Vector2 areaSize) {
    const engine::Vector2 centre{viewportBounds.center.x, viewportBounds.center.y};
    const engine::Vector2 half{viewportBounds.Extents().x, viewportBounds.Extents().y};
    const engine::Vector2 d = viewportPosition - centre;
    engine::Vector2 p = d;
    if (!(std::fabs(d.x) < half.x && std::fabs(d.y) < half.y)) {
        // Where the line from the centre meets the border: the nearer of the two edges it heads for.
        float k = std::numeric_limits<float>::max();
        if (d.y != 0) k = std::min(k, std::fabs(half.y / d.y));
        if (d.x != 0) k = std::min(k, std::fabs(half.x / d.x));
        p = d * k;
    }
    Placement placement;
    // A half size of zero leaves p at 0 on that axis, so dividing by 1 gives 0 instead of an
    // undefined result.
    const float ex = half.x > 0 ? half.x : 1, ey = half.y > 0 ? half.y : 1;
    placement.anchoredPosition = {p.x / ex * areaSize.x / 2, p.y / ey * areaSize.y / 2};
    const float length = d.Magnitude();
    float angle = 0;
    // Rounding can push the ratio just past 1, where acos has no result, hence the clamp. A target
    // at the centre has no direction and keeps angle 0.
    if (!(length < 1e-15f)) angle = std::acos(std::clamp(d.y / length, -1.0f, 1.0f)) * 57.29578f;
    placement.rotation = d.x <= 0 ? angle : -angle;
    return placement;
}

// Starts from a hidden state, so the first ShowVisiblePart fades in from alpha 0. Tracking from an
// earlier target must already have been cleared, by DeactivatePointer or OnDisable.
void UIElementOffScreenObjectPointer::AttachTo(engine::SceneObject& target) {
    if (_visiblePartCG) _visiblePartCG->SetAlpha(0);
    _isVisible = false;
    _enabledDisposable.Add(StartRoutineHandle(*this, Track(engine::Ref<engine::SceneObject>(&target))));
}

engine::Routine UIElementOffScreenObjectPointer::Track(engine::Ref<engine::SceneObject> target) {
    std::optional<bool> wasInside;
    while (true) {
        if (!target || !_cam) {
            DeactivatePointer();
            co_return;
        }
        const engine::Vector3 v = _cam->WorldToViewportPoint(target->GetTransform().Position());
        // Depth is dropped because the panel builds its area bounds flat at z 0.
        const engine::Vector3 position{v.x, v.y, 0};
        const bool inside = _viewportBounds.Contains(position);
        // The empty optional makes the first pass count as a change, so a show or hide runs at
        // once; later ones run only on a crossing.
        if (!wasInside || *wasInside != inside) {
            wasInside = inside;
            if (inside)
                HideVisiblePart();
            else
                ShowVisiblePart();
        }
        // The flag stays true until a fade-out has ended, so a pointer on its way out keeps
        // following the target inside the area.
        if (_isVisible && _pointerRT) {
            const Placement placement = Place({position.x, position.y}, _viewportBounds, _areaSize);
            _pointerRT->SetAnchoredPosition(placement.anchoredPosition);
            _pointerRT->GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, placement.rotation));
        }
        co_await engine::NextFrame();
    }
}

// Clearing first stops a running fade together with its onEnded, so a show that interrupts a hide
// is not marked invisible later. The length follows the remaining distance: from alpha 0.5 to 1
// with a full fade of 0.2 takes 0.1 seconds.
void UIElementOffScreenObjectPointer::FadeTo(float to, std::function<void()> onEnded) {
    _fadeDisposable.Clear();
    const float from = Alpha();
    const float duration = std::fabs(to - from) * _fadeDuration;
    engine::Ref<engine::CanvasGroup> group = _visiblePartCG;
    auto write = [group, from, to](float t) {
        if (group) group->SetAlpha(from + (to - from) * Clamp01(t));
    };
    _fadeDisposable.Add(StartRoutineHandle(
        *this,
        quillon::CorCol::LerpValue01(duration, quillon::TimeScaleType::UNSCALED, write, std::move(onEnded))));
}

void UIElementOffScreenObjectPointer::ShowVisiblePart() {
    _fadeDisposable.Clear();
    // Out of sight until the placement of this very frame.
    constexpr float far = std::numeric_limits<float>::max();
    if (_pointerRT) _pointerRT->SetAnchoredPosition({far, far});
    _isVisible = true;
    FadeTo(1, nullptr);
}

void UIElementOffScreenObjectPointer::HideVisiblePart() {
    engine::Ref<UIElementOffScreenObjectPointer> self(this);
    FadeTo(0, [self] {
        if (self) self->_isVisible = false;
    });
}

void UIElementOffScreenObjectPointer::DeactivatePointer() {
    _enabledDisposable.Clear();
    engine::Ref<UIElementOffScreenObjectPointer> self(this);
    FadeTo(0, [self] {
        // Switching the object off is what frees the pointer for reuse, so it waits for the end of
        // the fade.
        if (self) self->GetSceneObject().SetActive(false);
    });
}

}  // namespace tarnwick::ui
