/*
 * Receives pointer events from the input listener, keeps one data record per pointer id and turns
 * each event into handler calls on scene objects. Press picks the press and drag targets, Move may
 * start a drag and then feeds it, and Release sends the closing events before clearing the record.
 * Handlers can destroy objects or change the selection, so targets are mostly held as Ref and
 * tested again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UIHitTest.h"

namespace engine {

EventSystem::EventSystem() {
    // The listener is not removed on destruction, so it holds a weak pointer: once the member flag
    // is gone the lock fails and the event is dropped before `this` is used.
    std::weak_ptr<bool> alive = _alive;
    Input::AddPointerListener([this, alive](const PointerEvent& e) {
        if (alive.lock()) OnPointer(e);
    });
}

EventSystem::~EventSystem() {
    *_alive = false;
}

EventSystem* EventSystem::Current() {
    return Engine::CurrentScoped<EventSystem>();
}

void EventSystem::Ensure() {
    Current();
}

// A component that is not a Behaviour has no enabled state of its own, so its object being active
// is enough.
bool EventSystem::Takes(const Component& c) {
    if (!c.IsAlive()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->IsActiveAndEnabled();
    return c.GetSceneObject().ActiveInHierarchy();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverUI(Vector2 screen) const {
    return bool(RaycastUI(screen));
}

void EventSystem::SetSelected(SceneObject* object) {
    if (_selected.Get() == object) return;
    Ref<SceneObject> old = _selected;
    // Stored before the handlers run, so they already see the new selection.
    _selected = object;
    if (old) Execute<IDeselectHandler>(old.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else or destroyed the object; then OnSelect is not
    // sent.
    if (object && _selected.Get() == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::OnPointer(const PointerEvent& e) {
    // Creates the record on first sight of an id. Map entries keep their address, so the reference
    // stays good if a handler leads to another pointer being added.
    PointerEventData& d = _pointers[e.pointerId];
    d.pointerId = e.pointerId;
    // Handled apart so that a wheel step leaves delta and the press state alone; scrollDelta is
    // cleared once the handlers have run.
    if (e.kind == PointerEventKind::Scroll) {
        d.position = e.position;
        d.scrollDelta = e.scrollDelta;
        d.used = false;
        Scroll(d);
        d.scrollDelta = {};
        return;
    }
    // Has to be taken before the position is overwritten.
    d.delta = e.position - d.position;
    d.position = e.position;
    d.used = false;
    switch (e.kind) {
        case PointerEventKind::Down:
            // A finger lifted at (100, 100) and put down at (400, 300) would otherwise report a
            // movement of (300, 200).
            d.delta = {};
            Press(d);
            break;
        case PointerEventKind::Move:
            Move(d);
            break;
        case PointerEventKind::Up:
        case PointerEventKind::Cancel:
            Release(d);
            break;
        case PointerEventKind::Scroll:
            break;
    }
}

namespace {
std::vector<SceneObject*> Chain(SceneObject* o) {
    std::vector<SceneObject*> out;
    for (; o; o = o->Parent()) out.push_back(o);
    return out;
}
}  // namespace

// Only the parts of the two parent chains that differ get events: exits run from the child
// upwards, enters from the root downwards. Moving between two buttons of one panel exits the first
// and enters the second, while the panel hears nothing.
void EventSystem::EnterExit(PointerEventData& d, SceneObject* now) {
    SceneObject* before = d.pointerEnter.Get();
    if (before == now) return;
    const auto oldChain = Chain(before);
    const auto newChain = Chain(now);
    d.pointerEnter = now;
    for (SceneObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end())
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(PointerEventData& d) {
    Ref<SceneObject> hit = RaycastUI(d.position);
    d.pointerCurrentRaycast = hit;
    d.pressed = true;
    d.pressPosition = d.position;
    d.dragging = false;
    d.eligibleForClick = true;
    EnterExit(d, hit.Get());
    // Pressing something that cannot be selected drops the selection.
    if (GetEventHandler<ISelectHandler>(hit.Get()) != _selected.Get()) SetSelected(nullptr);
    SceneObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that takes clicks but not presses still becomes the press target, or Release would
    // find nothing to click.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit.Get());
    d.pointerPress = press;
    d.rawPointerPress = hit;
    d.clickCount = 1;
    // Looked up separately from the press target, so a press on a button inside a list can belong
    // to the button while a drag belongs to the list.
    d.pointerDrag = GetEventHandler<IDragHandler>(hit.Get());
    if (d.pointerDrag)
        Execute<IInitializePotentialDragHandler>(
            d.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerEventData& d) {
    Ref<SceneObject> hit = RaycastUI(d.position);
    d.pointerCurrentRaycast = hit;
    // A finger that is not down hovers over nothing; the mouse hovers.
    if (d.pressed || d.pointerId == 0) EnterExit(d, hit.Get());
    if (!d.pressed || !d.pointerDrag) return;
    // The distance is measured from the press point, not from the last move. With the default
    // threshold of 10, going from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!d.dragging && (d.position - d.pressPosition).Magnitude() >= _dragThreshold) {
        Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag that belongs to something else (a list under a button) cancels the press.
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            // The pressed object gets its release now, because clearing pointerPress means Release
            // will not send one.
            Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // Also runs in the move that began the drag, so OnBeginDrag is followed at once by a first
    // OnDrag. The target is tested again because a handler above may have destroyed it.
    if (d.dragging && d.pointerDrag)
        Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d) {
    // Ignores a release with no press before it, such as a second one for the same pointer.
    if (!d.pressed) return;
    Ref<SceneObject> hit = RaycastUI(d.position);
    d.pointerCurrentRaycast = hit;
    Ref<SceneObject> press = d.pointerPress;
    if (press) Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Resolved after OnPointerUp, so a handler disabled or destroyed by it is no longer found.
    // Pressing one button and releasing over another finds a different object, and no click is
    // sent.
    SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit.Get());
    if (press && d.eligibleForClick && press.Get() == clickHandler)
        Execute<IPointerClickHandler>(press.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && d.pointerDrag)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared only after the handlers, which can still read the press and drag state of the
    // gesture that is ending.
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    // A lifted finger leaves what it was over; pointer 0, the mouse, goes on hovering.
    if (d.pointerId != 0) EnterExit(d, nullptr);
}

// The nearest object from the hit upwards that takes the wheel gets it, so a list scrolls even
// with the pointer over one of its items.
void EventSystem::Scroll(PointerEventData& d) {
    Ref<SceneObject> hit = RaycastUI(d.position);
    d.pointerCurrentRaycast = hit;
    ExecuteHierarchy<IScrollHandler>(hit.Get(), [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace engine
