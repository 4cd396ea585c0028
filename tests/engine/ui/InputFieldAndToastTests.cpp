// Editing text by selection, typed text, limits and line rules; toasts over everything.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UIGraphics.h"

using namespace engine;

namespace ui_test {
namespace {

// Drives a text field, then a toast, with injected input and stepped frames. MakeField puts an
// image, a text label and a hint label on one field centred at (360, 640), which is why the taps
// meant for it go there. Injected text and keys take effect in a stepped frame, so the checks on
// them come after a Step. The toast is checked through the collected graphics and through the
// button beneath it.
class InputFieldTest : public UITest {
protected:
    InputField* MakeField() {
        SceneObject* o = Panel("field", canvas, {360, 640}, {400, 80});
        AddImage(o);
        auto* field = o->AddComponent<InputField>();
        SceneObject* text = CreateUIObject("text", o);
        field->SetTextComponent(text->AddComponent<Label>());
        SceneObject* hint = CreateUIObject("hint", o);
        auto* placeholder = hint->AddComponent<Label>();
        placeholder->SetText("请输入");
        field->SetPlaceholder(placeholder);
        return field;
    }
};

TEST_F(InputFieldTest, ATapStartsEditingAndTypedTextLandsUpToTheLimit) {
    InputField* field = MakeField();
    // The limit counts characters, not bytes: "首富ab" is four characters but eight bytes in UTF-8,
    // and it fits whole while "cd" is dropped.
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    // Text that arrives while the field has no focus is discarded, not kept for the edit that
    // starts later.
    Input::InjectText("ignored");
    Step();
    EXPECT_EQ(field->Text(), "");
    Click({360, 640});
    EXPECT_TRUE(field->IsFocused());
    Input::InjectText("首富ab");
    Input::InjectText("cd");
    Step();
    EXPECT_EQ(field->Text(), "首富ab");
    EXPECT_EQ(field->TextComponent()->Text(), "首富ab");
    EXPECT_FALSE(field->Placeholder()->GetSceneObject().ActiveSelf());
    Input::InjectKeyDown(KeyCode::Backspace);
    Step();
    Input::InjectKeyUp(KeyCode::Backspace);
    Input::InjectKeyDown(KeyCode::Backspace);
    Step();
    Input::InjectKeyUp(KeyCode::Backspace);
    Input::InjectKeyDown(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field->Text(), "首");  // a whole character goes, not a byte of it
    Click({10, 10});                 // tapping elsewhere ends the edit
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"首"}));
}

TEST_F(InputFieldTest, ReturnSubmitsASingleLineAndBreaksAMultiLineOne) {
    InputField* field = MakeField();
    int submitted = 0;
    field->OnSubmit().AddListener([&](const std::string&) { ++submitted; });
    // The line type is still the default single line here, so even text set from code loses its
    // line break.
    field->SetText("a\nb");
    EXPECT_EQ(field->Text(), "ab");
    Click({360, 640});
    Input::InjectKeyDown(KeyCode::Return);
    Step();
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(field->IsFocused());
    // Return is let go before it is pressed again below, so the second press is a new one.
    Input::InjectKeyUp(KeyCode::Return);
    field->SetLineType(InputField::LineType::MultiLineNewline);
    Click({360, 640});
    Input::InjectKeyDown(KeyCode::Return);
    Step();
    EXPECT_EQ(field->Text(), "ab\n");
    EXPECT_TRUE(field->IsFocused());
    field->SetInteractable(false);
    Step();
    EXPECT_FALSE(field->IsFocused());
}

class ToastTest : public UITest {};

TEST_F(ToastTest, ShowsOverEverythingWithoutCatchingTapsAndFadesOutInUnscaledTime) {
    int clicks = 0;
    AddButton(Panel("button", canvas, {360, 640}, {400, 200}), &clicks);
    // With scaled time at a standstill, the fades can only advance on unscaled time.
    Time::SetTimeScale(0);
    Toast::Show("钱不够!!!", ToastPosition::Center, 1);
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(Toast::Current()->Text(), "钱不够!!!");
    Step(12, 0.05);  // the fade-in is done
    EXPECT_TRUE(Toast::Current()->Showing());
    // Entries come in drawing order, so the last one is on top: the toast's text, above the
    // button.
    auto entries = CollectUIGraphics();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().graphic->GetSceneObject().Name(), "Text");
    EXPECT_NEAR(entries.back().alpha, 1, 1e-4);
    Click({360, 640});
    EXPECT_EQ(clicks, 1);
    // Another 30 frames of 0.05 are 1.5 seconds. The toast object outlives its fade, since
    // Current() is still used afterwards.
    Step(30, 0.05);
    EXPECT_FALSE(Toast::Current()->Showing());
    Toast::Show("top", ToastPosition::Top);
    Step();
    EXPECT_TRUE(Toast::Current()->Showing());
    EXPECT_EQ(Toast::Current()->Text(), "top");
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace ui_test
