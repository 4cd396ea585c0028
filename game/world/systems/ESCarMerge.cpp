/*
 * Merges one car into another when the car's OnMerge fires with a target. StartMerge takes the car
 * off its trip, shrinks its road lines and starts FlyInto, which moves it onto the target, clears
 * its grade, raises the target's and lets the target pulse. The shrinking is tied to the entity's
 * stay, while the flight is not. Cars are held by reference and looked up at each step, as either
 * may vanish on the way.
 */
#include "game/world/systems/ESCarMerge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/rx/Disposable.h"
#include "framework/core/routines/CorCol.h"
#include "game/app/managers/MConfig.h"
#include "game/world/components/CCar.h"
#include "game/world/components/CMergeable.h"

namespace tarnwick {

namespace {
int LerpCount(int from, float t) {
    // A count of 20 at t = 0.25 gives 15, and at t = 1 or beyond it gives 0.
    return static_cast<int>(std::nearbyint(float(from) * (1 - std::clamp(t, 0.0f, 1.0f))));
}
}  // namespace

engine::Task<void> ESCarMerge::OnSystemEnable() {
    engine::Ref<MConfig> config = co_await MConfig::ResolveAsync();
    _mConfig = config;
}

int ESCarMerge::TopGrade() const {
    const MConfig* config = _mConfig.Get();
    const int grades =
        config && config->Core() ? static_cast<int>(config->Core()->CarGradeSprites.size()) : 1;
    // Four sprites make 3 the top grade; an empty list or a missing configuration gives 0, never
    // -1.
    return std::max(grades - 1, 0);
}

void ESCarMerge::OnEntityRegistered(quillon::Entity& entity) {
    CCar* car = entity.EComponent<CCar>();
    if (!car) return;
    engine::Ref<ESCarMerge> self = this;
    engine::Ref<CCar> carRef = car;
    engine::Ref<quillon::Entity> entityRef = &entity;
    AddToEntityDisposable(entity, car->OnMerge.Subscribe([self, carRef, entityRef](engine::Ref<CCar> target) {
        ESCarMerge* system = self.Get();
        CCar* c = carRef.Get();
        quillon::Entity* e = entityRef.Get();
        if (system && c && e) system->StartMerge(*e, *c, target);
    }));
}

void ESCarMerge::StartMerge(quillon::Entity& entity, CCar& car, engine::Ref<CCar> target) {
    CCar* v = target.Get();
    if (!v) return;
    // Leaving the driving system ends the trip, and with it a payment still waiting in a pause.
    entity.DisableComponent<CMergeable>();
    if (engine::TrailRenderer* trail = car.Trail.Get()) trail->SetEmitting(true);
    engine::LineRenderer* road = car.RoadLine.Get();
    engine::LineRenderer* dash = car.DashLine.Get();
    // The counts are fixed here as the starting lengths, because the shrink overwrites the live
    // ones at every step.
    const int startRoad = road ? road->PositionCount() : 0;
    const int startDash = dash ? dash->PositionCount() : 0;
    engine::Ref<engine::LineRenderer> roadRef = road, dashRef = dash;
    quillon::CorCol::ValueUpdate shrink = [roadRef, dashRef, startRoad, startDash](float t) {
        if (engine::LineRenderer* r = roadRef.Get()) r->SetPositionCount(LerpCount(startRoad, t));
        if (engine::LineRenderer* d = dashRef.Get()) d->SetPositionCount(LerpCount(startDash, t));
    };
    engine::TaskLifePtr shrinking =
        StartRoutine(quillon::CorCol::LerpValue01(LineShrinkSeconds, shrink, nullptr));
    engine::Ref<ESCarMerge> self = this;
    AddToEntityDisposable(entity, engine::Disposable::Create([self, shrinking] {
                              if (ESCarMerge* system = self.Get()) system->StopRoutine(shrinking);
                          }));
    // The flight belongs to the system, so it outlives the car's stay.
    StartRoutine(FlyInto(&car, target, v->Grade().Value()));
}

// startGrade is the target's grade when the merge began, so a change to it during the flight does
// not affect the result.
engine::Routine ESCarMerge::FlyInto(engine::Ref<CCar> carRef, engine::Ref<CCar> target, int startGrade) {
    CCar* car = carRef.Get();
    if (!car) co_return;
    const engine::Vector3 startPos = car->GetSceneObject().GetTransform().Position();
    const engine::Quaternion startRot = car->GetSceneObject().GetTransform().Rotation();
    const engine::AnimationCurve movement = _movementAndRotationCurve;
    const engine::AnimationCurve scale = _scaleCurve;
    quillon::CorCol::ValueUpdate fly = [carRef, target, startPos, startRot, movement, scale](float t) {
        CCar* c = carRef.Get();
        CCar* v = target.Get();
        if (!c || !v) return;
        const float m = std::clamp(movement.Evaluate(t), 0.0f, 1.0f);
        engine::Transform& transform = c->GetSceneObject().GetTransform();
        // The goal is read anew at each step, so the flight ends on the target even if it moves
        // meanwhile.
        const engine::Transform& goal = v->GetSceneObject().GetTransform();
        transform.SetPosition(engine::Vector3::Lerp(startPos, goal.Position(), m));
        transform.SetRotation(engine::Quaternion::Slerp(startRot, goal.Rotation(), m));
        // A curve value of 0 gives the normal size and 1 gives PeakScale, so the curve must end at
        // 0 for the size to return to normal.
        const float s = 1 + (PeakScale - 1) * std::clamp(scale.Evaluate(t), 0.0f, 1.0f);
        transform.SetLocalScale({s, s, s});
    };
    co_await quillon::CorCol::LerpValue01(FlySeconds, fly, nullptr);
    if (CCar* c = carRef.Get()) {
        c->GetSceneObject().SetActive(false);
        // A negative grade marks the car as absent; ESCarBehaviour shows it again once the grade
        // is 0 or more.
        c->Grade() = -1;
    }
    // With four sprites, grade 2 becomes 3, and 3 stays 3.
    if (CCar* v = target.Get()) v->Grade() = std::min(startGrade + 1, TopGrade());
    quillon::CorCol::ValueUpdate pulse = [target, scale](float t) {
        if (CCar* v = target.Get()) {
            const float s = 1 + (PeakScale - 1) * std::clamp(scale.Evaluate(t), 0.0f, 1.0f);
            v->GetSceneObject().GetTransform().SetLocalScale({s, s, s});
        }
    };
    co_await quillon::CorCol::LerpValue01(PulseSeconds, pulse, nullptr);
}

}  // namespace tarnwick
