// Throttled and first-click streams of a button, timed on the manual clock.
#include "framework/core/extensions/IObservableExtension.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace {

using quillon::IObservableExtension;

// Checks the click streams built on a button: how many presses get through, and when the button's
// listener is removed. Tests press the button directly and move the manual clock with Step, so the
// windows are exact and no test waits. A subscription attaches to the button's click event, and
// ListenerCount shows whether it has let go.
class ClickStreamTest : public testing_support::EngineTest {
protected:
    ClickStreamTest() {
        button = engine::SceneObject::Create("button")->AddComponent<engine::Button>();
        Step();
    }
    engine::Button* button;
};

TEST_F(ClickStreamTest, AThrottledClickDropsWhatFollowsAPassedClickInRealTime) {
    int passed = 0;
    auto sub = IObservableExtension::OnThrottledClickAsObservable(*button, 0.5f).Subscribe([&] { ++passed; });
    // A click every 0.2 s: the window runs from the last click that passed, not the last click.
    const int expected[] = {1, 1, 1, 2, 2, 2, 3};
    for (int i = 0; i < 7; ++i) {
        button->Press();
        EXPECT_EQ(passed, expected[i]) << "click " << i;
        Step(2, 0.1);
    }

    engine::Time::SetTimeScale(0);  // a paused game still takes clicks
    // Brings real time to 0.8 s after the last passed click, while scaled time stands at only 0.2
    // s, which would still block the press.
    Step(6, 0.1);
    button->Press();
    EXPECT_EQ(passed, 4);

    sub->Dispose();
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    // Waits well past the window, so the unchanged count is due to the disposal and not to
    // throttling.
    Step(10, 0.1);
    button->Press();
    EXPECT_EQ(passed, 4);
}

TEST_F(ClickStreamTest, EachSubscriptionThrottlesOnItsOwn) {
    int first = 0, second = 0;
    auto observable = IObservableExtension::OnThrottledClickAsObservable(*button, 1.0f);
    auto a = observable.Subscribe([&] { ++first; });
    button->Press();
    // At 0.3 s the first subscription is still inside its 1 s window, while the second has not
    // passed a click yet, so the same press reaches only the second.
    Step(3, 0.1);
    auto b = observable.Subscribe([&] { ++second; });
    button->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ClickStreamTest, TheFirstClickCompletesTheStreamAndLetsGoOfTheButton) {
    int clicks = 0;
    bool completed = false;
    auto sub = IObservableExtension::OnFirstClickAsObservable(*button).Subscribe([&] { ++clicks; },
                                                                                 [&] { completed = true; });
    button->Press();
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(completed);
    // The listener is gone though nobody called Dispose: completion alone detached it.
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

TEST_F(ClickStreamTest, AGoneButtonIsNeverTouched) {
    auto observable = IObservableExtension::OnThrottledClickAsObservable(*button, 0.5f);
    auto sub = observable.Subscribe([] {});
    // From here the button pointer dangles. Disposing the old subscription and making a new one
    // from the same observable must both work without it.
    engine::SceneObject::DestroyImmediate(&button->GetSceneObject());
    sub->Dispose();
    int clicks = 0;
    observable.Subscribe([&] { ++clicks; })->Dispose();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
