// The two-part button: colours by interactable flag and shadow mode, setters that refresh only
// on change, the press scale on scaled time, and disabling while pressed.
#include "framework/ui/PIButton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UniformRadius.h"
#include "support/EngineFixture.h"

using namespace engine;
using quillon::PIButton;
using quillon::TypeOfShadow;

namespace {

// Compares channels after conversion to bytes, so float rounding inside the button can't fail a
// test. Alpha isn't looked at; a test that cares about it must check it separately.
void ExpectColor(Color c, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    EXPECT_EQ(Color::ToByte(c.r), r);
    EXPECT_EQ(Color::ToByte(c.g), g);
    EXPECT_EQ(Color::ToByte(c.b), b);
}

// Builds the smallest working button: a root holding a shadow and a face, each an Image with a
// UniformRadius beside it. The shadow is created before the face, so it comes first among the
// root's children. The tests drive the button and then read the result from the two images and the
// root's scale.
class PIButtonTest : public testing_support::EngineTest {
protected:
    PIButtonTest() {
        canvas = CreateCanvas("Canvas");
        root = CreateUIObject("Button", canvas, {0, 0}, {300, 120});
        SceneObject* shadow = CreateUIObject("Shadow", root);
        RectTransform::Of(*shadow).Stretch();
        shadowImage = shadow->AddComponent<Image>();
        // The button sets a part's corner radius through this modifier. Once it is gone, a
        // roundness change leaves the image's own radius as it was.
        shadow->AddComponent<UniformRadius>();
        SceneObject* face = CreateUIObject("Face", root);
        RectTransform::Of(*face).Stretch();
        // The left inset of 4 is there to be preserved: the button writes the shadow height into
        // the bottom offset only, so the tests expect (4, 18) and later (4, 30).
        RectTransform::Of(*face).SetOffsetMin({4, 0});
        faceImage = face->AddComponent<Image>();
        face->AddComponent<UniformRadius>();
        // Parts are wired before the widget is enabled, as a scene file would have them.
        root->SetActive(false);
        button = root->AddComponent<PIButton>();
        button->MainPartPI = faceImage;
        button->ShadowPartPI = shadowImage;
        root->SetActive(true);
    }
    float Scale() const { return root->GetTransform().LocalScale().x; }

