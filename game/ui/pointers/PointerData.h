#pragma once
// The look of one off-screen pointer; each part is applied only when given.
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace tarnwick::ui {

struct PointerData {
    engine::SpritePtr TargetSprite;
    std::optional<engine::Color> TargetColor;
    std::optional<std::string> TargetLabel;
};

}  // namespace tarnwick::ui
