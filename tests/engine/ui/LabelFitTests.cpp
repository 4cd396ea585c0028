// A label's best fit: a text too long for its rect at the label's size is laid out at the largest
// smaller size that fits, never below the minimum; a text that fits keeps its size.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Label.h"

namespace {

class LabelFitTest : public ui_test::UITest {
protected:
    engine::Label* MakeLabel(const std::string& text, engine::Vector2 size, bool wrap) {
        engine::SceneObject* object = engine::CreateUIObject("Label", canvas, {0, 0}, size);
        auto* label = object->AddComponent<engine::Label>();
        label->SetText(text);
        label->SetFontSize(30);
        label->SetWrap(wrap);
        label->SetBestFit(14);
        return label;
    }
};

TEST_F(LabelFitTest, ALongTextShrinksUntilItFitsItsRect) {
    if (!engine::FontLibrary::Current()->Available()) GTEST_SKIP() << "no CJK font installed";
    struct Case {
        const char* text;
        engine::Vector2 rect;
        bool wrap;
    };
    for (const Case& c : {Case{"地图已全部解锁", {146, 42}, false}, Case{"地图已全部解锁", {146, 42}, true},
                          Case{"1亿5000万元/秒", {120, 40}, false}}) {
        SCOPED_TRACE(c.text);
        engine::Label* label = MakeLabel(c.text, c.rect, c.wrap);
        const engine::Vector2 laid = label->LaidOutSize();
        EXPECT_LT(label->EffectiveFontSize(), 30);
        EXPECT_LE(laid.x, c.rect.x + 0.5f);
        EXPECT_LE(laid.y, c.rect.y + 0.5f);
        // One size larger would not have fitted: the fit is the largest.
        engine::Label* larger = MakeLabel(c.text, c.rect, c.wrap);
        larger->SetBestFit(0);
        larger->SetFontSize(label->EffectiveFontSize() + 1);
        const engine::Vector2 over = larger->LaidOutSize();
        EXPECT_TRUE(over.x > c.rect.x + 0.5f || over.y > c.rect.y + 0.5f);
    }
}

TEST_F(LabelFitTest, AFittingTextKeepsItsSizeAndTheMinimumHolds) {
    if (!engine::FontLibrary::Current()->Available()) GTEST_SKIP() << "no CJK font installed";
    EXPECT_EQ(MakeLabel("升级", {200, 60}, false)->EffectiveFontSize(), 30);
    EXPECT_EQ(MakeLabel("一段放不下的很长很长很长的文字", {40, 20}, false)->EffectiveFontSize(), 14);
}

}  // namespace
