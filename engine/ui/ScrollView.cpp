/*
 * Moves a content rect within a viewport by drag, wheel, inertia or a normalized position, and
 * keeps it from leaving a gap it could fill. Every move here goes through MoveContent, which
 * corrects the position by Overshoot and tells listeners only when something changed. A drag
 * records where pointer and content started; LateUpdate measures its speed meanwhile and lets the
 * content glide on after release.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

void ScrollView::Awake() {
    RectTransform::Of(GetSceneObject());
    if (!Viewport()->GetSceneObject().GetComponent<RectMask2D>())
        Viewport()->GetSceneObject().AddComponent<RectMask2D>();
}

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    // Without a viewport of its own, the view clips and measures by its own rect.
    return &RectTransform::Of(GetSceneObject());
}

void ScrollView::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    if (viewport && !viewport->GetSceneObject().GetComponent<RectMask2D>())
        viewport->GetSceneObject().AddComponent<RectMask2D>();
}

Vector2 ScrollView::ViewportLocal(Vector2 screen) const {
    return Viewport()->WorldToLocal(screen);
}

Vector2 ScrollView::Overshoot(Vector2 contentPosition) const {
    RectTransform* content = _content.Get();
    if (!content) return {};
    const Rect view = Viewport()->GetRect();
    // The content's rect in viewport units, were it at `contentPosition`.
    const Vector2 shift = contentPosition - content->AnchoredPosition();
    auto corners = content->GetWorldCorners();
    // Corners 0 and 2 are the lower-left and upper-right ones, enough to give both edges on each
    // axis.
    Vector2 lo = Viewport()->WorldToLocal(Vector2(corners[0])) + shift;
    Vector2 hi = Viewport()->WorldToLocal(Vector2(corners[2])) + shift;
    Vector2 out{};
    auto axis = [](float cLo, float cHi, float vLo, float vHi, bool topFirst) {
        const float size = cHi - cLo, room = vHi - vLo;
        if (size <= room) return topFirst ? cHi - vHi : cLo - vLo;  // short content rests at the top or left
        // The result is what must be subtracted to close the gap. For a view from -50 to 50 and
        // content from -260 to 40, the top falls short and gives -10, so subtracting it lifts the
        // content by 10.
        if (cLo > vLo) return cLo - vLo;
        if (cHi < vHi) return cHi - vHi;
        return 0.0f;
    };
    if (_horizontal) out.x = axis(lo.x, hi.x, view.XMin(), view.XMax(), false);
    if (_vertical) out.y = axis(lo.y, hi.y, view.YMin(), view.YMax(), true);
    return out;
}

void ScrollView::MoveContent(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    // A locked axis keeps its present position whatever the caller asked for.
    if (!_horizontal) position.x = content->AnchoredPosition().x;
    if (!_vertical) position.y = content->AnchoredPosition().y;
    position -= Overshoot(position);
    // At a limit the corrected position equals the old one, so pushing further does not invoke the
    // listeners.
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    // Stops a glide still running before a drag begins.
    _velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !_content) return;
    _dragging = true;
    // From the press, so the content stays under the finger across the drag threshold.
    _pointerStart = ViewportLocal(data.pressPosition);
    _contentStart = _content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!_dragging || !_content) return;
    // Uses the whole travel since the press, not the last step. A pointer that ran past a limit
    // must therefore come back the same distance before the content follows again.
    MoveContent(_contentStart + (ViewportLocal(data.position) - _pointerStart));
}

void ScrollView::OnEndDrag(PointerEventData& /*data*/) {
    _dragging = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
    RectTransform* content = _content.Get();
    // A wheel move during a drag would be overwritten by the next OnDrag, which starts from
    // _contentStart.
    if (!IsActiveAndEnabled() || !content || _dragging) return;
    Vector2 steps = data.scrollDelta;
    // A view that scrolls only sideways takes the vertical wheel instead: y = -1 becomes x = 1,
    // which moves the content left.
    if (_horizontal && !_vertical && steps.x == 0) steps = {-steps.y, 0};
    // Content moves against the view: up the list means the content slides down.
    const Vector2 move{-steps.x * _scrollSensitivity, -steps.y * _scrollSensitivity};
    _velocity = {};
    MoveContent(content->AnchoredPosition() + move);
    data.Use();
}

void ScrollView::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 position = content->AnchoredPosition();
    if (_dragging) {
        if (dt > 0) {
            const Vector2 now = (position - _previousPosition) / dt;
            // Blends towards the newest speed to smooth out jitter: a frame of 0.02 s moves it a
            // fifth of the way, and from 0.1 s on it is replaced.
            _velocity = Vector2::Lerp(_velocity, now, std::min(1.0f, dt * 10));
        }
    } else if (_inertia && _velocity.SqrMagnitude() > 1) {
        // The power of dt makes the slowdown independent of the frame rate: a rate of 0.25 would
        // leave half the speed after 0.5 s. At one unit per second or less the glide ends.
        _velocity *= std::pow(_decelerationRate, dt);
        MoveContent(position + _velocity * dt);
        // No movement means a limit was reached, so the remaining speed is dropped.
        if (content->AnchoredPosition() == position) _velocity = {};
    } else {
        _velocity = {};
    }
    // Read again after the move, so a drag starting next frame measures only its own movement.
    _previousPosition = content->AnchoredPosition();
}

Vector2 ScrollView::NormalizedPosition() const {
    RectTransform* content = _content.Get();
    if (!content) return {};
    const Rect view = Viewport()->GetRect();
    auto corners = content->GetWorldCorners();
    const Vector2 lo = Viewport()->WorldToLocal(Vector2(corners[0]));
    const Vector2 hi = Viewport()->WorldToLocal(Vector2(corners[2]));
    auto axis = [](float cLo, float cHi, float vLo, float vHi) {
        // Travel is the length of content that does not fit. With content 300 from -150 and a view
        // 100 from -50, it is 200 and the position 0.5; content that fits gives 0.
        const float travel = (cHi - cLo) - (vHi - vLo);
        return travel <= 0 ? 0.0f : std::clamp((vLo - cLo) / travel, 0.0f, 1.0f);
    };
    return {axis(lo.x, hi.x, view.XMin(), view.XMax()), axis(lo.y, hi.y, view.YMin(), view.YMax())};
}

void ScrollView::SetNormalizedPosition(Vector2 target) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Rect view = Viewport()->GetRect();
    auto corners = content->GetWorldCorners();
    const Vector2 lo = Viewport()->WorldToLocal(Vector2(corners[0]));
    const Vector2 hi = Viewport()->WorldToLocal(Vector2(corners[2]));
    Vector2 position = content->AnchoredPosition();
    auto axis = [](float cLo, float cHi, float vLo, float vHi, float t) {
        const float travel = std::max(0.0f, (cHi - cLo) - (vHi - vLo));
        // Reverses NormalizedPosition by finding where the low edge should lie: for t = 1, travel
        // 200 and a view from -50 to 50 it is -250, so content 300 long ends at 50.
        const float wantLo = vLo - std::clamp(t, 0.0f, 1.0f) * travel;
        return wantLo - cLo;
    };
    if (_horizontal) position.x += axis(lo.x, hi.x, view.XMin(), view.XMax(), target.x);
    if (_vertical) position.y += axis(lo.y, hi.y, view.YMin(), view.YMax(), target.y);
    _velocity = {};
    MoveContent(position);
}

}  // namespace engine
