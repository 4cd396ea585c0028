#pragma once
// The colour schemes the colour-scheme manager switches between. Materials are named.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

enum class ColorSchemes {
    None = 0,
    ColorScheme1 = 1,
    ColorScheme2,
    ColorScheme3,
    ColorScheme4,
    ColorScheme5
};
enum class ColorSchemeChangeLogic {
    RandomEveryLevel = 0,
    RandomEveryXCompletedLevels = 1,
    ChangeWithLevelProgression = 2
};

struct MaterialChange {
    std::string TargetMaterial;
    std::string MaterialVariant;
    engine::Color MainColor;
    engine::Color EmmisionColor;
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct ColorScheme {
    ColorSchemes AssociatedSchemeInEnum = ColorSchemes::None;
    bool ChangeSkyboxMaterial = false;
    std::string SchemeSkyboxMaterial;
    bool ChangeFogColor = false;
    engine::Color FogColor;
    std::vector<std::string> ColoredMaterialsList;
    std::vector<MaterialChange> SchemeColors;

    // Empty materials leave the list; every listed material gets exactly one change entry (the
    // first, in order), added when missing; entries for unlisted materials go.
    void OnValidate();
    void ReadFrom(const ConfigJson& json, const std::string& owner);
};

struct ColorSchemesConfig {
    bool ForceSpecificScheme = false;
    std::int32_t ForcedSchemeIndex = 0;
    ColorSchemeChangeLogic ChangeLogic = ColorSchemeChangeLogic::RandomEveryLevel;
    std::int32_t Interval = 1;
    std::vector<ColorScheme> ColorSchemesList;

    // ForcedSchemeIndex clamped to 0 … schemes − 1.
    void OnValidate();
    void ReadFrom(const ConfigJson& json, const std::string& owner);
    static std::shared_ptr<const ColorSchemesConfig> Load(const std::filesystem::path& path);
};

}  // namespace tarnwick
