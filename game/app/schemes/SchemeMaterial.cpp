/*
 * Holds a shader name and colour properties, with a counter that rises on changes so users can
 * compare versions.
 */
#include "game/app/schemes/SchemeMaterial.h"

namespace tarnwick {

void SchemeMaterial::SetShader(const std::string& shader) {
    // The same shader again leaves the version alone, whereas SetColor raises it even for an equal
    // colour.
    if (shader == _shader) return;
    _shader = shader;
    ++_version;
}

std::optional<engine::Color> SchemeMaterial::GetColor(const std::string& property) const {
    auto it = _colors.find(property);
    if (it == _colors.end()) return std::nullopt;
    return it->second;
}

void SchemeMaterial::SetColor(const std::string& property, engine::Color color) {
    _colors[property] = color;
    ++_version;
}

void SchemeMaterial::CopyPropertiesFromMaterial(const SchemeMaterial& other) {
    if (&other == this) return;
    _colors = other._colors;
    ++_version;
}

}  // namespace tarnwick
