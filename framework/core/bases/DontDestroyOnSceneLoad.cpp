/*
 * Has the owning scene object kept across scene loads when the component awakes.
 */
#include "framework/core/bases/DontDestroyOnSceneLoad.h"

#include "engine/core/SceneObject.h"

namespace quillon {

void DontDestroyOnSceneLoad::Awake() {
    engine::SceneObject::DontDestroyOnLoad(&GetSceneObject());
}

}  // namespace quillon
