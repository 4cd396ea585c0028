#pragma once
// One configured window or panel.
#include <optional>
#include <typeindex>
#include <vector>

#include "framework/ui/UITemplate.h"

namespace quillon {

struct UIEntityData {
    UITemplatePtr Prefab;
    // Create it in the UI manager's first batch instead of lazily, one per frame.
    bool LoadAtStartUp = false;
    // When set, replaces the accompanying panels of the window the template builds.
    std::optional<std::vector<std::type_index>> AccompanyingPanels;
};

}  // namespace quillon
