// Layout groups and the content size fitter: where each child lands and how large it is, for
// the settings a game screen's lists and rows use, and when the layout pass runs again.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UIFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace ui_test {
namespace {

// A child's rect measured from its group's upper-left corner, y down.
struct Box {
    float left, top, width, height;
};

// What a child asks for; negative leaves it unset.
struct Ask {
    // Designated initialisers let a case name just the sizes it sets, in this declared order; the
    // rest stay at -1.
    float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
};

// A child gets a LayoutElement when `ask` or `ignore` is set, so a plain spec tests the object's
// own size. Cases whose group controls an axis start their children at 1 on it, so a correct box
// can't come from the starting size.
struct ChildSpec {
    Vector2 size;
    std::optional<Ask> ask = std::nullopt;
    bool inactive = false;
    bool ignore = false;
};

// Shared helpers: build a group, fill it, and read boxes back in the group's own top-down
// coordinates. They don't run the layout; a test must call Step or RebuildNow between building and
// checking.
class LayoutTest : public UITest {
protected:
    SceneObject* Group(Vector2 size) { return Panel("group", canvas, {360, 640}, size); }

    // Creates the children in spec order and returns them all, inactive and ignored ones too, so
    // that index i in the result matches entry i of a case's expected boxes.
    std::vector<SceneObject*> AddChildren(SceneObject* group, const std::vector<ChildSpec>& specs) {
        std::vector<SceneObject*> out;
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const ChildSpec& s = specs[i];
            SceneObject* child = CreateUIObject("child" + std::to_string(i), group, {0, 0}, s.size);
            // Ignoring the layout is a flag on the LayoutElement, so a spec with `ignore` alone
            // needs one as well; its sizes then all stay unset.
            if (s.ask || s.ignore) {
                auto* e = child->AddComponent<LayoutElement>();
                const Ask a = s.ask.value_or(Ask{});
                e->SetMinWidth(a.minW);
                e->SetPreferredWidth(a.prefW);
                e->SetFlexibleWidth(a.flexW);
                e->SetMinHeight(a.minH);
                e->SetPreferredHeight(a.prefH);
                e->SetFlexibleHeight(a.flexH);
                e->SetIgnoreLayout(s.ignore);
            }
            if (s.inactive) child->SetActive(false);
            out.push_back(child);
        }
        return out;
    }

    // Goes through world corners and back into the parent's space, so the result doesn't depend on
    // the child's anchors or pivot. Corner 1 is the upper left and corner 3 the lower right. The
    // parent's y runs up, so the top is the area's YMax minus the corner's y.
    static Box BoxOf(SceneObject* child) {
        auto& parent = RectTransform::Of(*child->Parent());
        const Rect area = parent.GetRect();
        const auto corners = RectTransform::Of(*child).GetWorldCorners();
        const Vector2 upperLeft = parent.WorldToLocal(Vector2(corners[1]));
        const Vector2 lowerRight = parent.WorldToLocal(Vector2(corners[3]));
        return {upperLeft.x - area.XMin(), area.YMax() - upperLeft.y, lowerRight.x - upperLeft.x,
                upperLeft.y - lowerRight.y};
    }

    static void ExpectBox(SceneObject* child, Box want, const std::string& label) {
        const Box got = BoxOf(child);
        EXPECT_NEAR(got.left, want.left, 1e-2) << label << " " << child->Name() << " left";
        EXPECT_NEAR(got.top, want.top, 1e-2) << label << " " << child->Name() << " top";
        EXPECT_NEAR(got.width, want.width, 1e-2) << label << " " << child->Name() << " width";
        EXPECT_NEAR(got.height, want.height, 1e-2) << label << " " << child->Name() << " height";
    }
};

// One row of a linear group table. `want` is indexed alongside `children` without a bounds check,
// so it needs one entry per child, with nullopt for those that take no part.
struct LinearCase {
    std::string name;
    Vector2 groupSize;
    std::function<void(LinearLayoutGroup&)> configure;
    std::vector<ChildSpec> children;
    std::vector<std::optional<Box>> want;  // nullopt: not laid out, left where it was
};

// Padding left 10, right 20, top 30, bottom 40 and spacing 5 unless a case says otherwise.
void Standard(LinearLayoutGroup& g) {
    // In a 400 x 600 group this leaves an inner area of 370 x 530 starting at (10, 30), which the
    // expected boxes build on.
    g.SetPadding({10, 20, 30, 40});
    g.SetSpacing(5);
}

