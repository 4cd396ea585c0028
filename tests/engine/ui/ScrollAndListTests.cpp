// Scrolling by drag within the content's edges, inertia, and the virtualised list's pooled
// items: only the indices in sight have objects, each filled once when it comes into sight.
#include <gtest/gtest.h>

#include <functional>

#include "UIFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/VirtualList.h"

using namespace engine;

namespace ui_test {
namespace {

class ScrollTest : public UITest {
protected:
    // A 400 x 500 viewport centred on the screen: its top edge is at y 890.
    // Its left edge is at x 160.
    void Build(
        int count, VirtualList::Direction direction = VirtualList::Direction::Vertical, int crossCount = 1,
        std::function<float(int)> size = [](int index) { return index % 2 ? 150.0f : 90.0f; }) {
        SceneObject* view = Panel("view", canvas, {360, 640}, {400, 500});
        AddImage(view, Color(0.1f, 0.1f, 0.1f));
        scroll = view->AddComponent<ScrollView>();
        SceneObject* content = CreateUIObject("content", view);
        scroll->SetContent(&RectTransform::Of(*content));
        list = view->AddComponent<VirtualList>();
        list->SetSpacing(10);
        list->SetDirection(direction);
        list->SetCrossCount(crossCount);
        list->Setup(
            scroll,
            [this](SceneObject* parent) {
                ++made;
                SceneObject* item = CreateUIObject("item", parent);
                AddImage(item, Color(0.8f, 0.8f, 0.8f));
                return item;
            },
            std::move(size),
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

    // An item's rect in the viewport, from its upper-left corner, y down.
    Rect InView(SceneObject* item) const {
        const auto c = RectTransform::Of(*item).GetWorldCorners();
        return {c[1].x - 160, 890 - c[1].y, c[3].x - c[1].x, c[1].y - c[3].y};
    }
    static void ExpectRect(Rect got, Rect want, const std::string& label) {
        EXPECT_NEAR(got.x, want.x, 1e-2) << label;
        EXPECT_NEAR(got.y, want.y, 1e-2) << label;
        EXPECT_NEAR(got.width, want.width, 1e-2) << label;
        EXPECT_NEAR(got.height, want.height, 1e-2) << label;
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

TEST_F(ScrollTest, AHorizontalListRecyclesItsItemsFromTheLeft) {
    Build(1000, VirtualList::Direction::Horizontal);
    EXPECT_TRUE(scroll->Horizontal());
    EXPECT_FALSE(scroll->Vertical());
    // Widths 90, 150, 90, ... with 10 between: 0..90, 100..250, 260..350, 360..510 reach the 400 wide view.
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2, 3}));
    ExpectRect(InView(list->ItemAt(1)), {100, 0, 150, 500}, "item 1 spans the view's height");
    EXPECT_NEAR(scroll->Content()->Size().x, 500 * 90 + 500 * 150 + 999 * 10, 1e-2);
    filled.clear();
    list->ScrollToIndex(500);
    Step();
    auto shown = list->VisibleIndices();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 500);
    ExpectRect(InView(list->ItemAt(500)), {0, 0, 90, 500}, "the scrolled-to item stands at the left edge");
    EXPECT_LE(made, 5);  // the pool is reused, not grown per index
    for (int i : shown) EXPECT_NE(std::find(filled.begin(), filled.end(), i), filled.end());
    // A finger moving left pulls the later items in.
    scroll->SetInertia(false);
    Drag({500, 640}, {300, 640});
    EXPECT_NEAR(list->OffsetOf(500) + 200, -scroll->Content()->AnchoredPosition().x, 1e-2);
    EXPECT_EQ(list->VisibleIndices().front(), 501);
    EXPECT_LE(made, 5);
}

TEST_F(ScrollTest, AGridListFillsRowsAndRecyclesWholeRows) {
    // Three items a row, rows 100 tall: (400 - 2 * 10) / 3 wide each.
    Build(100, VirtualList::Direction::Vertical, 3, [](int) { return 100.0f; });
    const float wide = (400 - 20) / 3.0f;
    // Row tops 0, 110, 220, 330, 440 are within the 500 tall view: five rows.
    auto shown = list->VisibleIndices();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 14);
    ExpectRect(InView(list->ItemAt(4)), {wide + 10, 110, wide, 100}, "item 4: second row, middle");
    ExpectRect(InView(list->ItemAt(5)), {2 * (wide + 10), 110, wide, 100}, "item 5: second row, right");
    EXPECT_FLOAT_EQ(list->OffsetOf(5), 110);
    EXPECT_NEAR(scroll->Content()->Size().y, 34 * 100 + 33 * 10, 1e-2);
    list->ScrollToIndex(50);  // in row 16
    Step();
    shown = list->VisibleIndices();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 48);  // the whole row comes in
    ExpectRect(InView(list->ItemAt(50)), {2 * (wide + 10), 0, wide, 100}, "item 50 at the top, right");
    EXPECT_LE(made, 18);
    // The last row holds one item; the list ends with it.
    scroll->SetNormalizedPosition({0, 0});
    Step();
    EXPECT_EQ(list->VisibleIndices().back(), 99);
    ExpectRect(InView(list->ItemAt(99)), {0, 500 - 100, wide, 100}, "the lone last item");
    EXPECT_LE(made, 18);
}

