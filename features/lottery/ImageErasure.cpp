/*
 * Looks up the image on its own object and can fit that object to its parent, once, in Awake.
 */
#include "features/lottery/ImageErasure.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace features {

void ImageErasure::Awake() {
    image = GetSceneObject().GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error(MissingImage, &GetSceneObject());
        return;
    }
    engine::SceneObject* parent = GetSceneObject().Parent();
    if (!fitBgOnAwake || !parent) return;
    const float own = engine::RectTransform::Of(GetSceneObject()).Size().y;
    const float parentHeight = engine::RectTransform::Of(*parent).Size().y;
    if (own <= 0) return;
    // An object 400 high under a parent 600 high gets 1.5 on every axis; width is not compared.
    // The test above keeps a zero height out of the division.
    const float k = parentHeight / own;
    GetSceneObject().GetTransform().SetLocalScale({k, k, k});
}

}  // namespace features
