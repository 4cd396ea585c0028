/*
 * Turns queued input into the state that game code polls during a frame. The static Inject calls
 * append to the current engine's queue; Apply, hooked into the engine's input phase, clears what
 * belonged to the previous frame and then replays the queue in order through the ApplyOne
 * overloads. Pointer changes also reach the listeners while they are applied. Without a current
 * engine, injected events are dropped.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/detail/InputBackend.h"
#include "engine/input/detail/InputState.h"

namespace engine {

namespace input_detail {

InputState::InputState() {
    // The hook captures this, so the state must keep its address for as long as the hook can run.
    if (Engine* engine = Engine::Current())
        hook = engine->AddHook(
            Phase::Input, [this] { Apply(); }, -100);
}

InputState* CurrentInput() {
    return Engine::CurrentScoped<InputState>();
}

void InputState::Apply() {
    // Only per-frame results are cleared; held keys, pressed buttons and the mouse position carry
    // over between frames.
    keysDown.clear();
    keysUp.clear();
    text.clear();
    scroll = {};
    for (auto& b : buttonsDown) b = false;
    for (auto& b : buttonsUp) b = false;
    // A finished touch stays visible for the frame in which it ended and is dropped here, at the
    // start of the next.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        // Surviving touches count as still until an event from this frame's queue moves them.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<QueuedEvent> events;
    // Taking the queue first lets a listener inject events during the loop without invalidating
    // it; those wait for the next Apply.
    events.swap(queue);
    for (auto& e : events) {
        switch (e.kind) {
            case QueuedEvent::Kind::Pointer:
                ApplyOne(e.pointer);
                break;
            case QueuedEvent::Kind::Key:
                ApplyOne(e.key);
                break;
            case QueuedEvent::Kind::MouseButton:
                ApplyOne(e.button);
                break;
            case QueuedEvent::Kind::Text:
                ApplyOne(e.text);
                break;
        }
    }
}

void InputState::ApplyOne(const KeyChange& k) {
    // Keys without a mapping arrive as None and would otherwise all share one held entry.
    if (k.key == KeyCode::None) return;
    if (k.down) {
        // The insert succeeds only for a key not yet held, so repeated downs give no second edge.
        if (held.insert(k.key).second) keysDown.insert(k.key);
    } else if (held.erase(k.key)) {
        // A release counts only if its press was seen.
        keysUp.insert(k.key);
    }
}

void InputState::ApplyOne(const MouseButtonChange& m) {
    // Guards the three-element arrays; a rejected button leaves the mouse position alone too.
    if (m.button < 0 || m.button > 2) return;
    mouse = m.position;
    // Edges compare with the old state, so buttons must be updated last. A press and release in
    // one frame set both edges and leave the button up.
    if (m.down && !buttons[m.button]) buttonsDown[m.button] = true;
    if (!m.down && buttons[m.button]) buttonsUp[m.button] = true;
    buttons[m.button] = m.down;
}

void InputState::ApplyOne(const TextTyped& t) {
    text += t.text;
}

void InputState::ApplyOne(PointerEvent e) {
    if (e.kind == PointerEventKind::Scroll) {
        // Backends send no position with the wheel, so listeners get the mouse position as of this
        // point in the queue.
        e.pointerId = 0;
        e.position = mouse;
        scroll += e.scrollDelta;
        Notify(e);
        return;
    }
    if (e.pointerId == 0) {
        // Pointer 0 also drives button 0. Anything but a move or a press, such as a cancel,
        // releases it.
        if (e.kind == PointerEventKind::Move)
            mouse = e.position;
        else
            ApplyOne(MouseButtonChange{0, e.kind == PointerEventKind::Down, e.position});
    }
    // Finished touches are skipped, so a finger lifted and pressed again within one frame gets a
    // second entry with the same id.
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
        return t.fingerId == e.pointerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    switch (e.kind) {
        case PointerEventKind::Down:
            if (it != touches.end()) return;  // a second press of a held pointer is noise
            if (!multiTouchEnabled && std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
                    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
                }))
                return;  // one finger at a time
            touches.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
            break;
        case PointerEventKind::Move:
            if (it == touches.end()) {
                Notify(e);  // hovering without a press still moves the pointer
                return;
            }
            // Moves add up over the frame: from x 10 to 14 to 20 gives a delta of 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // Began outlasts a move in the same frame, so polling code does not miss the press.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            break;
        case PointerEventKind::Up:
        case PointerEventKind::Cancel:
            // A release whose press was never accepted is dropped and listeners do not hear of it.
            if (it == touches.end()) return;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = e.kind == PointerEventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        case PointerEventKind::Scroll:
            break;
    }
    // Listeners run after the touch is updated, so polling from inside one sees the new state.
    Notify(e);
}

void InputState::Notify(const PointerEvent& e) {
    // Listeners may add or remove listeners while being called. The copy keeps the iteration and
    // the running function valid; the lookup skips those removed meanwhile, and new ones hear only
    // later events.
    auto copy = listeners;
    for (auto& [id, fn] : copy) {
        if (!listeners.count(id)) continue;
        try {
            fn(e);
        } catch (const std::exception& ex) {
            // A standard exception is logged so that the remaining listeners and queued events
            // still run.
            Log::Error(std::string("A pointer listener failed: ") + ex.what());
        }
    }
}

}  // namespace input_detail

using input_detail::CurrentInput;
using input_detail::InputState;
using input_detail::KeyChange;
using input_detail::TextTyped;

void Input::InjectPointerDown(Vector2 position, int pointerId) {
    if (InputState* s = CurrentInput())
        s->queue.push_back(PointerEvent{PointerEventKind::Down, pointerId, position});
}
void Input::InjectPointerMove(Vector2 position, int pointerId) {
    if (InputState* s = CurrentInput())
        s->queue.push_back(PointerEvent{PointerEventKind::Move, pointerId, position});
}
void Input::InjectPointerUp(Vector2 position, int pointerId) {
    if (InputState* s = CurrentInput())
        s->queue.push_back(PointerEvent{PointerEventKind::Up, pointerId, position});
}
// Both events land in one Apply, so GetMouseButton never reads true for this click, and the touch
// is polled only as Ended.
void Input::InjectClick(Vector2 position, int pointerId) {
    InjectPointerDown(position, pointerId);
    InjectPointerUp(position, pointerId);
}
void Input::InjectWheel(Vector2 steps) {
    if (InputState* s = CurrentInput())
        s->queue.push_back(PointerEvent{PointerEventKind::Scroll, 0, {}, steps});
}
void Input::InjectKeyDown(KeyCode key) {
    if (InputState* s = CurrentInput()) s->queue.push_back(KeyChange{key, true});
}
void Input::InjectKeyUp(KeyCode key) {
    if (InputState* s = CurrentInput()) s->queue.push_back(KeyChange{key, false});
}
void Input::InjectText(const std::string& utf8) {
    if (InputState* s = CurrentInput()) s->queue.push_back(TextTyped{utf8});
}

int Input::TouchCount() {
    InputState* s = CurrentInput();
    return s ? int(s->touches.size()) : 0;
}
Touch Input::GetTouch(int index) {
    InputState* s = CurrentInput();
    // With no current engine this throws for every index, so callers should check TouchCount
    // first.
    if (!s || index < 0 || index >= int(s->touches.size()))
        throw std::out_of_range("Input::GetTouch: no such touch");
    return s->touches[std::size_t(index)];
}
bool Input::TouchSupported() {
    InputState* s = CurrentInput();
    // A finger event seen earlier also counts, even if the platform reports no touch device.
    return input_backend::TouchDevicePresent() || (s && s->touchSeen);
}
bool Input::GetMouseButtonDown(int button) {
    InputState* s = CurrentInput();
    return s && button >= 0 && button < 3 && s->buttonsDown[button];
}
bool Input::GetMouseButton(int button) {
    InputState* s = CurrentInput();
    return s && button >= 0 && button < 3 && s->buttons[button];
}
bool Input::GetMouseButtonUp(int button) {
    InputState* s = CurrentInput();
    return s && button >= 0 && button < 3 && s->buttonsUp[button];
}
Vector2 Input::MousePosition() {
    InputState* s = CurrentInput();
    return s ? s->mouse : Vector2{};
}
Vector2 Input::MouseScrollDelta() {
    InputState* s = CurrentInput();
    return s ? s->scroll : Vector2{};
}
bool Input::GetKeyDown(KeyCode key) {
    InputState* s = CurrentInput();
    return s && s->keysDown.count(key);
}
bool Input::GetKey(KeyCode key) {
    InputState* s = CurrentInput();
    return s && s->held.count(key);
}
bool Input::GetKeyUp(KeyCode key) {
    InputState* s = CurrentInput();
    return s && s->keysUp.count(key);
}
bool Input::AnyKeyDown() {
    InputState* s = CurrentInput();
    return s && (!s->keysDown.empty() || s->buttonsDown[0] || s->buttonsDown[1] || s->buttonsDown[2]);
}
// The reference points into live state whose text the next Apply clears; copy it to keep it.
const std::string& Input::InputString() {
    static const std::string empty;
    InputState* s = CurrentInput();
    return s ? s->text : empty;
}

void Input::StartTextInput() {
    input_backend::StartTextInput();
}
void Input::StopTextInput() {
    input_backend::StopTextInput();
}

int Input::AddPointerListener(PointerListener listener) {
    InputState* s = CurrentInput();
    // Real ids start at 1, so 0 marks failure and removing it later does nothing.
    if (!s) return 0;
    const int id = s->nextListener++;
    s->listeners[id] = std::move(listener);
    return id;
}
void Input::RemovePointerListener(int id) {
    if (InputState* s = CurrentInput()) s->listeners.erase(id);
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (InputState* s = CurrentInput()) s->multiTouchEnabled = enabled;
}

bool Input::MultiTouchEnabled() {
    InputState* s = CurrentInput();
    // Without an engine this answers the default, true.
    return !s || s->multiTouchEnabled;
}

}  // namespace engine
