#include "framework/core/extensions/TransformExtension.h"

#include "engine/core/SceneObject.h"

namespace quillon {

// The child count is read again on each pass, so children that `action` appends are visited too.
// `action` must keep the child alive, because its own children are walked afterwards.
void TransformExtension::ForEachChildRec(engine::Transform& source,
                                         const std::function<void(engine::Transform&)>& action) {
    engine::SceneObject& owner = source.Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        engine::Transform& child = owner.Child(i)->GetTransform();
        action(child);
        ForEachChildRec(child, action);
    }
}

}  // namespace quillon
