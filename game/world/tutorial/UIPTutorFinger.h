#pragma once
// The tutorial's pointing finger: a panel shown and hidden only by explicit calls, with
// operations that place, move, scale and fade its picture. Moves and scales run on unscaled time
// through the ease-in-out curve with their progress clamped to [0, 1], and end exactly at their
// target. Screen-point operations convert through the map's main camera.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanelKinds.h"

namespace tarnwick {

class UIPTutorFinger : public quillon::UISelfDependentPanel {
public:
    engine::CompositeDisposable FingerDisposables;
    engine::Ref<engine::RectTransform> _fingerRT;
    engine::Ref<engine::Image> _fingerImage1, _fingerImage2;
    float _defaultFadeDuration = 0.5f;
    // The camera that turns world points into screen points; the map camera's when unset.
    engine::Ref<engine::Camera> _mainCamera;

    // At once: the finger at the world position (x, y, 0).
    void Move(engine::Vector2 targetPosition);
    engine::Routine Scale(float targetScale, float duration);
    // Both pictures from the first one's alpha; -1 takes _defaultFadeDuration.
    engine::Routine Fade(float targetAlpha, float duration = -1);
    void HideFinger();
    // At once: at the target's screen point (its viewport point times the parent's size).
    void MoveTo(const engine::Transform& targetT);
    engine::Routine Move(engine::Vector2 targetPosition, float duration);
    engine::Routine MoveByOffset(engine::Vector2 offset, float duration);
    // Duration 0 places it at once; a moving target's point is taken again every frame.
    engine::Routine Move(engine::Ref<engine::SceneObject> targetT, float duration, bool movingTarget);
    engine::Routine MoveToWorldPos(engine::Vector3 targetWorldPos, float duration);
    // Both ends taken again every frame; duration 0 places it at `toT` at once.
    engine::Routine MoveFromTo(engine::Ref<engine::SceneObject> fromT, engine::Ref<engine::SceneObject> toT,
                               float duration);
    // From now on, every frame, at the target's screen point; held in FingerDisposables.
    void AttachTo(engine::Ref<engine::SceneObject> targetT);
    void SetFingerRotation(float angle);
    // Waits `duration` seconds of real time since start-up, tested once per frame.
    engine::Routine Delay(float duration);

    // The anchored position of the world point's screen point (null camera: the current one).
    engine::Vector2 ScreenPointOf(engine::Vector3 world) const;

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override { FingerDisposables.Clear(); }
    void OnHideEnd() override { FingerDisposables.Clear(); }

private:
    // The map camera's main camera, else the scene's main camera.
    static engine::Camera* MapCamera();
    engine::Vector2 Anchored() const;
    void SetAnchored(engine::Vector2 position);
    // Moves from the current anchored position to where `target` answers, asked every step.
    engine::Routine MoveAlong(std::function<engine::Vector2()> target, float duration);
};

}  // namespace tarnwick
