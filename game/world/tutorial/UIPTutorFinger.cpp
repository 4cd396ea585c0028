/*
 * Moves, scales, fades and turns the finger over the UI. The timed routines share one pattern:
 * read the start value, ease towards the end on unscaled time, and let a done step write the exact
 * end value. Targets in the world go through ScreenPointOf, which turns them into anchored
 * positions, and most timed moves end in MoveAlong, which asks a function for the target at every
 * step. Routines keep handles and check them, since the finger or its target can go while they
 * run.
 */
#include "game/world/tutorial/UIPTutorFinger.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/Disposable.h"
#include "framework/core/managers/ManagersContainer.h"
#include "framework/core/routines/CorCol.h"
#include "game/app/curves/Curves.h"
#include "game/world/camera/MCamera.h"

namespace tarnwick {

namespace {
// Without the shared curve the motion is linear; the clamp keeps the curve's input within 0 to 1.
float EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::AnimationCurve* curve = Curves::EaseInOut();
    return curve ? curve->Evaluate(t) : t;
}

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

engine::Task<void> UIPTutorFinger::OnCreation() {
    // A camera that is already set is kept.
    if (!_mainCamera) _mainCamera = MapCamera();
    co_return;
}

// Prefers the camera manager's main camera and falls back to the engine's. The result can still be
// null, which ScreenPointOf checks.
engine::Camera* UIPTutorFinger::MapCamera() {
    if (quillon::ManagersContainer* managers = quillon::ManagersContainer::Instance())
        if (MCamera* camera = managers->Resolve<MCamera>())
            if (engine::Camera* main = camera->MainCamera()) return main;
    return engine::Camera::Main();
}

engine::Vector2 UIPTutorFinger::Anchored() const {
    const engine::RectTransform* rt = _fingerRT.Get();
    return rt ? rt->AnchoredPosition() : engine::Vector2{};
}

void UIPTutorFinger::SetAnchored(engine::Vector2 position) {
    if (engine::RectTransform* rt = _fingerRT.Get()) rt->SetAnchoredPosition(position);
}

// Takes a world position and jumps there, unlike the timed overloads, whose points are anchored
// positions.
void UIPTutorFinger::Move(engine::Vector2 targetPosition) {
    if (engine::RectTransform* rt = _fingerRT.Get()) {
        rt->Sync();  // the parents' places must be current for the world point to land right
        rt->GetSceneObject().GetTransform().SetPosition({targetPosition.x, targetPosition.y, 0});
    }
}

engine::Routine UIPTutorFinger::Scale(float targetScale, float duration) {
    engine::Ref<engine::RectTransform> rt = _fingerRT;
    // The x scale stands for all axes, as the result is uniform. From 1.0 to 0.75, an eased value
    // of 0.5 gives 0.875.
    const float from = rt ? rt->GetSceneObject().GetTransform().LocalScale().x : targetScale;
    auto apply = [rt](float s) {
        if (engine::RectTransform* r = rt.Get()) r->GetSceneObject().GetTransform().SetLocalScale({s, s, s});
    };
    auto update = [apply, from, targetScale](float t) { apply(from + (targetScale - from) * t); };
    auto done = [apply, targetScale] { apply(targetScale); };
    co_await quillon::CorCol::LerpValue01(duration, EaseInOut, quillon::TimeScaleType::UNSCALED, update,
                                          done);
}

engine::Routine UIPTutorFinger::Fade(float targetAlpha, float duration) {
    // A duration of -1 asks for the default.
    if (duration == -1) duration = _defaultFadeDuration;
    engine::Ref<engine::Image> first = _fingerImage1, second = _fingerImage2;
    // Both images follow one fade that starts from the first image's alpha, so they carry the same
    // alpha from the first step on.
    const float from = first ? first->GetColor().a : targetAlpha;
    auto apply = [first, second](float alpha) {
        for (const auto& image : {first, second})
            if (engine::Image* i = image.Get()) {
                engine::Color c = i->GetColor();
                c.a = alpha;
                i->SetColor(c);
            }
    };
    auto update = [apply, from, targetAlpha](float t) { apply(from + (targetAlpha - from) * t); };
    auto done = [apply, targetAlpha] { apply(targetAlpha); };
    co_await quillon::CorCol::LerpValue01(duration, EaseInOut, quillon::TimeScaleType::UNSCALED, update,
                                          done);
}

// Hides at once by alpha alone. Clearing the disposables also stops the followers started by
// AttachTo; the object itself stays active.
void UIPTutorFinger::HideFinger() {
    FingerDisposables.Clear();
    for (const auto& image : {_fingerImage1, _fingerImage2})
        if (engine::Image* i = image.Get()) {
            engine::Color c = i->GetColor();
            c.a = 0;
            i->SetColor(c);
        }
}

engine::Vector2 UIPTutorFinger::ScreenPointOf(engine::Vector3 world) const {
    const engine::Camera* camera = _mainCamera ? _mainCamera.Get() : MapCamera();
    const engine::RectTransform* rt = _fingerRT.Get();
    // With no camera or no rectangle the answer is the present position, so a move towards it goes
    // nowhere.
    if (!camera || !rt) return Anchored();
    const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    engine::Vector2 size{};
    if (const engine::SceneObject* parent = rt->GetSceneObject().Parent())
        if (const auto* parentRT = parent->GetComponent<engine::RectTransform>()) size = parentRT->Size();
    // Viewport fractions times the parent's size: (0.5, 0.25) in a parent of 1080 x 1920 gives
    // (540, 480). The offset counts from the viewport's zero corner, so the finger's anchors must
    // sit at that corner of the parent. A parent without a rectangle gives (0, 0).
    return {viewport.x * size.x, viewport.y * size.y};
}

void UIPTutorFinger::MoveTo(const engine::Transform& targetT) {
    SetAnchored(ScreenPointOf(targetT.Position()));
}

// The start is read once, but the target is asked for at every step and once more at the end, so
// the finger lands on a target that moved meanwhile.
engine::Routine UIPTutorFinger::MoveAlong(std::function<engine::Vector2()> target, float duration) {
    engine::Ref<UIPTutorFinger> self(this);
    const engine::Vector2 from = Anchored();
    auto update = [self, from, target](float t) {
        if (UIPTutorFinger* f = self.Get()) f->SetAnchored(Lerp(from, target(), t));
    };
    auto done = [self, target] {
        if (UIPTutorFinger* f = self.Get()) f->SetAnchored(target());
    };
    co_await quillon::CorCol::LerpValue01(duration, EaseInOut, quillon::TimeScaleType::UNSCALED, update,
                                          done);
}

engine::Routine UIPTutorFinger::Move(engine::Vector2 targetPosition, float duration) {
    std::function<engine::Vector2()> target = [targetPosition] { return targetPosition; };
    co_await MoveAlong(target, duration);
}

engine::Routine UIPTutorFinger::MoveByOffset(engine::Vector2 offset, float duration) {
    // Fixed before the move begins: an offset of (10, 0) from (100, 50) ends at (110, 50),
    // although the anchored position changes on the way.
    const engine::Vector2 end = Anchored() + offset;
    std::function<engine::Vector2()> target = [end] { return end; };
    co_await MoveAlong(target, duration);
}

engine::Routine UIPTutorFinger::Move(engine::Ref<engine::SceneObject> targetT, float duration,
                                     bool movingTarget) {
    engine::Ref<UIPTutorFinger> self(this);
    // Serves as the target when movingTarget is false, and as the fallback when a followed object
    // disappears during the move.
    const engine::Vector2 fixed = targetT ? ScreenPointOf(targetT->GetTransform().Position()) : Anchored();
    std::function<engine::Vector2()> target = [self, targetT, fixed, movingTarget] {
        UIPTutorFinger* f = self.Get();
        if (!movingTarget || !f || !targetT) return fixed;
        return f->ScreenPointOf(targetT->GetTransform().Position());
    };
    co_await MoveAlong(target, duration);
}

engine::Routine UIPTutorFinger::MoveToWorldPos(engine::Vector3 targetWorldPos, float duration) {
    const engine::Vector2 end = ScreenPointOf(targetWorldPos);
    std::function<engine::Vector2()> target = [end] { return end; };
    co_await MoveAlong(target, duration);
}

// Both ends are looked up at every step, so the path follows either object as it moves. An empty
// handle stands for the finger's own current position.
engine::Routine UIPTutorFinger::MoveFromTo(engine::Ref<engine::SceneObject> fromT,
                                           engine::Ref<engine::SceneObject> toT, float duration) {
    engine::Ref<UIPTutorFinger> self(this);
    auto pointOf = [self](const engine::Ref<engine::SceneObject>& t) {
        UIPTutorFinger* f = self.Get();
        if (!f) return engine::Vector2{};
        return t ? f->ScreenPointOf(t->GetTransform().Position()) : f->Anchored();
    };
    auto update = [self, fromT, toT, pointOf](float t) {
        if (UIPTutorFinger* f = self.Get()) f->SetAnchored(Lerp(pointOf(fromT), pointOf(toT), t));
    };
    auto done = [self, toT, pointOf] {
        if (UIPTutorFinger* f = self.Get()) f->SetAnchored(pointOf(toT));
    };
    co_await quillon::CorCol::LerpValue01(duration, EaseInOut, quillon::TimeScaleType::UNSCALED, update,
                                          done);
}

void UIPTutorFinger::AttachTo(engine::Ref<engine::SceneObject> targetT) {
    engine::Ref<UIPTutorFinger> self(this);
    // The handles are passed as parameters, not captured: a coroutine keeps its parameters in its
    // frame, while captures would live in this local lambda, which is gone once AttachTo returns.
    auto follow = [](engine::Ref<UIPTutorFinger> finger,
                     engine::Ref<engine::SceneObject> target) -> engine::Routine {
        for (;;) {
            UIPTutorFinger* f = finger.Get();
            if (!f) co_return;
            // When the target is gone the finger stays where it was last put, and the loop idles
            // until it is stopped.
            if (target) f->SetAnchored(f->ScreenPointOf(target->GetTransform().Position()));
            co_await engine::NextFrame();
        }
    };
    engine::TaskLifePtr routine = StartRoutine(follow(self, targetT));
    // Lets HideFinger end the following.
    FingerDisposables.Add(engine::Disposable::Create([self, routine] {
        if (UIPTutorFinger* f = self.Get()) f->StopRoutine(routine);
    }));
}

// Replaces the current rotation instead of adding to it, so repeating a call changes nothing.
void UIPTutorFinger::SetFingerRotation(float angle) {
    if (engine::RectTransform* rt = _fingerRT.Get())
        rt->GetSceneObject().GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(angle, {0, 0, 1}));
}

// Counts real time, so a paused or sped-up game does not alter the wait. It ends on the first
// frame at or past the end time, and a duration of zero or less waits for no frame.
engine::Routine UIPTutorFinger::Delay(float duration) {
    const double end = engine::Time::RealtimeSinceStartup() + duration;
    while (engine::Time::RealtimeSinceStartup() < end) co_await engine::NextFrame();
}

}  // namespace tarnwick
