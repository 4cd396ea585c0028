// The paged scroll view: where a drag's release snaps the row (short drags back, long ones
// several items, never past either end), steps that pin the ends to exactly 0 and 1, one glide
// at a time, a change event on every move, drags measured in canvas units, and a content
// without length that is refused instead of divided by.
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace ui_test {
namespace {

// 27 cells of 400 with gaps of 40 and margins of 20: one item is 1/26 of the travel.
constexpr int kCell = 400, kGap = 40, kMargin = 20, kItems = 27;
constexpr float kContentWidth = kItems * kCell + (kItems - 1) * kGap + 2 * kMargin;

class PagedTest : public UITest {
protected:
    PagedScrollView* Build(float contentWidth = kContentWidth) {
        SceneObject* view = CreateUIObject("view", canvas, {0, 0}, {kCell + 2 * kMargin, 500});
        AddImage(view, Color(0.1f, 0.1f, 0.1f));
        scroll = view->AddComponent<ScrollView>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        SceneObject* content = CreateUIObject("content", view, {0, 0}, {contentWidth, 500});
        auto& rect = RectTransform::Of(*content);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        scroll->SetContent(&rect);
        pager = view->AddComponent<PagedScrollView>();
        pager->OnIndexChanged().AddListener([this](int index) { moves.push_back(index); });
        return pager;
    }
    void Settle() { Step(45); }  // past the half-second glide
    // The drag begins once the finger has moved 10 pixels: the distance counts from there.
    void Drag(float fromX, float toX, float y = 640) {
        const float dir = toX > fromX ? 1.0f : -1.0f;
        Input::InjectPointerDown({fromX, y});
        Step();
        Input::InjectPointerMove({fromX + 10 * dir, y});
        Step();
        for (int i = 1; i <= 4; ++i) {
            Input::InjectPointerMove({fromX + 10 * dir + (toX - fromX - 10 * dir) * float(i) / 4, y});
            Step();
        }
        Input::InjectPointerUp({toX, y});
        Step();
    }
    float Position() const { return scroll->NormalizedPosition().x; }

    ScrollView* scroll = nullptr;
    PagedScrollView* pager = nullptr;
    std::vector<int> moves;
};

TEST_F(PagedTest, TheGeometryFollowsTheLayoutAndTheContent) {
    ASSERT_TRUE(Build()->Configure({kCell, kGap, kMargin, kItems}));
    EXPECT_FLOAT_EQ(pager->ContentLength(), 26 * 440);
    EXPECT_FLOAT_EQ(pager->FirstItemLength(), 220);
    EXPECT_FLOAT_EQ(pager->OneItemLength(), 440);
    EXPECT_FLOAT_EQ(pager->OneItemProportion(), 1.0f / 26);
    EXPECT_FLOAT_EQ(pager->LowerLimit(), 220.0f / (26 * 440));
    EXPECT_FLOAT_EQ(pager->UpperLimit(), 1 - 220.0f / (26 * 440));
    EXPECT_EQ(pager->CurrentIndex(), 1);
}

struct DragCase {
    const char* name;
    int start;
    float fromX, toX;  // screen pixels; the release counts the distance twice
    int expected;
};

TEST_F(PagedTest, AReleaseSnapsToWholeItemsWithinTheRow) {
    const DragCase cases[] = {
        {"a short drag snaps back", 3, 400, 300, 3},               // (390 - 300) x 2 = 180 <= 220
        {"just past half a cell turns one page", 3, 400, 278, 4},  // 224
        {"towards earlier items", 3, 300, 422, 2},
        {"a long drag moves several", 3, 575, 5, 6},  // 1120: 1 + (1120 - 220) / 440
        {"a long drag back moves several", 6, 145, 715, 3},
        {"never past the last item", 26, 575, 5, 27},
        {"never before the first item", 2, 145, 715, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build()->Configure({kCell, kGap, kMargin, kItems});
        pager->MoveTo(c.start);
        Settle();
        Drag(c.fromX, c.toX);
        EXPECT_EQ(pager->CurrentIndex(), c.expected);
        Settle();
        const float want = c.expected == 1 ? 0 : c.expected == kItems ? 1 : float(c.expected - 1) / 26;
        EXPECT_FLOAT_EQ(pager->TargetPosition(), want);
        EXPECT_NEAR(Position(), want, 1e-4);
        SceneObject::Destroy(&scroll->GetSceneObject());
        Step();
    }
}

TEST_F(PagedTest, DragsPastEitherEndChangeNothingAndStartNoGlide) {
    Build()->Configure({kCell, kGap, kMargin, kItems});
    moves.clear();
    Drag(145, 715);  // towards earlier items at the first
    EXPECT_EQ(pager->CurrentIndex(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    pager->MoveTo(kItems);
    Settle();
    moves.clear();
    Drag(575, 5);  // towards later items at the last
    EXPECT_EQ(pager->CurrentIndex(), kItems);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(moves.empty());
}

TEST_F(PagedTest, StepsPinTheEndsRaiseOneEventEachAndKeepOneGlide) {
    Build()->Configure({kCell, kGap, kMargin, kItems});
    moves.clear();
    pager->MoveTo(5);
    EXPECT_EQ(moves, (std::vector<int>{2, 3, 4, 5}));
    Step();
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // each step replaced the glide before it
    Step(15);                             // halfway through a quintic ease-out, 1 - 0.5^5 of the way is done
    EXPECT_NEAR(Position(), 4.0f / 26 * (1 - 1.0f / 32), 2e-3);
    pager->MoveTo(1);
    EXPECT_FLOAT_EQ(pager->TargetPosition(), 0);
    EXPECT_FALSE(pager->Step(false));
    pager->MoveTo(kItems);
    EXPECT_FLOAT_EQ(pager->TargetPosition(), 1);
    EXPECT_FALSE(pager->Step(true));
    Settle();
    EXPECT_FLOAT_EQ(Position(), 1);
    // Derived from the index, not summed: 26 steps back land on exactly 0 with no drift left.
    pager->MoveTo(2);
    EXPECT_FLOAT_EQ(pager->TargetPosition(), 1.0f / 26);
}

TEST_F(PagedTest, DragsAreMeasuredInCanvasUnitsNotScreenPixels) {
    Screen::SetSize(1440, 2560);  // the canvas is drawn twice as large
    Build();
    Step();
    pager->Configure({kCell, kGap, kMargin, kItems});
    // 190 screen pixels are 95 canvas units, doubled 190 <= 220: back onto the item (counted
    // in pixels it would have turned the page); 240 pixels are 120 units, doubled 240: one page.
    Drag(1000, 800, 1280);
    EXPECT_EQ(pager->CurrentIndex(), 1);
    Drag(1000, 750, 1280);
    EXPECT_EQ(pager->CurrentIndex(), 2);
}

TEST_F(PagedTest, AContentWithoutLengthIsRefusedAndTheRowStaysAtItsStart) {
    LogCapture log;
    Build(400);  // no wider than one cell and its margins
    EXPECT_FALSE(pager->Configure({kCell, kGap, kMargin, kItems}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no length to page through"));
    pager->MoveTo(4);
    EXPECT_EQ(pager->CurrentIndex(), 4);
    EXPECT_FLOAT_EQ(pager->TargetPosition(), 0);
    Drag(575, 5);
    Settle();
    EXPECT_FLOAT_EQ(pager->TargetPosition(), 0);
}

}  // namespace
}  // namespace ui_test
