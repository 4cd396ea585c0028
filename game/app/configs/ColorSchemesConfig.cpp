/*
 * Reads colour schemes from JSON and brings them into a consistent state. `Load` starts at the
 * config's `ReadFrom`; the scheme and the config each finish reading with their own `OnValidate`,
 * which needs the lists to be filled already. The `owner` string grows into a dotted path that
 * names the field being read.
 */
#include "game/app/configs/ColorSchemesConfig.h"

#include <algorithm>
#include <unordered_set>

namespace tarnwick {

void MaterialChange::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Optional(json, owner, "TargetMaterial", TargetMaterial);
    Optional(json, owner, "MaterialVariant", MaterialVariant);
    Optional(json, owner, "MainColor", MainColor);
    // The key is spelled like the field, and the JSON must use the same spelling.
    Optional(json, owner, "EmmisionColor", EmmisionColor);
}

// The steps depend on their order. With materials A, "" and B and changes for C, A and A again,
// the empty name goes first, so no change is made for it. B is then appended, C dropped as
// unlisted, and the second A dropped as a repeat, leaving A and B.
void ColorScheme::OnValidate() {
    std::erase_if(ColoredMaterialsList, [](const std::string& m) { return m.empty(); });
    for (const std::string& material : ColoredMaterialsList) {
        const bool targeted =
            std::any_of(SchemeColors.begin(), SchemeColors.end(),
                        [&](const MaterialChange& c) { return c.TargetMaterial == material; });
        if (!targeted) SchemeColors.push_back(MaterialChange{material, {}, {}, {}});
    }
    std::erase_if(SchemeColors, [&](const MaterialChange& c) {
        return std::find(ColoredMaterialsList.begin(), ColoredMaterialsList.end(), c.TargetMaterial) ==
               ColoredMaterialsList.end();
    });
    std::unordered_set<std::string> seen;
    // `insert` reports false for a target already seen, so the earlier entry wins along with its
    // colours.
    std::erase_if(SchemeColors,
                  [&](const MaterialChange& c) { return !seen.insert(c.TargetMaterial).second; });
}

void ColorScheme::ReadFrom(const ConfigJson& json, const std::string& owner) {
    // An absent key keeps the default. The accepted range 0 to 5 mirrors the `ColorSchemes` enum
    // and must grow with it.
    if (json.contains("AssociatedSchemeInEnum"))
        ReadEnum(json["AssociatedSchemeInEnum"], owner + ".AssociatedSchemeInEnum", AssociatedSchemeInEnum,
                 [](int n) { return n >= 0 && n <= 5; });
    Optional(json, owner, "ChangeSkyboxMaterial", ChangeSkyboxMaterial);
    Optional(json, owner, "SchemeSkyboxMaterial", SchemeSkyboxMaterial);
    Optional(json, owner, "ChangeFogColor", ChangeFogColor);
    Optional(json, owner, "FogColor", FogColor);
    Optional(json, owner, "ColoredMaterialsList", ColoredMaterialsList);
    Optional(json, owner, "SchemeColors", SchemeColors);
    OnValidate();
}

// With three schemes the range is 0 to 2, so 7 becomes 2. An empty list passes -1 as the upper
// bound, and the outcome is then up to `ClampLikeEditor`.
void ColorSchemesConfig::OnValidate() {
    ForcedSchemeIndex =
        ClampLikeEditor(ForcedSchemeIndex, 0, static_cast<std::int32_t>(ColorSchemesList.size()) - 1);
}

void ColorSchemesConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    Optional(json, owner, "ForceSpecificScheme", ForceSpecificScheme);
    Optional(json, owner, "ForcedSchemeIndex", ForcedSchemeIndex);
    if (json.contains("ChangeLogic"))
        ReadEnum(json["ChangeLogic"], owner + ".ChangeLogic", ChangeLogic,
                 [](int n) { return n >= 0 && n <= 2; });
    Optional(json, owner, "Interval", Interval);
    Optional(json, owner, "ColorSchemes", ColorSchemesList);
    // Has to follow the reading of the schemes, because the index is clamped against their count.
    OnValidate();
}

std::shared_ptr<const ColorSchemesConfig> ColorSchemesConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<ColorSchemesConfig>(
        path, [](const ConfigJson& j, ColorSchemesConfig& c) { c.ReadFrom(j, "ColorSchemesConfig"); });
}

}  // namespace tarnwick
