// The fade overlay: alpha over scaled time, and catching input from the start of a fade to a
// positive alpha until the end of a fade to 0.
#include "UITestFixture.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

class UIManagerFade : public UITest {
protected:
    void Make(bool startFaded = true, bool raycast = true) {
        quillon::UIManagerSettings settings;
        settings.StartFaded = startFaded;
        settings.RaycastFadeImg = raycast;
        MakeManager(std::make_shared<quillon::UIConfig>(), settings);
        auto* fade = manager->GetSceneObject().FindChild("FadeImage");
        group = fade->GetComponent<engine::CanvasGroup>();
        image = fade->GetComponent<engine::Image>();
    }
    float Alpha() const { return group->Alpha(); }
    bool Catches() const { return image->RaycastTarget(); }

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> image;
};

TEST_F(UIManagerFade, StartStateIsRaisedOrClear) {
    Make(true);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Catches());
    engine::SceneObject::DestroyImmediate(&manager->GetSceneObject());
    Make(false);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Catches());
}

TEST_F(UIManagerFade, ZeroAndNegativeDurationsTakeEffectAtOnce) {
    Make(false);
    struct Case {
        float target, duration, alpha;
        bool catches;
    };
    for (Case c :
         {Case{0.5f, 0, 0.5f, true}, Case{0, 0, 0, false}, Case{1, -1, 1, true}, Case{0, -0.5f, 0, false}}) {
        auto outcome = Start(manager->FadeTo(c.target, c.duration));
        EXPECT_TRUE(outcome->done) << c.target << " over " << c.duration;
        EXPECT_EQ(Alpha(), c.alpha);
        EXPECT_EQ(Catches(), c.catches);
    }
}

TEST_F(UIManagerFade, FadeOutHalfWayFallsFromWhereTheRiseStopped) {
    Make(false);
    const double dt = 0.1;
    auto rise = Start(manager->Fade(1));
    EXPECT_TRUE(Catches());
    Step(5, dt);
    EXPECT_NEAR(Alpha(), 0.5f, 0.11f);
    const float reached = Alpha();
    auto fall = Start(manager->FadeOut(1));
    Step(1, dt);
    EXPECT_LT(Alpha(), reached);  // the rise is stopped where it stood
    EXPECT_TRUE(Catches());
    // The first call's task is timed on its own: about 1 s after it began.
    Step(5, dt);
    EXPECT_TRUE(rise->done);
    EXPECT_FALSE(fall->done);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_TRUE(Catches());  // input passes only once the overlay is clear
    Step(5, dt);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Catches());
    Step(1, dt);
    EXPECT_TRUE(fall->done);
}

TEST_F(UIManagerFade, WithoutRaycastTheOverlayNeverCatchesInput) {
    Make(true, false);
    EXPECT_FALSE(Catches());
    Start(manager->FadeTo(0.5f, 0));
    EXPECT_FALSE(Catches());
}

TEST_F(UIManagerFade, FadeColourIsAlwaysOpaque) {
    Make();
    manager->SetFadeColor(engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace uitest
