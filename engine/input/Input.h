#pragma once
// Pointer, touch, wheel and key input. The window backend feeds its events and tests inject
// events; either way they are queued and applied at the start of the next frame (Phase::Input),
// in arrival order. The mouse's left button is one touch (finger 0); real fingers are touches
// 1 and up. The wheel acts where the mouse last stood.
#include <functional>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Input {
public:
    // Feeding
    static void InjectPointerDown(Vector2 position, int pointerId = 0);
    static void InjectPointerMove(Vector2 position, int pointerId = 0);
    static void InjectPointerUp(Vector2 position, int pointerId = 0);
    // Down and up at one spot, both applied in the next frame.
    static void InjectClick(Vector2 position, int pointerId = 0);
    // Wheel steps, as PointerEvent::scrollDelta.
    static void InjectWheel(Vector2 steps);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(const std::string& utf8);

    // Polling, valid for the current frame
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool TouchSupported();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // Wheel steps turned this frame.
    static Vector2 MouseScrollDelta();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // Off: while one pointer is pressed, presses of other pointers are ignored. On by default.
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
    // Text typed this frame, UTF-8.
    static const std::string& InputString();

    // Asks the platform for text entry (an on-screen keyboard or IME) while a text box is edited.
    static void StartTextInput();
    static void StopTextInput();

    // Pointer changes as they are applied, for the UI's event system. Answers an id for removal.
    using PointerListener = std::function<void(const PointerEvent&)>;
    static int AddPointerListener(PointerListener listener);
    static void RemovePointerListener(int id);
};

}  // namespace engine
