/*
 * Counts the remaining time down each frame and destroys the object at zero or below.
 */
#include "game/economy/bars/FxDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace tarnwick {

void FxDestroy::Update() {
    DestroyTime -= engine::Time::DeltaTime();
    if (DestroyTime <= 0) engine::SceneObject::Destroy(&GetSceneObject());
}

}  // namespace tarnwick
