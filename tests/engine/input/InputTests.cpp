// Injected and SDL-fed input, applied at the start of the next frame.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/SdlInputBackend.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {};

// One press shows one phase per frame: Began, Moved, Stationary, then Ended.
TEST_F(InputTest, MouseIsOneTouchWithPhasesAcrossFrames) {
    Input::InjectPointerDown({10, 20});
    EXPECT_EQ(Input::TouchCount(), 0);  // nothing before the frame applies it
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectPointerMove({15, 25});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the last frame's position: (15, 25) minus (10, 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 5));
    // The down flag holds only for the frame of the press, while the touch itself goes on.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A frame without a move event turns the phase to Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectPointerUp({15, 25});
    Step();
    // An ended touch is still listed for the frame in which it ends, so that its end can be read.
    // It is gone one step later, and index 0 is then out of range.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, SdlEventsFlipToYUpAndFingersGetTheirOwnIds) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 0;
    SdlInputBackend::Feed(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    // Both events are fed before the listener is added. They wait for the next step, so the
    // listener still hears them.
    SdlInputBackend::Feed(f);
    std::vector<PointerEvent> seen;
    int id = Input::AddPointerListener([&](const PointerEvent& p) { seen.push_back(p); });
    Step();
    ASSERT_EQ(seen.size(), 2u);
    // SDL counts y down from the top, the engine up from the bottom, so y 0 becomes 1280 on this
    // 720 by 1280 screen.
    EXPECT_EQ(seen[0].position, Vector2(100, 1280));
    // The finger gets a small pointer id of the engine's own; SDL's 77 is not passed on.
    EXPECT_EQ(seen[1].pointerId, 1);
    // SDL gives fingers as fractions of the window: 0.5 * 720 = 360, and (1 - 0.25) * 1280 = 960.
    EXPECT_EQ(seen[1].position, Vector2(360, 960));
    EXPECT_TRUE(Input::TouchSupported());
    Input::RemovePointerListener(id);
    f.type = SDL_FINGERUP;
    SdlInputBackend::Feed(f);
    Step();
    // The finger's release is still applied, but the removed listener no longer hears it, so the
    // count stays at 2.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(InputTest, KeysDownHeldUpAndTypedText) {
    Input::InjectKeyDown(KeyCode::Escape);
    // A character of several UTF-8 bytes must come through whole.
    Input::InjectText("钱");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_EQ(Input::InputString(), "钱");
    Input::InjectKeyDown(KeyCode::Escape);  // a repeat while held is no new press
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Typed text lasts one frame and is emptied by the next step, even though the key is still
    // held.
    EXPECT_EQ(Input::InputString(), "");
    Input::InjectKeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, SdlKeyCodesMapToTheEngines) {
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_m, KeyCode::M},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_MINUS, KeyCode::Minus},
        {SDLK_SLASH, KeyCode::Slash},
        // Keys the engine does not name.
        {SDLK_CAPSLOCK, KeyCode::None},
        {SDLK_F13, KeyCode::None},
        {SDLK_UNKNOWN, KeyCode::None},
    };
    // The SDL key name in the message tells which row failed, as the loop reports the same source
    // line for each.
    for (const auto& [sdl, ours] : table)
        EXPECT_EQ(SdlInputBackend::KeyCodeFromSdl(sdl), ours) << SDL_GetKeyName(sdl);
}

TEST_F(InputTest, SdlKeyEventsArriveAsEngineKeysWithoutRepeatsOrUnnamedKeys) {
    // Builds a keyboard event with just the key code, type and repeat flag set, and feeds it as
    // the SDL event loop would.
    auto key = [](Uint32 type, SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        SdlInputBackend::Feed(e);
    };
    // Caps Lock maps to KeyCode::None, and such a key must not count as "any key" either.
    key(SDL_KEYDOWN, SDLK_CAPSLOCK);
    Step();
    EXPECT_FALSE(Input::AnyKeyDown());
    key(SDL_KEYDOWN, SDLK_SPACE);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // All three events fall into one frame. The release must win: if the last repeat counted as a
    // press, Space would stay held with no further release to end it.
    key(SDL_KEYDOWN, SDLK_SPACE, true);
    key(SDL_KEYUP, SDLK_SPACE);
    key(SDL_KEYDOWN, SDLK_SPACE, true);  // a repeat after the release is no press
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputTest, SdlWheelStepsAreTheWheelsAtTheMousePosition) {
    // Fills the precise fields, which carry fractions of a step. The default which of 0 stands for
    // a real mouse, as opposed to SDL_TOUCH_MOUSEID.
    auto wheel = [](float x, float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseX = x;
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        e.wheel.which = which;
        SdlInputBackend::Feed(e);
    };
    // The wheel events below set no position, so they take the one from this move, which is
    // applied before them in the same step.
    Input::InjectPointerMove({30, 40});
    std::vector<PointerEvent> seen;
    int id = Input::AddPointerListener([&](const PointerEvent& p) { seen.push_back(p); });
    wheel(0, -1.5f, SDL_MOUSEWHEEL_NORMAL);
    wheel(0.5f, 1, SDL_MOUSEWHEEL_FLIPPED);                 // natural scrolling: the steps turn round
    wheel(0, 3, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);  // one made from a touch is dropped
    Step();
    // The frame's turns add up: (0, -1.5) plus the flipped (-0.5, -1) gives (-0.5, -2.5). The
    // touch-made 3 is left out.
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(-0.5f, -2.5f));
    ASSERT_EQ(seen.size(), 3u);  // the move, then the two wheel turns
    EXPECT_EQ(seen[1].kind, PointerEventKind::Scroll);
    EXPECT_EQ(seen[1].position, Vector2(30, 40));
    EXPECT_EQ(seen[2].scrollDelta, Vector2(-0.5f, -1));
    Input::RemovePointerListener(id);
}

}  // namespace
