// With multi-touch off, a second finger is ignored while the first is down.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using MultiTouchTest = testing_support::EngineTest;

// Multi-touch is on at the start, so the first half shows that both pointers count before the
// setting is changed.
TEST_F(MultiTouchTest, SecondPointerIsIgnoredOnlyWhileMultiTouchIsOff) {
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    engine::Input::InjectPointerDown({10, 10}, 1);
    engine::Input::InjectPointerDown({50, 50}, 2);
    Step();
    EXPECT_EQ(engine::Input::TouchCount(), 2);
    engine::Input::InjectPointerUp({10, 10}, 1);
    engine::Input::InjectPointerUp({50, 50}, 2);
    // Two steps are needed: ended touches are still listed after the first and gone after the
    // second.
    Step(2);

    engine::Input::SetMultiTouchEnabled(false);
    engine::Input::InjectPointerDown({10, 10}, 1);
    engine::Input::InjectPointerDown({50, 50}, 2);
    Step();
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 1);
    engine::Input::InjectPointerUp({10, 10}, 1);
    Step(2);
    // Pointer 2's earlier press was dropped, not put off, so it takes a new press to become a
    // touch.
    engine::Input::InjectPointerDown({50, 50}, 2);
    Step();
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 2);
}

}  // namespace
