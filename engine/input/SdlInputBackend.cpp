/*
 * Translates SDL events into records on the current engine's input queue; nothing takes effect
 * until that queue is applied at the next input phase. Mouse and finger positions are converted to
 * the engine's y-up pixels on the way, and fingers get small touch ids that last from press to
 * lift. The platform calls that Input relies on for touch detection and text entry are answered
 * here as well.
 */
#include "engine/input/SdlInputBackend.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "engine/input/detail/InputBackend.h"
#include "engine/input/detail/InputState.h"
#include "engine/render/Screen.h"

namespace engine {

using input_detail::InputState;
using input_detail::KeyChange;
using input_detail::MouseButtonChange;
using input_detail::TextTyped;

namespace {
// SDL's window space is y-down from the top-left corner; ours is y-up from the lower-left.
Vector2 FromWindow(float x, float y) {
    // With a screen height of 600, a window y of 0 becomes 600 and a y of 450 becomes 150.
    return {x, float(Screen::Height()) - y};
}

// Maps SDL's finger id to a touch id, which is kept in the input state between events, and queues
// the change.
void FeedFinger(InputState& s, const SDL_TouchFingerEvent& finger, Uint32 type) {
    s.touchSeen = true;
    int id;
    if (auto it = s.fingerIds.find(finger.fingerId); it != s.fingerIds.end()) {
        id = it->second;
    } else {
        // A move or lift of a finger whose press was not seen has no touch to belong to, so it is
        // ignored.
        if (type != SDL_FINGERDOWN) return;
        // Picks the lowest free id from 1 up, since 0 is the mouse. With 1 and 2 down, lifting 1
        // lets the next finger take 1 while the other keeps 2.
        id = 1;
        auto taken = [&s](int candidate) {
            for (auto& [sdlFinger, used] : s.fingerIds)
                if (used == candidate) return true;
            return false;
        };
        while (taken(id)) ++id;
        s.fingerIds[finger.fingerId] = id;
    }
    // SDL reports fingers as fractions of the window, from the top-left: (0.25, 0.25) on an 800 by
    // 600 screen becomes (200, 450).
    const Vector2 p{finger.x * float(Screen::Width()), (1 - finger.y) * float(Screen::Height())};
    const PointerEventKind kind = type == SDL_FINGERDOWN ? PointerEventKind::Down
                                  : type == SDL_FINGERUP ? PointerEventKind::Up
                                                         : PointerEventKind::Move;
    // The id is freed at once, though the queued event still carries it. A new press may reuse it
    // in the same frame, because ended touches are not matched when the queue is applied.
    if (kind == PointerEventKind::Up) s.fingerIds.erase(finger.fingerId);
    s.queue.push_back(PointerEvent{kind, id, p});
}
}  // namespace

void SdlInputBackend::Feed(const SDL_Event& event) {
    InputState* s = input_detail::CurrentInput();
    // Events that arrive before an engine is current are discarded, not saved for later.
    if (!s) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = FromWindow(float(event.button.x), float(event.button.y));
            // The left button travels as a pointer event, so it becomes a touch and reaches
            // listeners. Other buttons change only button state and the mouse position.
            if (event.button.button == SDL_BUTTON_LEFT) {
                s->queue.push_back(PointerEvent{down ? PointerEventKind::Down : PointerEventKind::Up, 0, p});
            } else {
                const int button = event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                s->queue.push_back(MouseButtonChange{button, down, p});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL can synthesize mouse motion from touches; letting it through would move pointer
            // 0 along with the finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            s->queue.push_back(PointerEvent{PointerEventKind::Move, 0,
                                            FromWindow(float(event.motion.x), float(event.motion.y))});
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // The precise values keep the fractional steps of smooth wheels and touchpads.
            Vector2 steps{event.wheel.preciseX, event.wheel.preciseY};
            // SDL reports flipped values under natural scrolling; negating them restores one
            // meaning for the sign.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            // An event without movement would only wake the listeners for nothing.
            if (steps == Vector2{}) return;
            s->queue.push_back(PointerEvent{PointerEventKind::Scroll, 0, {}, steps});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(*s, event.tfinger, event.type);
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped here, so holding a key is one press; repeated characters
            // still arrive through the text events.
            if (!event.key.repeat) s->queue.push_back(KeyChange{KeyCodeFromSdl(event.key.keysym.sym), true});
            break;
        case SDL_KEYUP:
            s->queue.push_back(KeyChange{KeyCodeFromSdl(event.key.keysym.sym), false});
            break;
        case SDL_TEXTINPUT:
            // The text is copied into the record, because the event's own buffer need not last
            // until the queue is applied.
            s->queue.push_back(TextTyped{event.text.text});
            break;
        default:
            break;
    }
}

KeyCode SdlInputBackend::KeyCodeFromSdl(SDL_Keycode key) {
    // The three range mappings rely on KeyCode listing its letters, digits and function keys
    // consecutively in SDL's order; C, for instance, is A plus 2. Reordering those enumerators
    // would silently remap keys.
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        default:
            // Unmapped keys are still queued, and then ignored when applied.
            return KeyCode::None;
    }
}

namespace input_backend {

bool TouchDevicePresent() {
    // Asks SDL afresh on each call, so a device connected later can be noticed.
    return SDL_GetNumTouchDevices() > 0;
}
void StartTextInput() {
    SDL_StartTextInput();
}
void StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace input_backend

}  // namespace engine
