#include "engine/input/Input.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
struct KeyChange {
    SDL_Keycode key = 0;
    bool down = false;
};
struct MouseButtonChange {
    int button = 0;
    bool down = false;
    Vector2 position{};
};
struct TextTyped {
    std::string text;
};
// One record for every kind (a variant of these trips a false uninitialised-use warning in g++ 12 -O2).
struct QueuedEvent {
    enum class Kind { Pointer, Key, MouseButton, Text } kind;
    PointerEvent pointer{};
    KeyChange key{};
    MouseButtonChange button{};
    TextTyped text{};
    QueuedEvent(PointerEvent p) : kind(Kind::Pointer), pointer(p) {}          // NOLINT: implicit by design
    QueuedEvent(KeyChange k) : kind(Kind::Key), key(k) {}                     // NOLINT
    QueuedEvent(MouseButtonChange m) : kind(Kind::MouseButton), button(m) {}  // NOLINT
    QueuedEvent(TextTyped t) : kind(Kind::Text), text(std::move(t)) {}        // NOLINT
};

// SDL's window space is y-down from the top-left corner; ours is y-up from the lower-left.
Vector2 FromWindow(float x, float y) {
    return {x, float(Screen::Height()) - y};
}
}  // namespace

struct Input::State {
    State() {
        if (Engine* engine = Engine::Current())
            hook = engine->AddHook(
                Phase::Input, [this] { Apply(); }, -100);
    }

