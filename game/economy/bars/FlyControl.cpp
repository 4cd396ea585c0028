/*
 * Moves a coin in two linear legs, out to a scatter point and later on to the target, with the
 * component as owner of the tweens. The second leg also fades the coin and schedules its
 * destruction.
 */
#include "game/economy/bars/FlyControl.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tarnwick {

namespace {
void MoveOver(engine::Behaviour& owner, engine::Vector3 from, engine::Vector3 to, float seconds) {
    engine::Ref<engine::SceneObject> object(&owner.GetSceneObject());
    // The step holds a Ref, so one that runs after the object has gone moves nothing.
    engine::Tweens::Vec3(&owner, from, to, seconds, [object](const engine::Vector3& p) {
        if (engine::SceneObject* o = object.Get()) o->GetTransform().SetPosition(p);
    })->SetEase(engine::Ease::Linear);
}
}  // namespace

void FlyControl::Burst(engine::Vector3 point) {
    startpos = GetSceneObject().GetTransform().Position();
    vec1 = point;
    MoveOver(*this, startpos, vec1, BurstSeconds);
}

void FlyControl::FlyTo(engine::Vector3 target) {
    _flying = true;
    // Stops a burst still running, which would otherwise write the position against the flight; it
    // must precede the new tweens, which share this owner.
    engine::Tweens::Kill(this);
    endpos = GetSceneObject().GetTransform().Position();
    vec2 = target;
    MoveOver(*this, endpos, vec2, FlySeconds);
    if (engine::Image* image = GetSceneObject().GetComponent<engine::Image>()) {
        engine::Ref<engine::Image> faded(image);
        const engine::Color start = image->GetColor();
        // Fades from the coin's own alpha: an alpha of 0.8 is about 0.4 at 0.45 s.
        engine::Tweens::Float(this, start.a, 0, 0.3f,
                              [faded, start](const float& a) {
                                  if (engine::Image* i = faded.Get()) {
                                      engine::Color c = start;
                                      c.a = a;
                                      i->SetColor(c);
                                  }
                              })
            ->SetEase(engine::Ease::Linear)
            .SetDelay(0.3f);
    }
    engine::SceneObject* object = &GetSceneObject();
    engine::Tweens::DelayedCall(this, 0.61f, [object] { engine::SceneObject::Destroy(object); });
}

}  // namespace tarnwick
