#pragma once
// Scrolls a content rect inside a viewport by dragging, with inertia after the release, and
// keeps the content within the viewport's edges. The viewport clips (it carries a RectMask2D).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollView : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The own rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    // The share of speed kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Viewport units moved per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    // 0..1 on each axis; vertical 1 is the top of the content, horizontal 0 its left edge.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // Turning the wheel away from the user shows what lies above (or, on a view that scrolls only
    // sideways, what lies to the left); a tilt moves sideways.
    void OnScroll(PointerEventData& data) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // How far the content stands beyond the allowed range, in viewport units.
    Vector2 Overshoot(Vector2 contentPosition) const;
    void MoveContent(Vector2 position);
    Vector2 ViewportLocal(Vector2 screen) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 60;
    Vector2 _velocity{};
    bool _dragging = false;
    Vector2 _pointerStart{};
    Vector2 _contentStart{};
    Vector2 _previousPosition{};
    UIEvent<Vector2> _onValueChanged;
};

}  // namespace engine