    void Apply() {
        keysDown.clear();
        keysUp.clear();
        text.clear();
        for (auto& b : buttonsDown) b = false;
        for (auto& b : buttonsUp) b = false;
        std::erase_if(touches, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (auto& t : touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
        std::vector<QueuedEvent> events;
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

    void ApplyOne(const KeyChange& k) {
        if (k.down) {
            if (held.insert(k.key).second) keysDown.insert(k.key);
        } else if (held.erase(k.key)) {
            keysUp.insert(k.key);
        }
    }
    void ApplyOne(const MouseButtonChange& m) {
        if (m.button < 0 || m.button > 2) return;
        mouse = m.position;
        if (m.down && !buttons[m.button]) buttonsDown[m.button] = true;
        if (!m.down && buttons[m.button]) buttonsUp[m.button] = true;
        buttons[m.button] = m.down;
    }
    void ApplyOne(const TextTyped& t) { text += t.text; }
    void ApplyOne(const PointerEvent& e) {
        if (e.pointerId == 0) {
            if (e.kind == PointerEventKind::Move)
                mouse = e.position;
            else
                ApplyOne(MouseButtonChange{0, e.kind == PointerEventKind::Down, e.position});
        }
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.fingerId == e.pointerId && t.phase != TouchPhase::Ended &&
                   t.phase != TouchPhase::Canceled;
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
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                break;
            case PointerEventKind::Up:
            case PointerEventKind::Cancel:
                if (it == touches.end()) return;
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                it->phase = e.kind == PointerEventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
        }
        Notify(e);
    }

    void Notify(const PointerEvent& e) {
        auto copy = listeners;
        for (auto& [id, fn] : copy) {
            if (!listeners.count(id)) continue;
            try {
                fn(e);
            } catch (const std::exception& ex) {
                Log::Error(std::string("A pointer listener failed: ") + ex.what());
            }
        }
    }

    Engine::HookHandle hook;
    std::vector<QueuedEvent> queue;
    std::vector<Touch> touches;
    std::set<SDL_Keycode> held, keysDown, keysUp;
    bool buttons[3] = {}, buttonsDown[3] = {}, buttonsUp[3] = {};
    Vector2 mouse{};
    bool multiTouchEnabled = true;
    std::string text;
    std::map<int, PointerListener> listeners;
    int nextListener = 1;
    std::map<SDL_FingerID, int> fingerIds;
    bool touchSeen = false;
};

Input::State* Input::Current() {
    return Engine::CurrentScoped<State>();
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    State* s = Current();
    if (!s) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = FromWindow(float(event.button.x), float(event.button.y));
            if (event.button.button == SDL_BUTTON_LEFT) {
                s->queue.push_back(PointerEvent{down ? PointerEventKind::Down : PointerEventKind::Up, 0, p});
            } else {
                const int button = event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                s->queue.push_back(MouseButtonChange{button, down, p});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            s->queue.push_back(PointerEvent{PointerEventKind::Move, 0,
                                            FromWindow(float(event.motion.x), float(event.motion.y))});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            s->touchSeen = true;
            int id;
            if (auto it = s->fingerIds.find(event.tfinger.fingerId); it != s->fingerIds.end()) {
                id = it->second;
            } else {
                if (event.type != SDL_FINGERDOWN) return;
                id = 1;
                auto taken = [s](int candidate) {
                    for (auto& [finger, used] : s->fingerIds)
                        if (used == candidate) return true;
                    return false;
                };
                while (taken(id)) ++id;
                s->fingerIds[event.tfinger.fingerId] = id;
            }
            const Vector2 p{event.tfinger.x * float(Screen::Width()),
                            (1 - event.tfinger.y) * float(Screen::Height())};
            PointerEventKind kind = event.type == SDL_FINGERDOWN ? PointerEventKind::Down
                                    : event.type == SDL_FINGERUP ? PointerEventKind::Up
                                                                 : PointerEventKind::Move;
            if (kind == PointerEventKind::Up) s->fingerIds.erase(event.tfinger.fingerId);
            s->queue.push_back(PointerEvent{kind, id, p});
            break;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat) s->queue.push_back(KeyChange{event.key.keysym.sym, true});
            break;
        case SDL_KEYUP:
            s->queue.push_back(KeyChange{event.key.keysym.sym, false});
            break;
        case SDL_TEXTINPUT:
            s->queue.push_back(TextTyped{event.text.text});
            break;
        default:
            break;
    }
}

void Input::InjectPointerDown(Vector2 position, int pointerId) {
    if (State* s = Current()) s->queue.push_back(PointerEvent{PointerEventKind::Down, pointerId, position});
}
void Input::InjectPointerMove(Vector2 position, int pointerId) {
    if (State* s = Current()) s->queue.push_back(PointerEvent{PointerEventKind::Move, pointerId, position});
}
void Input::InjectPointerUp(Vector2 position, int pointerId) {
    if (State* s = Current()) s->queue.push_back(PointerEvent{PointerEventKind::Up, pointerId, position});
}
void Input::InjectClick(Vector2 position, int pointerId) {
    InjectPointerDown(position, pointerId);
    InjectPointerUp(position, pointerId);
}
void Input::InjectKeyDown(SDL_Keycode key) {
    if (State* s = Current()) s->queue.push_back(KeyChange{key, true});
}
void Input::InjectKeyUp(SDL_Keycode key) {
    if (State* s = Current()) s->queue.push_back(KeyChange{key, false});
}
void Input::InjectText(const std::string& utf8) {
    if (State* s = Current()) s->queue.push_back(TextTyped{utf8});
}

int Input::TouchCount() {
    State* s = Current();
    return s ? int(s->touches.size()) : 0;
}
Touch Input::GetTouch(int index) {
    State* s = Current();
    if (!s || index < 0 || index >= int(s->touches.size()))
        throw std::out_of_range("Input::GetTouch: no such touch");
    return s->touches[std::size_t(index)];
}
bool Input::TouchSupported() {
    State* s = Current();
    return SDL_GetNumTouchDevices() > 0 || (s && s->touchSeen);
}
bool Input::GetMouseButtonDown(int button) {
    State* s = Current();
    return s && button >= 0 && button < 3 && s->buttonsDown[button];
}
bool Input::GetMouseButton(int button) {
    State* s = Current();
    return s && button >= 0 && button < 3 && s->buttons[button];
}
bool Input::GetMouseButtonUp(int button) {
    State* s = Current();
    return s && button >= 0 && button < 3 && s->buttonsUp[button];
}
Vector2 Input::MousePosition() {
    State* s = Current();
    return s ? s->mouse : Vector2{};
}
bool Input::GetKeyDown(SDL_Keycode key) {
    State* s = Current();
    return s && s->keysDown.count(key);
}
bool Input::GetKey(SDL_Keycode key) {
    State* s = Current();
    return s && s->held.count(key);
}
bool Input::GetKeyUp(SDL_Keycode key) {
    State* s = Current();
    return s && s->keysUp.count(key);
}
bool Input::AnyKeyDown() {
    State* s = Current();
    return s && (!s->keysDown.empty() || s->buttonsDown[0] || s->buttonsDown[1] || s->buttonsDown[2]);
}
const std::string& Input::InputString() {
    static const std::string empty;
    State* s = Current();
    return s ? s->text : empty;
}

int Input::AddPointerListener(PointerListener listener) {
    State* s = Current();
    if (!s) return 0;
    const int id = s->nextListener++;
    s->listeners[id] = std::move(listener);
    return id;
}
void Input::RemovePointerListener(int id) {
    if (State* s = Current()) s->listeners.erase(id);
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (State* s = Current()) s->multiTouchEnabled = enabled;
}

bool Input::MultiTouchEnabled() {
    State* s = Current();
    return !s || s->multiTouchEnabled;
}

}  // namespace engine
