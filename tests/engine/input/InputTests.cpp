// Injected and SDL-fed input, applied at the start of the next frame.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/SdlInputBackend.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {};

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
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 5));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectPointerUp({15, 25});
    Step();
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
    SdlInputBackend::Feed(f);
    std::vector<PointerEvent> seen;
    int id = Input::AddPointerListener([&](const PointerEvent& p) { seen.push_back(p); });
    Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].position, Vector2(100, 1280));
    EXPECT_EQ(seen[1].pointerId, 1);
    EXPECT_EQ(seen[1].position, Vector2(360, 960));
    EXPECT_TRUE(Input::TouchSupported());
    Input::RemovePointerListener(id);
    f.type = SDL_FINGERUP;
    SdlInputBackend::Feed(f);
    Step();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(InputTest, KeysDownHeldUpAndTypedText) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectText("钱");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_EQ(Input::InputString(), "钱");
    Input::InjectKeyDown(KeyCode::Escape);  // a repeat while held is no new press
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "");
    Input::InjectKeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
