// The input manager in a running engine: pointer events on its image reach the gestures, the
// frame tick drives the watchers, and disabling mid-press releases everything.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/core/input/MInput.h"
#include "framework/core/managers/Managers.h"
#include "support/EngineFixture.h"

using namespace engine;
using quillon::MInput;

namespace {

class MInputTest : public testing_support::EngineTest {
protected:
    // The object stays inactive until the image is set, so the manager is enabled with its image
    // already in place. The closing Step gives it one frame before the test body starts.
    MInputTest() {
        SceneObject* canvas = CreateCanvas("Canvas");
        image = CreateUIObject("InputImage", canvas, {0, 0}, {2000, 3000})->AddComponent<Image>();
        object = SceneObject::Create("MInput");
        object->SetActive(false);
        input = object->AddComponent<MInput>();
        input->SetInputImage(image);
        object->SetActive(true);
        Step();
    }

    Image* image = nullptr;
    SceneObject* object = nullptr;
    MInput* input = nullptr;
};

}  // namespace

TEST_F(MInputTest, PointerEventsOnTheImageBecomeGesturesAndRegisterTheManager) {
    EXPECT_EQ(quillon::Managers::Resolve<MInput>(), input);
    std::vector<Vector2> downs, drags;
    int taps = 0;
    // Declared after the vectors and the counter that its lambdas capture by reference, so it is
    // destroyed before them.
    CompositeDisposable subs;
    subs.Add(input->OnPointerDown.Subscribe([&](Vector2 p) { downs.push_back(p); }));
    subs.Add(input->OnDrag.Subscribe([&](Vector2 p) { drags.push_back(p); }));
    subs.Add(input->OnTap.Subscribe([&](Unit) { ++taps; }));

    Input::InjectPointerDown({300, 600});
    // Each injected event is followed by a frame before anything is checked.
    Step();
    EXPECT_TRUE(input->IsPressed.Value());
    // Moves to x = 340, 380, 420, 460 and 500, so the last drag lands where the pointer is
    // released.
    for (int i = 1; i <= 5; ++i) {
        Input::InjectPointerMove({300.0f + 40 * i, 600});
        Step();
    }
    Input::InjectPointerUp({500, 600});
    Step();
    EXPECT_EQ(downs, std::vector<Vector2>{Vector2(300, 600)});
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back(), Vector2(500, 600));
    EXPECT_FALSE(input->IsPressed.Value());
    // The 200 px of travel do not rule out a tap: the length of the press decides.
    EXPECT_EQ(taps, 1);
}

TEST_F(MInputTest, DisablingMidPressStopsTheWatchersAndTheBindings) {
    int swipes = 0;
    CompositeDisposable subs;
    subs.Add(input->OnSwipeRight.Subscribe([&](Unit) { ++swipes; }));
    // Fed directly: a slow drag, restarted every frame by the watchers while enabled.
    input->PointerDown({{0, 500}, {}});
    Step();
    for (int i = 1; i <= 60; ++i) {
        input->Drag({{2.0f * i, 500}, {2, 0}});
        Step();
    }
    // No pointer up is sent, so the press is still open when the manager goes down and comes back.
    // No new pointer down follows either, as that would start fresh watchers.
    object->SetActive(false);
    EXPECT_FALSE(quillon::Managers::Resolve<MInput>());
    object->SetActive(true);
    Step();
    // The press's watchers are gone, so the run now only grows.
    const float threshold = 0.3f * static_cast<float>(Screen::Width());
    // Counts travel from x = 120, where the slow drag stopped. With a width of 1080 the threshold
    // is 324, and the last drag is i = 223 at x = 446, 326 px along: just enough for one swipe.
    for (int i = 61; 2.0f * i - 120 < threshold + 4; ++i) {
        input->Drag({{2.0f * i, 500}, {2, 0}});
        Step();
    }
    EXPECT_EQ(swipes, 1);
}
