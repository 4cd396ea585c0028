#pragma once
// The pooled objects of the fleet: a car (sprite, road, dotted road, trail, merge sparkle) and a
// floating income label.
#include <string>

#include "engine/render/Texture.h"
#include "game/app/pool/ObjectTemplate.h"

namespace tarnwick {

// Sorting orders of the fleet's layers, over the map's.
struct FleetLayers {
    static constexpr int Road = 10;
    static constexpr int Dash = 11;
    static constexpr int Trail = 12;
    static constexpr int Car = 40;
    static constexpr int Sparkle = 41;
    static constexpr int IncomeText = 100;
};

// Car pictures are drawn this many pixels per world unit.
inline constexpr float CarPixelsPerUnit = 320;

// `dot` tiles the dotted road; without it the dotted road is a thin plain line.
ObjectTemplatePtr MakeCarTemplate(std::shared_ptr<engine::Texture> dot);
ObjectTemplatePtr MakeIncomeTextTemplate(const std::string& name);

}  // namespace tarnwick
