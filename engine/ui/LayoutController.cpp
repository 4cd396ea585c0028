/*
 * Puts a controller on the rebuilder's list while it is enabled, marked dirty on enable so it is
 * laid out afresh.
 */
#include "engine/ui/LayoutController.h"

#include <bit>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HashInto(std::size_t& seed, float value) {
    // Negative and positive zero compare equal but differ in bits, so both hash as 0.0f.
    HashInto(seed, std::size_t(std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value)));
}

RectTransform& LayoutController::Rect() const {
    return RectTransform::Of(GetSceneObject());
}

void LayoutController::Awake() {
    RectTransform::Of(GetSceneObject());
}

void LayoutController::OnEnable() {
    _dirty = true;
    LayoutRebuilder::Register(this);
}

void LayoutController::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

}  // namespace engine