// Along its axis a controlled child gets its preferred size plus a share of any surplus, or a size
// between minimum and preferred when room is short. In the short case the minimums sum to 60 and
// the preferred sizes to 150 in a height of 100, so each child gets 40/90 of its own range: 20 +
// 40 x 4/9 and 40 + 50 x 4/9, together exactly 100.
TEST_F(LayoutTest, VerticalGroupTable) {
    const std::vector<LinearCase> cases = {
        {"sizes kept, upper left",
         {400, 600},
         Standard,
         {{{100, 50}}, {{200, 80}}},
         {Box{10, 30, 100, 50}, Box{10, 85, 200, 80}}},
        {"sizes kept, middle centre",
         {400, 600},
         [](LinearLayoutGroup& g) {
             // The block is 50 + 5 + 80 = 135 high, leaving 395 of 530; half of that below the top
             // padding gives 30 + 197.5 = 227.5. Across, each child is centred by itself: 10 +
             // (370 - 100) / 2 = 145 and 10 + (370 - 200) / 2 = 95.
             Standard(g);
             g.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {{{100, 50}}, {{200, 80}}},
         {Box{145, 227.5f, 100, 50}, Box{95, 282.5f, 200, 80}}},
        {"sizes kept, lower right",
         {400, 600},
         [](LinearLayoutGroup& g) {
             // The whole surplus of 395 goes above the block, so it starts at 30 + 395 = 425 and
             // ends at 560, the bottom padding's edge. Both right edges lie at 400 - 20 = 380.
             Standard(g);
             g.SetChildAlignment(TextAnchor::LowerRight);
         },
         {{{100, 50}}, {{200, 80}}},
         {Box{280, 425, 100, 50}, Box{180, 480, 200, 80}}},
        {"a shop list: rows fill the width at their preferred height",
         {400, 600},
         [](LinearLayoutGroup& g) {
             // Width is expanded but height isn't, so the rows keep 60 and 90 and the 375 left
             // over stays empty below. The second row's minimum of 40 has no effect while its
             // preferred height fits.
             Standard(g);
             g.SetChildControlWidth(true);
             g.SetChildControlHeight(true);
             g.SetChildForceExpandWidth(true);
         },
         {{{1, 1}, Ask{.prefH = 60}}, {{1, 1}, Ask{.minH = 40, .prefH = 90}}},
         {Box{10, 30, 370, 60}, Box{10, 95, 370, 90}}},
        {"force expand shares the surplus evenly",
         {400, 600},
         [](LinearLayoutGroup& g) {
             // Preferred heights and spacing take 155 of 530; the surplus of 375 is split into
             // 187.5 each, giving 60 + 187.5 = 247.5 and 90 + 187.5 = 277.5. The split is of the
             // surplus, so the children don't end up equal.
             Standard(g);
             g.SetChildControlHeight(true);
             g.SetChildForceExpandHeight(true);
         },
         {{{100, 1}, Ask{.prefH = 60}}, {{200, 1}, Ask{.prefH = 90}}},
         {Box{10, 30, 100, 247.5f}, Box{10, 282.5f, 200, 277.5f}}},
        {"flexible sizes share the surplus by weight",
         {400, 600},
         [](LinearLayoutGroup& g) {
             // The same surplus of 375 is split 1 to 3: 93.75 for the first child and 281.25 for
             // the second, on top of their preferred 60 and 90.
             Standard(g);
             g.SetChildControlHeight(true);
         },
         {{{100, 1}, Ask{.prefH = 60, .flexH = 1}}, {{100, 1}, Ask{.prefH = 90, .flexH = 3}}},
         {Box{10, 30, 100, 153.75f}, Box{10, 188.75f, 100, 371.25f}}},
        {"short of room every child gives up the same share towards its minimum",
         {400, 100},
         [](LinearLayoutGroup& g) { g.SetChildControlHeight(true); },
         {{{100, 1}, Ask{.minH = 20, .prefH = 60}}, {{100, 1}, Ask{.minH = 40, .prefH = 90}}},
         {Box{0, 0, 100, 20 + 40 * 4.0f / 9}, Box{0, 20 + 40 * 4.0f / 9, 100, 40 + 50 * 4.0f / 9}}},
        {"inactive and ignoring children leave no gap",
         {400, 600},
         Standard,
         {{{100, 50}}, {{100, 50}, std::nullopt, true}, {{100, 50}, std::nullopt, false, true}, {{100, 50}}},
         {Box{10, 30, 100, 50}, std::nullopt, std::nullopt, Box{10, 85, 100, 50}}},
    };
    // Each case builds a fresh group and removes it at once, so no group is left on the canvas to
    // be laid out in the next case.
    for (const auto& c : cases) {
        SceneObject* group = Group(c.groupSize);
        c.configure(*group->AddComponent<VerticalLayoutGroup>());
        auto children = AddChildren(group, c.children);
        // The boxes are valid only after this frame, whose layout pass moves and sizes the
        // children.
        Step();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (c.want[i]) ExpectBox(children[i], *c.want[i], c.name);
        SceneObject::DestroyImmediate(group);
    }
}

TEST_F(LayoutTest, HorizontalGroupTable) {
    const std::vector<LinearCase> cases = {
        {"sizes kept, middle centre",
         {400, 600},
         [](LinearLayoutGroup& g) {
             // Here the block runs across: 100 + 5 + 200 = 305 of 370, so it starts at 10 + 65 / 2
             // = 42.5. Each child is centred down the inner height by itself: 30 + (530 - 50) / 2
             // = 270 and 30 + (530 - 80) / 2 = 255.
             Standard(g);
             g.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {{{100, 50}}, {{200, 80}}},
         {Box{42.5f, 270, 100, 50}, Box{147.5f, 255, 200, 80}}},
        {"a shop row: icon and price fixed, the name takes the rest, all as tall as the row",
         {600, 100},
         [](LinearLayoutGroup& g) {
             // The inner width is 580; two gaps take 20 and the fixed children 80 + 120, so the
             // one flexible child receives the remaining 360. Height comes from force expand,
             // since no child asks for one: 100 - 20 = 80.
             g.SetPadding({10, 10, 10, 10});
             g.SetSpacing(10);
             g.SetChildControlWidth(true);
             g.SetChildControlHeight(true);
             g.SetChildForceExpandHeight(true);
         },
         {{{1, 1}, Ask{.prefW = 80}}, {{1, 1}, Ask{.flexW = 1}}, {{1, 1}, Ask{.prefW = 120}}},
         {Box{10, 10, 80, 80}, Box{100, 10, 360, 80}, Box{470, 10, 120, 80}}},
        {"lower right, sizes kept",
         {400, 600},
         [](LinearLayoutGroup& g) {
             // The block ends at the right padding's edge, 380: the second child starts at 180 and
             // the first at 180 - 5 - 100 = 75. Both bottoms rest at 560.
             Standard(g);
             g.SetChildAlignment(TextAnchor::LowerRight);
         },
         {{{100, 50}}, {{200, 80}}},
         {Box{75, 510, 100, 50}, Box{180, 480, 200, 80}}},
    };
    for (const auto& c : cases) {
        SceneObject* group = Group(c.groupSize);
        c.configure(*group->AddComponent<HorizontalLayoutGroup>());
        auto children = AddChildren(group, c.children);
        Step();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (c.want[i]) ExpectBox(children[i], *c.want[i], c.name);
        SceneObject::DestroyImmediate(group);
    }
}

// Each case checks chosen children only, mostly those where a row or column begins or ends,
// because they show how the cells were counted.
TEST_F(LayoutTest, GridTable) {
    struct Case {
        std::string name;
        std::function<void(GridLayoutGroup&)> configure;
        int children;
        std::vector<std::pair<int, Box>> want;  // child index, its box
    };
    // A 400 x 600 group with padding 10, cells 100 x 50, spacing 10 across and 5 down.
    const std::vector<Case> cases = {
        {"flexible: as many columns as fit, upper left",
         [](GridLayoutGroup&) {},
         5,
         {{0, {10, 10, 100, 50}}, {2, {230, 10, 100, 50}}, {3, {10, 65, 100, 50}}, {4, {120, 65, 100, 50}}}},
        {"two columns, centred",
         [](GridLayoutGroup& g) {
             // Five children in two columns make three rows, a block of 210 x 160 within the inner
             // 380 x 580. It starts at 10 + 170 / 2 = 95 and 10 + 420 / 2 = 220; child 4 opens the
             // third row at 220 + 2 x 55 = 330.
             g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
             g.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         5,
         {{0, {95, 220, 100, 50}}, {1, {205, 220, 100, 50}}, {4, {95, 330, 100, 50}}}},
        {"two rows filled column by column",
         [](GridLayoutGroup& g) {
             // With a vertical start axis, children 0 and 1 fill the first column, 2 and 3 the
             // second, and child 4 opens the third at 10 + 2 x 110 = 230.
             g.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 2);
             g.SetStartAxis(LayoutAxis::Vertical);
         },
         5,
         {{1, {10, 65, 100, 50}}, {3, {120, 65, 100, 50}}, {4, {230, 10, 100, 50}}}},
        {"fewer children than a row aligns the narrower block",
         [](GridLayoutGroup& g) { g.SetChildAlignment(TextAnchor::UpperRight); },
         2,
         {{0, {180, 10, 100, 50}}, {1, {290, 10, 100, 50}}}},
    };
    for (const auto& c : cases) {
        SceneObject* group = Group({400, 600});
        auto* grid = group->AddComponent<GridLayoutGroup>();
        // Three columns need 320 of the inner 380 and a fourth would need 430, so the flexible
        // grid wraps at child 3. With two children the aligned block is just 210 wide, and upper
        // right puts it at 390 - 210 = 180. The case's own settings come after these shared ones.
        grid->SetPadding({10, 10, 10, 10});
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        c.configure(*grid);
        auto children =
            AddChildren(group, std::vector<ChildSpec>(std::size_t(c.children), ChildSpec{{30, 30}}));
        Step();
        for (const auto& [index, box] : c.want) ExpectBox(children[std::size_t(index)], box, c.name);
        SceneObject::DestroyImmediate(group);
    }
}

// The fitter sizes the object from what the group or element on it asks for. An axis left
// Unconstrained must keep its starting size from the 300 x 400 object.
TEST_F(LayoutTest, ContentSizeFitterTable) {
    struct Case {
        std::string name;
        std::function<void(SceneObject*)> build;  // a group and its children on the object
        ContentSizeFitter::FitMode horizontal, vertical;
        Vector2 size;
    };
    using Fit = ContentSizeFitter::FitMode;
    const std::vector<Case> cases = {
        {"a vertical list grows to its rows",
         [this](SceneObject* o) {
             // The group doesn't control heights, so the rows count with their own 50 each: 150,
             // plus two gaps and the padding of 20.
             auto* g = o->AddComponent<VerticalLayoutGroup>();
             g->SetPadding({0, 0, 10, 10});
             g->SetSpacing(5);
             AddChildren(o, {{{100, 50}}, {{120, 50}}, {{100, 50}}});
         },
         Fit::Unconstrained,
         Fit::PreferredSize,
         {300, 20 + 150 + 10}},
        {"both axes: as wide as the widest row",
         [this](SceneObject* o) {
             o->AddComponent<VerticalLayoutGroup>()->SetPadding({7, 3, 0, 0});
             AddChildren(o, {{{100, 50}}, {{120, 50}}});
         },
         Fit::PreferredSize,
         Fit::PreferredSize,
         {130, 100}},
        {"a grid of three columns grows by rows",
         [this](SceneObject* o) {
             // Seven children in three columns need three rows, the last holding a single child;
             // the children's own size of 1 x 1 plays no part.
             auto* g = o->AddComponent<GridLayoutGroup>();
             g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
             g->SetCellSize({100, 50});
             g->SetSpacing({0, 5});
             AddChildren(o, std::vector<ChildSpec>(7, ChildSpec{{1, 1}}));
         },
         Fit::PreferredSize,
         Fit::PreferredSize,
         {300, 3 * 50 + 2 * 5}},
        {"min size of a row whose children may shrink",
         [this](SceneObject* o) {
             // Because the group controls widths, the children's minimums count, 30 + 20 = 50, and
             // not their actual or preferred widths.
             auto* g = o->AddComponent<HorizontalLayoutGroup>();
             g->SetChildControlWidth(true);
             AddChildren(o,
                         {{{1, 10}, Ask{.minW = 30, .prefW = 100}}, {{1, 10}, Ask{.minW = 20, .prefW = 50}}});
         },
         Fit::MinSize,
         Fit::Unconstrained,
         {50, 400}},
        {"a layout element alone sets the size",
         [](SceneObject* o) {
             // No group is on this object: the fitter takes the sizes straight from the element
             // beside it.
             auto* e = o->AddComponent<LayoutElement>();
             e->SetPreferredWidth(77);
             e->SetPreferredHeight(33);
         },
         Fit::PreferredSize,
         Fit::PreferredSize,
         {77, 33}},
    };
    for (const auto& c : cases) {
        SceneObject* o = Group({300, 400});
        c.build(o);
        auto* fitter = o->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        Step();
        EXPECT_NEAR(RectTransform::Of(*o).Size().x, c.size.x, 1e-2) << c.name;
        EXPECT_NEAR(RectTransform::Of(*o).Size().y, c.size.y, 1e-2) << c.name;
        SceneObject::DestroyImmediate(o);
    }
}

TEST_F(LayoutTest, NestedRowsTakeTheirOwnGroupsHeightAndAFittedListTheSum) {
    // A shop list: a fitted vertical list of rows, each row a horizontal group of an icon and a
    // price whose height decides the row's.
    SceneObject* list = Group({400, 10});
    // The outer group controls heights, so it needs each row's preferred height, which the row's
    // own group works out from its children. The fitter then needs the sum of the rows, so inner
    // sizes must be known before outer ones within the one frame.
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetSpacing(10);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<SceneObject*> rows;
    for (float tall : {40.0f, 60.0f}) {
        SceneObject* row = CreateUIObject("row", list);
        // The row's height is its tallest child plus padding: 40 + 10 = 50 and 60 + 10 = 70. With
        // the gap of 10 the list comes to 130.
        row->AddComponent<HorizontalLayoutGroup>()->SetPadding({5, 5, 5, 5});
        AddChildren(row, {{{50, tall}}, {{80, 30}}});
        rows.push_back(row);
    }
    Step();
    ExpectBox(rows[0], {0, 0, 400, 50}, "row 0");
    ExpectBox(rows[1], {0, 60, 400, 70}, "row 1");
    EXPECT_NEAR(RectTransform::Of(*list).Size().y, 130, 1e-2);
    // The price sits beside the icon inside its row.
    ExpectBox(rows[1]->Child(1), {55, 5, 80, 30}, "price");
}

TEST_F(LayoutTest, TheLayoutIsRebuiltWhenSomethingItDependsOnChangesAndOnlyThen) {
    SceneObject* group = Group({400, 600});
    auto* column = group->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    auto children = AddChildren(group, {{{100, 50}}, {{100, 50}}, {{100, 50}}});
    Step();
    ExpectBox(children[2], {0, 120, 100, 50}, "start");

    // Nothing the group depends on changed: a child moved by hand stays where it was put.
    RectTransform::Of(*children[2]).SetAnchoredPosition({300, -300});
    Step();
    // Exact equality shows that the pass left the child alone; had it run, the child would be back
    // in the column.
    EXPECT_EQ(RectTransform::Of(*children[2]).AnchoredPosition(), Vector2(300, -300));
    // A sibling's new size is seen: the layout runs again and puts it back in line.
    RectTransform::Of(*children[0]).SetSizeDelta({100, 80});
    Step();
    // Child 0 is now 80 high, so the next ones start at 80 + 10 = 90 and 90 + 50 + 10 = 150. The
    // pass covers the whole group, so the child moved by hand returns too.
    ExpectBox(children[1], {0, 90, 100, 50}, "after a resize");
    ExpectBox(children[2], {0, 150, 100, 50}, "after a resize");
    // A child switched off leaves no gap; a new one joins at the end.
    children[1]->SetActive(false);
    SceneObject* added = CreateUIObject("added", group, {0, 0}, {100, 20});
    Step();
    ExpectBox(children[2], {0, 90, 100, 50}, "after a child went");
    ExpectBox(added, {0, 150, 100, 20}, "a new child");
    // A setting of the group, and a layout element's preference, count too.
    column->SetSpacing(0);
    Step();
    ExpectBox(added, {0, 130, 100, 20}, "after the spacing changed");
    // From here heights come from what the children ask for. The others have no LayoutElement and
    // get a height of 0, so child 2 starts at the very top; widths aren't controlled and stay 100.
    column->SetChildControlHeight(true);
    auto* element = children[2]->AddComponent<LayoutElement>();
    element->SetPreferredHeight(5);
    Step();
    ExpectBox(children[2], {0, 0, 100, 5}, "only the element asks for a height");
    element->SetPreferredHeight(15);
    Step();
    ExpectBox(children[2], {0, 0, 100, 15}, "the element's new height");
    // Code that must read the layout now, inside a frame, asks for the pass.
    column->SetPadding({0, 0, 25, 0});
    // No Step follows the padding change, so the new top of 25 can only come from this call.
    LayoutRebuilder::RebuildNow();
    ExpectBox(children[2], {0, 25, 100, 15}, "rebuilt now");
}

TEST_F(LayoutTest, AGroupOnAResizedParentLaysOutAgainAndAGoneGroupLeavesItsChildren) {
    SceneObject* frame = Group({400, 300});
    SceneObject* inner = CreateUIObject("inner", frame);
    RectTransform::Of(*inner).Stretch();
    auto* row = inner->AddComponent<HorizontalLayoutGroup>();
    row->SetChildAlignment(TextAnchor::MiddleRight);
    auto children = AddChildren(inner, {{{100, 50}}});
    Step();
    ExpectBox(children[0], {300, 125, 100, 50}, "at first");
    // The inner object is stretched over the frame, so its size changes without anything being set
    // on it or its group; that alone must cause a new layout.
    RectTransform::Of(*frame).SetSizeDelta({600, 300});
    Step();
    ExpectBox(children[0], {500, 125, 100, 50}, "in the wider parent");
    // Without its group the child stays where it was last put, whatever the parent does.
    SceneObject::Destroy(row);
    // The removal gets a frame of its own, so the group is gone before the parent grows.
    Step();
    RectTransform::Of(*frame).SetSizeDelta({800, 300});
    Step();
    // A group still at work would have moved the child to 800 - 100 = 700.
    ExpectBox(children[0], {500, 125, 100, 50}, "after the group went");
}

// Root canvases take a new screen size in the frame it comes, also one switched on in that frame,
// and the groups under them see it at once; a canvas under another is no root and keeps its size.
TEST_F(LayoutTest, RootCanvasesTakeTheScreenInTheFrameItChangesAndANestedCanvasKeepsItsSize) {
    // Builds a stretched row whose group expands its cell to the full height. The cell starts 10
    // high, so its height reads as the canvas's height only once both the canvas size and the
    // layout are up to date.
    auto filled = [](SceneObject* parent) {
        SceneObject* row = CreateUIObject("row", parent);
        RectTransform::Of(*row).Stretch();
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        group->SetChildControlHeight(true);
        group->SetChildForceExpandHeight(true);
        return CreateUIObject("cell", row, {0, 0}, {10, 10});
    };
    SceneObject* cell = filled(canvas);
    // Switched off before the first frame, this canvas is inactive until the very frame in which
    // the screen changes.
    SceneObject* later = CreateCanvas("later");
    later->SetActive(false);
    SceneObject* laterCell = filled(later);
    // Created as a root, then moved under the other canvas before any frame runs; the size set by
    // hand afterwards is the one that must last.
    SceneObject* nested = CreateCanvas("nested");
    nested->SetParent(canvas);
    RectTransform::Of(*nested).SetSizeDelta({100, 100});
    Step();
    EXPECT_NEAR(RectTransform::Of(*cell).GetRect().height, 1280, 1e-3);

    // The new size and the switching on share a single Step. Were the canvases resized after the
    // layout pass, the cells would still show the old height here.
    Screen::SetSize(720, 1000);
    later->SetActive(true);
    Step();
    EXPECT_NEAR(RectTransform::Of(*cell).GetRect().height, 1000, 1e-3);
    EXPECT_NEAR(RectTransform::Of(*laterCell).GetRect().height, 1000, 1e-3);
    EXPECT_EQ(RectTransform::Of(*nested).GetRect().width, 100);
    EXPECT_EQ(RectTransform::Of(*nested).GetRect().height, 100);
    // Moved out to the roots, it is one and takes the screen.
    nested->SetParent(nullptr);
    Step();
    EXPECT_NEAR(RectTransform::Of(*nested).GetRect().height, 1000, 1e-3);
}

}  // namespace
}  // namespace ui_test
