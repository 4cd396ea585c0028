#pragma once
// A shared material of the map's pictures: a shader name and named colour properties ("_Color",
// "_EmissionColor"). The pictures that draw with it repaint when its version moves, which every
// change does.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace tarnwick {

class SchemeMaterial {
public:
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* EmissionColorProperty = "_EmissionColor";

    SchemeMaterial(std::string name, std::string shader)
        : _name(std::move(name)), _shader(std::move(shader)) {}

    const std::string& Name() const { return _name; }
    const std::string& Shader() const { return _shader; }
    void SetShader(const std::string& shader);
    // Empty when the material has no such property.
    std::optional<engine::Color> GetColor(const std::string& property) const;
    void SetColor(const std::string& property, engine::Color color);
    // Takes every property of `other` in place of its own; the shader and the name stay.
    void CopyPropertiesFromMaterial(const SchemeMaterial& other);
    std::uint64_t Version() const { return _version; }

private:
    std::string _name;
    std::string _shader;
    std::map<std::string, engine::Color> _colors;
    std::uint64_t _version = 0;
};
using SchemeMaterialPtr = std::shared_ptr<SchemeMaterial>;

}  // namespace tarnwick