TEST_F(ScrollTest, AHorizontalGridFillsColumnsFromTheTop) {
    // Two items a column, columns 120 wide: (500 - 10) / 2 tall each.
    Build(9, VirtualList::Direction::Horizontal, 2, [](int) { return 120.0f; });
    const float tall = (500 - 10) / 2.0f;
    // Column lefts 0, 130, 260, 390 are within the 400 wide view.
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    ExpectRect(InView(list->ItemAt(3)), {130, tall + 10, 120, tall}, "item 3: second column, bottom");
    EXPECT_NEAR(scroll->Content()->Size().x, 5 * 120 + 4 * 10, 1e-2);
    scroll->SetNormalizedPosition({1, 0});
    Step();
    EXPECT_EQ(list->VisibleIndices().back(), 8);
    ExpectRect(InView(list->ItemAt(8)), {400 - 120, 0, 120, tall},
               "the lone last item at the right edge, top");
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointerWithinItsEdges) {
    Build(200);
    scroll->SetScrollSensitivity(50);
    Input::InjectPointerMove({360, 640});  // over the view
    Input::InjectWheel({0, -1});           // towards the user: further down the list
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -1));
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 50, 1e-3);
    Input::InjectWheel({0, -2.5f});  // a precise wheel turns part-steps
    Step();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 175, 1e-3);
    EXPECT_EQ(list->VisibleIndices().front(), 1);  // the items follow the wheel
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2());  // one frame's steps only
    Input::InjectWheel({0, 10});                      // back up past the top: held at the edge
    Step();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0, 1e-3);
    // Away from the view the wheel moves nothing.
    Input::InjectPointerMove({20, 20});
    Input::InjectWheel({0, -1});
    Step();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollTest, OnASidewaysViewTheWheelScrollsSidewaysAndATiltToo) {
    Build(50, VirtualList::Direction::Horizontal);
    scroll->SetScrollSensitivity(40);
    Input::InjectPointerMove({360, 640});
    Input::InjectWheel({0, -1});  // towards the user: further right
    Step();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().x, -40, 1e-3);
    Input::InjectWheel({2, 0});  // tilted right
    Step();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().x, -120, 1e-3);
    Input::InjectWheel({0, 1});
    Step();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().x, -80, 1e-3);
}

TEST_F(UITest, AFittedShopListInAScrollViewGrowsWithItsRowsAndScrollsToItsEnd) {
    SceneObject* view = Panel("view", canvas, {360, 640}, {400, 500});
    AddImage(view);
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->SetInertia(false);
    SceneObject* content = CreateUIObject("content", view);
    auto& rect = RectTransform::Of(*content);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    scroll->SetContent(&rect);
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 10; ++i) {
        SceneObject* row = CreateUIObject("row" + std::to_string(i), content);
        AddImage(row);
        row->AddComponent<LayoutElement>()->SetPreferredHeight(100);
    }
    Step();
    EXPECT_NEAR(rect.Size().y, 10 * 100 + 9 * 10, 1e-2);
    EXPECT_NEAR(RectTransform::Of(*content->Child(9)).Size().x, 400, 1e-2);
    Input::InjectPointerMove({360, 640});
    for (int i = 0; i < 20; ++i) Input::InjectWheel({0, -1});  // far past the end
    Step();
    EXPECT_NEAR(rect.AnchoredPosition().y, 1090 - 500, 1e-2);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
    // The last row now stands at the bottom of the view.
    EXPECT_NEAR(RectTransform::Of(*content->Child(9)).GetWorldCorners()[0].y, 390, 1e-2);
}

}  // namespace
}  // namespace ui_test
