#include "game/ui/hud/EntryColumn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "game/ui/hud/MainScreenLayout.h"
#include "tests/support/EngineFixture.h"

namespace {

using EntryColumnTest = testing_support::EngineTest;

TEST_F(EntryColumnTest, EntriesStackInOneColumnAndClickTheirOwnAction) {
    int first = 0, second = 0;
    engine::Button* a = tarnwick::AddEntryButton("Shop", "商店", "", [&] { ++first; });
    engine::Button* b = tarnwick::AddEntryButton("Wheel", "转盘", "missing/icon.png", [&] { ++second; });
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetSceneObject().Parent(), b->GetSceneObject().Parent());
    const float ya = a->GetSceneObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    const float yb = b->GetSceneObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    EXPECT_GT(ya, yb);
    b->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The screen rectangle an entry takes: its button and its caption.
engine::Rect EntryRect(const engine::Button& entry) {
    engine::Rect r = engine::RectTransform::Of(entry.GetSceneObject()).WorldRect();
    if (engine::SceneObject* caption = entry.GetSceneObject().FindChild("Caption")) {
        const engine::Rect c = engine::RectTransform::Of(*caption).WorldRect();
        const float x0 = std::min(r.x, c.x), y0 = std::min(r.y, c.y);
        const float x1 = std::max(r.XMax(), c.XMax()), y1 = std::max(r.YMax(), c.YMax());
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// However many entries there are, each stays on the screen between the bars and clear of every
// other one: the twelve of a release build, the thirteenth of the developer tools, and many more.
TEST_F(EntryColumnTest, AnyNumberOfEntriesStaysBetweenTheBarsWithoutOverlapping) {
    engine::Screen::SetSize(720, 1280);
    std::vector<engine::Button*> entries;
    // Entries are added one by one, as the scene does; the earlier ones move to make room.
    for (const int count : {6, 7, 12, 13, 30, 60}) {
        SCOPED_TRACE(std::to_string(count) + " entries");
        while (static_cast<int>(entries.size()) < count)
            entries.push_back(
                tarnwick::AddEntryButton("E" + std::to_string(entries.size()), "刮刮乐", "", [] {}));
        engine::CollectUIGraphics();
        const float floor = tarnwick::kBottomBarHeight,
                    ceiling = tarnwick::kDesignHeight - tarnwick::kTopBarHeight;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const engine::Rect r = EntryRect(*entries[i]);
            EXPECT_GE(r.x, 0) << i;
            EXPECT_LE(r.XMax(), tarnwick::kDesignWidth) << i;
            EXPECT_GE(r.y, floor) << i;
            EXPECT_LE(r.YMax(), ceiling) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(r, EntryRect(*entries[j]))) << j << " and " << i;
        }
    }
}

}  // namespace
