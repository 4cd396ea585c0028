/*
 * Checks that entry buttons added one after another share a parent, stack downwards and each run
 * only their own action.
 */
#include "scenes/main/EntryColumn.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using EntryColumnTest = testing_support::EngineTest;

TEST_F(EntryColumnTest, EntriesStackInOneColumnAndClickTheirOwnAction) {
    int first = 0, second = 0;
    engine::Button* a = scenes::AddEntryButton("Shop", "商店", "", [&] { ++first; });
    // An empty icon path and one that names a missing file both still have to give a usable
    // button.
    engine::Button* b = scenes::AddEntryButton("Wheel", "转盘", "missing/icon.png", [&] { ++second; });
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetSceneObject().Parent(), b->GetSceneObject().Parent());
    const float ya = a->GetSceneObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    const float yb = b->GetSceneObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    // A larger y is higher up, so the first entry stands above the second.
    EXPECT_GT(ya, yb);
    b->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
