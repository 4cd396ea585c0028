#pragma once
// The UI manager's scene settings (what a scene editor would set on it).
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIHierarchyContainer.h"
#include "framework/ui/UIToolkit.h"

namespace quillon {

struct UIManagerSettings {
    // Required: without it the manager removes itself.
    std::shared_ptr<const UIConfig> UiConfig;
    // Handed out as UiCamera; the manager does not use it.
    engine::Ref<engine::Camera> UiCamera;
    // Start with the fade overlay fully raised (else clear).
    bool StartFaded = true;
    // The overlay image's colour; its alpha is ignored.
    engine::Color StartFadeColor{0, 0, 0, 1};
    // A raised overlay catches pointer input.
    bool RaycastFadeImg = true;
    // Replaces the default layer list when set.
    std::shared_ptr<UIHierarchyContainer> UiHierarchyOverrideContainer;
    // The creation and registration trace lines.
    bool LogEnabled = false;
};

}  // namespace quillon