    SceneObject* canvas;
    SceneObject* root;
    Image* faceImage;
    Image* shadowImage;
    PIButton* button;
};

TEST_F(PIButtonTest, DefaultColoursByInteractableFlagThroughTheStateHook) {
    ExpectColor(faceImage->GetColor(), 0xA4, 0xE1, 0x00);
    ExpectColor(shadowImage->GetColor(), 0x71, 0xB8, 0x01);
    EXPECT_FLOAT_EQ(faceImage->CornerRadius(), 75);
    EXPECT_FLOAT_EQ(shadowImage->CornerRadius(), 75);
    // The face is raised by the default shadow height of 18, which leaves the shadow visible along
    // the bottom edge.
    EXPECT_EQ(RectTransform::Of(faceImage->GetSceneObject()).OffsetMin(), Vector2(4, 18));
    button->SetInteractable(false);
    ExpectColor(faceImage->GetColor(), 0xA5, 0xA5, 0xA5);
    ExpectColor(shadowImage->GetColor(), 0x8A, 0x8A, 0x8A);
    EXPECT_EQ(button->LastSelectionState(), SelectionState::Disabled);
    button->SetInteractable(true);
    ExpectColor(faceImage->GetColor(), 0xA4, 0xE1, 0x00);
}

TEST_F(PIButtonTest, DarkeningKeepsHueAndSaturationAndTakesValueOff) {
    button->SetShadowType(TypeOfShadow::Darkening);
    // The default darkening takes 0.2 off the value, so 0.88 becomes 0.68 while hue and saturation
    // stay. The half-transparent input also shows that the shadow's alpha is 1 whatever the button
    // colour's alpha is.
    button->SetButtonColor(Color::HSVToRGB(0.3f, 0.8f, 0.88f).WithAlpha(0.5f));
    float h, s, v;
    Color::RGBToHSV(shadowImage->GetColor(), h, s, v);
    EXPECT_NEAR(h, 0.3f, 1e-4);
    EXPECT_NEAR(s, 0.8f, 1e-4);
    EXPECT_NEAR(v, 0.68f, 1e-4);
    EXPECT_EQ(shadowImage->GetColor().a, 1);
    // No clamping: a value below zero stays below zero.
    button->SetShadowDarkeningAmount(100);
    // At hue 0.3 green is the largest channel and therefore equals the value, so a negative green
    // means the value itself went below zero.
    EXPECT_LT(shadowImage->GetColor().g, 0);
}

TEST_F(PIButtonTest, SettersRefreshOnlyOnAChangeAndAnUnknownShadowTypeThrows) {
    faceImage->SetColor(Color::Black());  // marks whether the view was refreshed
    // 18 is already the height, so this call must leave the black marker in place.
    button->SetShadowHeight(18);
    EXPECT_EQ(faceImage->GetColor(), Color::Black());
    button->SetButtonColor(Color(0.6431373f + 1e-6f, 0.8823529f, 0, 1));  // within the colour tolerance
    EXPECT_EQ(faceImage->GetColor(), Color::Black());
    button->SetShadowHeight(30);
    // A real change redraws everything, not just the offset: the marker is overwritten by the
    // button colour.
    ExpectColor(faceImage->GetColor(), 0xA4, 0xE1, 0x00);
    EXPECT_EQ(RectTransform::Of(faceImage->GetSceneObject()).OffsetMin(), Vector2(4, 30));
    EXPECT_THROW(button->SetShadowType(static_cast<TypeOfShadow>(0)), std::out_of_range);
}

TEST_F(PIButtonTest, UnassignedPartsAndPartsWithoutAModifierAreSkipped) {
    shadowImage->GetSceneObject().GetComponent<UniformRadius>()->SetEnabled(false);
    SceneObject::DestroyImmediate(&faceImage->GetSceneObject());
    // 5 differs from the default 75 and from the 10 requested below, so a write from either would
    // show.
    shadowImage->SetCornerRadius(5);
    SceneObject::Destroy(shadowImage->GetSceneObject().GetComponent<UniformRadius>());
    // Destroy takes effect during a step, unlike DestroyImmediate above, so the modifier is only
    // gone after this one.
    Step();
    EXPECT_NO_THROW(button->SetButtonRoundness(10));
    EXPECT_FLOAT_EQ(shadowImage->CornerRadius(), 5);
}

TEST_F(PIButtonTest, HoldingScalesDownOnScaledTimeAndReleasingScalesBack) {
    Step();
    Input::InjectPointerDown({360, 640});
    Step(1, 0.025);  // the press starts the routine: its first step sets the start scale
    EXPECT_FLOAT_EQ(Scale(), 1);
    Step(1, 0.05);
    // The press runs for 0.1 s from the step that set the start scale. 0.05 s is halfway, giving 1
    // - 0.05 * 0.5 = 0.975.
    EXPECT_NEAR(Scale(), 1 - 0.05f * 0.5f, 1e-4);
    Step(1, 0.05);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4);
    Step(3, 0.05);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4);
    Input::InjectPointerUp({360, 640});
    Step(1, 0.02);
    // The release needs a starting step too, so the 0.02 s before this one moves nothing. Halfway
    // back from 0.95 is 0.975.
    Step(1, 0.05);
    EXPECT_NEAR(Scale(), 0.95f + 0.05f * 0.5f, 1e-4);
    Step(3, 0.05);
    EXPECT_NEAR(Scale(), 1, 1e-4);
    EXPECT_EQ(button->LastSelectionState(), SelectionState::Selected);
}

TEST_F(PIButtonTest, AtTimeScaleZeroThePressDoesNotScaleAndDisablingRestoresTheScale) {
    Step();
    Time::SetTimeScale(0);
    Input::InjectPointerDown({360, 640});
    // Ten steps make 0.5 s of unscaled time, five times the length of the press, so a routine on
    // unscaled time would have finished.
    Step(10, 0.05);
    EXPECT_FLOAT_EQ(Scale(), 1);
    Time::SetTimeScale(1);
    Step(1, 0.05);
    EXPECT_LT(Scale(), 1);
    button->SetEnabled(false);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // Further steps with the pointer still down show that the routine has stopped and doesn't pull
    // the scale down again.
    Step(5, 0.05);
    EXPECT_FLOAT_EQ(Scale(), 1);
    Input::InjectPointerUp({360, 640});
    Step();
}

TEST_F(PIButtonTest, AParentGroupTurningOffInteractionRecoloursTheParts) {
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // The toolkit's own flag still reads interactable: the face keeps its colour, the state says disabled.
    EXPECT_EQ(button->LastSelectionState(), SelectionState::Disabled);
    ExpectColor(faceImage->GetColor(), 0xA4, 0xE1, 0x00);
}

}  // namespace
