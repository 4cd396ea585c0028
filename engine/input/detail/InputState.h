#pragma once
// Input's per-engine state: the queue of events waiting for the next frame and what the current
// frame sees. Private to engine/input: Input.cpp applies it, the window backend fills its queue.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine::input_detail {

struct KeyChange {
    KeyCode key = KeyCode::None;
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

struct InputState {
    InputState();
    void Apply();
    void ApplyOne(const KeyChange& k);
    void ApplyOne(const MouseButtonChange& m);
    void ApplyOne(const TextTyped& t);
    void ApplyOne(PointerEvent e);
    void Notify(const PointerEvent& e);

    Engine::HookHandle hook;
    std::vector<QueuedEvent> queue;
    std::vector<Touch> touches;
    std::set<KeyCode> held, keysDown, keysUp;
    bool buttons[3] = {}, buttonsDown[3] = {}, buttonsUp[3] = {};
    Vector2 mouse{};
    Vector2 scroll{};
    bool multiTouchEnabled = true;
    std::string text;
    std::map<int, Input::PointerListener> listeners;
    int nextListener = 1;
    // The backend's finger ids and the touch ids they were given.
    std::map<std::int64_t, int> fingerIds;
    bool touchSeen = false;
};

// The current engine's input state; null when no engine runs.
InputState* CurrentInput();

}  // namespace engine::input_detail
