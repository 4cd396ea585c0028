/*
 * Answers transform and name queries from the owning scene object, which must be set.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _sceneObject->GetTransform();
}
const std::string& Component::Name() const {
    return _sceneObject->Name();
}

}  // namespace engine
