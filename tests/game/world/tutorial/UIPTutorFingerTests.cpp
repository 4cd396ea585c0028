// The finger's operations: moves, scales and fades end exactly at their targets on unscaled
// time, screen points come from the camera's viewport point times the parent's size, and the
// follow operation lives in the finger's own container.
#include "game/world/tutorial/UIPTutorFinger.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "support/EngineFixture.h"

namespace {

using tarnwick::UIPTutorFinger;

// Fixture with a camera and a finger panel built by hand. Tests start the finger's routines
// through Run, step frames, and compare its anchored position with a screen point worked out
// separately from the same camera.
class FingerTest : public testing_support::EngineTest {
protected:
    FingerTest() {
        auto* cameraObject = engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        canvas = engine::CreateCanvas("UI", 0);
        engine::SceneObject* root = engine::CreateUIObject("PTutorFinger", canvas);
        engine::RectTransform::Of(*root).Stretch();
        // Kept inactive until the finger's fields are filled in, so that nothing running on
        // activation finds them null.
        root->SetActive(false);
        finger = root->AddComponent<UIPTutorFinger>();
        engine::SceneObject* tip = engine::CreateUIObject("Finger", root);
        auto& rt = engine::RectTransform::Of(*tip);
        // Both anchors sit in the parent's lower left corner, so the anchored position is measured
        // from there, just like a viewport point times the parent's size.
        rt.SetAnchors({0, 0}, {0, 0});
        finger->_fingerRT = &rt;
        finger->_fingerImage1 = engine::CreateUIObject("Ring", tip)->AddComponent<engine::Image>();
        finger->_fingerImage2 = engine::CreateUIObject("Hand", tip)->AddComponent<engine::Image>();
        finger->_mainCamera = camera;
        root->SetActive(true);
        // The size is read after a frame has passed, and only once; ScreenPoint relies on it
        // staying the same.
        Step(1);
        size = engine::RectTransform::Of(*root).Size();
    }
    // The routine runs up to its first wait before this returns, which is why zero-duration moves
    // can be checked without a Step.
    engine::TaskLifePtr Run(engine::Routine routine) { return finger->StartRoutine(std::move(routine)); }
    engine::Vector2 Anchored() const { return finger->_fingerRT->AnchoredPosition(); }
    float ScaleX() const { return finger->_fingerRT->GetSceneObject().GetTransform().LocalScale().x; }
    engine::SceneObject* Target(engine::Vector3 world) {
        engine::SceneObject* object = engine::SceneObject::Create("Target");
        object->GetTransform().SetPosition(world);
        return object;
    }
    // Uses the camera as it is at the time of the call, so compute the expected point after any
    // change to the camera.
    engine::Vector2 ScreenPoint(engine::Vector3 world) const {
        const engine::Vector3 v = camera->WorldToViewportPoint(world);
        return {v.x * size.x, v.y * size.y};
    }
    static void ExpectNear(engine::Vector2 a, engine::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* canvas = nullptr;
    UIPTutorFinger* finger = nullptr;
    engine::Vector2 size;
};

TEST_F(FingerTest, TimedOperationsRunOnUnscaledTimeAndEndExactlyAtTheirTarget) {
    // With a zero width every expected screen x would be 0 and the position checks would prove
    // little.
    ASSERT_GT(size.x, 0);
    engine::Time::SetTimeScale(0);  // a paused game still pulses and moves the finger
    Run(finger->Scale(0.75f, 0.25f));
    Step(6, 0.025);  // 0.15 s: under way
    EXPECT_GT(ScaleX(), 0.75f);
    EXPECT_LT(ScaleX(), 1.0f);
    // 0.3 s in all, past the 0.25 s duration: the scale must stop on the target and not run beyond
    // it.
    Step(6, 0.025);
    EXPECT_FLOAT_EQ(ScaleX(), 0.75f);

    Run(finger->Move(engine::Vector2{100, 200}, 0.5f));
    Step(30, 0.025);
    EXPECT_EQ(Anchored(), (engine::Vector2{100, 200}));
    // The offset counts from where the finger stands: 100 - 30 = 70 and 200 + 10 = 210.
    Run(finger->MoveByOffset({-30, 10}, 0.2f));
    Step(12, 0.025);
    EXPECT_EQ(Anchored(), (engine::Vector2{70, 210}));

    finger->_fingerImage1->SetColor(engine::Color(1, 0, 0, 1));
    finger->_defaultFadeDuration = 0.4f;
    Run(finger->Fade(0));  // -1: the default duration
    // 0.2 s, half of the 0.4 s default, so the image must still be partly visible; the next ten
    // frames bring it to 0.45 s.
    Step(8, 0.025);
    EXPECT_GT(finger->_fingerImage2->GetColor().a, 0);
    Step(10, 0.025);
    EXPECT_FLOAT_EQ(finger->_fingerImage1->GetColor().a, 0);
    EXPECT_FLOAT_EQ(finger->_fingerImage2->GetColor().a, 0);
    EXPECT_FLOAT_EQ(finger->_fingerImage1->GetColor().r, 1);  // colours are kept
    // The time scale is static, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(FingerTest, ScreenPointsAreViewportPointsTimesTheParentSize) {
    // The camera sees 10 units high: the point 2.5 up is three quarters up the screen.
    engine::SceneObject* target = Target({1, 2.5f, 0});
    // The view spans y from -5 to 5, so (2.5 + 5) / 10 = 0.75.
    EXPECT_NEAR(camera->WorldToViewportPoint({1, 2.5f, 0}).y, 0.75f, 1e-4);
    finger->MoveTo(target->GetTransform());
    EXPECT_NEAR(Anchored().y, 0.75f * size.y, 1e-3);
    ExpectNear(Anchored(), ScreenPoint({1, 2.5f, 0}));

    // Zero durations place the finger at once.
    Run(finger->Move(engine::Vector2{0, 0}, 0));
    EXPECT_EQ(Anchored(), (engine::Vector2{0, 0}));
    Run(finger->Move(engine::Ref<engine::SceneObject>(target), 0, false));
    ExpectNear(Anchored(), ScreenPoint({1, 2.5f, 0}));
    engine::SceneObject* from = Target({-3, 0, 0});
    // With no duration the start point is never seen; only the end counts.
    Run(finger->MoveFromTo(from, target, 0));
    ExpectNear(Anchored(), ScreenPoint({1, 2.5f, 0}));
    Run(finger->MoveToWorldPos({-2, -1, 0}, 0.2f));
    Step(15);
    ExpectNear(Anchored(), ScreenPoint({-2, -1, 0}));

    finger->SetFingerRotation(90);
    // A quarter turn takes the local x axis onto y, so the angle is in degrees and turns
    // counterclockwise.
    const engine::Vector3 right =
        finger->_fingerRT->GetSceneObject().GetTransform().LocalRotation() * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(right.y, 1, 1e-5);
}

TEST_F(FingerTest, MovingTargetsAreFollowedUntilTheFingerLetsGo) {
    engine::SceneObject* target = Target({0, 0, 0});
    // The last argument asks for the target to be read again during the move. It is shifted while
    // the move is still under way, so an end fixed at the start would leave the finger at the old
    // point.
    Run(finger->Move(engine::Ref<engine::SceneObject>(target), 0.5f, true));
    Step(10);
    target->GetTransform().SetPosition({2, 1, 0});
    Step(30);
    ExpectNear(Anchored(), ScreenPoint({2, 1, 0}));  // the end taken again every frame

    // Unlike the moves, the follow needs no Run: the finger keeps it going by itself until
    // HideFinger.
    finger->AttachTo(target);
    target->GetTransform().SetPosition({-1, 3, 0});
    Step(2);
    ExpectNear(Anchored(), ScreenPoint({-1, 3, 0}));
    finger->HideFinger();  // empties the follow, leaves the place
    EXPECT_FLOAT_EQ(finger->_fingerImage1->GetColor().a, 0);
    target->GetTransform().SetPosition({3, -3, 0});
    Step(2);
    ExpectNear(Anchored(), ScreenPoint({-1, 3, 0}));
    engine::SceneObject::Destroy(target);  // a destroyed target ends nothing badly
    finger->AttachTo(target);
    Step(3);
}

TEST_F(FingerTest, DelayWaitsRealTime) {
    bool done = false;
    // The lambda captures nothing and takes pointers instead: a coroutine copies its parameters
    // into its frame, while captures would stay behind in the lambda object. The flag must outlive
    // the routine.
    auto wait = [](UIPTutorFinger* f, bool* flag) -> engine::Routine {
        co_await f->Delay(0.5f);
        *flag = true;
    };
    // A wait on scaled time would never end here.
    engine::Time::SetTimeScale(0);
    Run(wait(finger, &done));
    Step(20, 0.02);  // 0.4 s
    EXPECT_FALSE(done);
    // 0.6 s in all, past the 0.5 s delay.
    Step(10, 0.02);
    EXPECT_TRUE(done);
    engine::Time::SetTimeScale(1);
}

}  // namespace
