#pragma once
// The SDL side of input: turns the window's events into the engine's input events and key codes.
// Only the shell and this backend's tests include it; game code sees engine/input/Input.h alone.
#include <SDL_events.h>
#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace engine {

class SdlInputBackend {
public:
    // Queues the input the event carries for the next frame; other events are ignored.
    static void Feed(const SDL_Event& event);
    static KeyCode KeyCodeFromSdl(SDL_Keycode key);
};

}  // namespace engine
