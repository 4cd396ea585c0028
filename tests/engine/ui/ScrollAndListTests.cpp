// Scrolling by drag within the content's edges, inertia, and the virtualised list's pooled
// items: only the indices in sight have objects, each filled once when it comes into sight.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/VirtualList.h"

using namespace engine;

namespace ui_test {
namespace {

class ScrollTest : public UITest {
protected:
    // A 400 x 500 viewport centred on the screen: its top edge is at y 890.
    void Build(int count) {
        SceneObject* view = Panel("view", canvas, {360, 640}, {400, 500});
        AddImage(view, Color(0.1f, 0.1f, 0.1f));
        scroll = view->AddComponent<ScrollView>();
        SceneObject* content = CreateUIObject("content", view);
        scroll->SetContent(&RectTransform::Of(*content));
        list = view->AddComponent<VirtualList>();
        list->SetSpacing(10);
        list->Setup(
            scroll,
            [this](SceneObject* parent) {
                ++made;
                SceneObject* item = CreateUIObject("item", parent);
                AddImage(item, Color(0.8f, 0.8f, 0.8f));
                return item;
            },
            [](int index) { return index % 2 ? 150.0f : 90.0f; },
            [this](int index, SceneObject* item) {
                filled.push_back(index);
                item->SetName("item" + std::to_string(index));
            });
        list->SetCount(count);
        Step();
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Input::InjectPointerDown(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(Vector2::Lerp(from, to, float(i) / float(steps)));
            Step();
        }
        Input::InjectPointerUp(to);
        Step();
    }

    ScrollView* scroll = nullptr;
    VirtualList* list = nullptr;
    int made = 0;
    std::vector<int> filled;
};

TEST_F(ScrollTest, OnlyTheIndicesInSightHaveObjects) {
    Build(1000);
    // Heights 90, 150, 90, ... with 10 between: 0..90, 100..250, 260..350, 360..510 reach the 500 tall view.
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(made, 4);
    EXPECT_FLOAT_EQ(list->OffsetOf(2), 260);
    EXPECT_FLOAT_EQ(RectTransform::Of(*scroll->Content()->GetSceneObject().Parent()).Size().y, 500);
    EXPECT_NEAR(scroll->Content()->Size().y, 500 * 90 + 500 * 150 + 999 * 10, 1e-2);
    filled.clear();
    list->ScrollToIndex(500);
    Step();
    auto shown = list->VisibleIndices();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 500);
    EXPECT_LE(made, 6);  // the pool is reused, not grown per index
    for (int i : shown) EXPECT_NE(std::find(filled.begin(), filled.end(), i), filled.end());
    // The item of an index stands where the list says.
    SceneObject* item = list->ItemAt(500);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(RectTransform::Of(*item).GetWorldCorners()[1].y, 890, 1e-2);
}

TEST_F(ScrollTest, DraggingScrollsWithinTheEdgesAndUpdateIndexRefillsOne) {
    Build(20);
    scroll->SetInertia(false);
    Drag({360, 440}, {360, 640});  // the finger pushes the content up 200: the list scrolls on
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 200, 1e-3);
    Drag({360, 800}, {360, 400});  // pulled down past the top: clamped
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
    scroll->SetNormalizedPosition({0, 0});
    Step();
    const float end = scroll->Content()->Size().y - 500;
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, end, 1e-2);
    EXPECT_EQ(list->VisibleIndices().back(), 19);
    filled.clear();
    list->UpdateIndex(19);
    list->UpdateIndex(0);  // not in sight: nothing to fill
    EXPECT_EQ(filled, (std::vector<int>{19}));
    list->SetCount(3);  // shrinking brings the content back within its edges
    Step();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0, 1e-3);
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ScrollTest, InertiaCarriesOnAfterTheReleaseAndSlowsDown) {
    Build(200);
    Drag({360, 400}, {360, 700}, 3);
    const float released = scroll->Content()->AnchoredPosition().y;
    ASSERT_GT(scroll->Velocity().y, 0);
    Step(10);
    const float later = scroll->Content()->AnchoredPosition().y;
    EXPECT_GT(later, released);
    Step(600);
    EXPECT_EQ(scroll->Velocity(), Vector2());
}

}  // namespace
}  // namespace ui_test
