/*
 * Fills curve maps from JSON and lists the assets per engine in load order, so a lookup can find
 * one without being handed it. The list holds weak pointers: whoever keeps the result of Load
 * decides how long the asset can be found.
 */
#include "game/app/curves/CurvesConfig.h"

#include <vector>

#include "engine/core/Engine.h"

namespace tarnwick {

namespace {
struct LoadedCurves {
    std::vector<std::weak_ptr<const CurvesConfig>> assets;
};
}  // namespace

const char* CurveTypeName(CurveType type) {
    switch (type) {
        case CurveType::EaseInOut:
            return "EaseInOut";
        case CurveType::SlowIn:
            return "SlowIn";
        case CurveType::FastIn:
            return "FastIn";
    }
    return "?";
}

void CurvesConfig::ReadFrom(const ConfigJson& json, const std::string& owner) {
    const std::string field = owner + ".CurvePresets";
    RequireField(json.contains("CurvePresets") && json["CurvePresets"].is_object(), field,
                 "should be an object of curves keyed by type name");
    for (auto it = json["CurvePresets"].begin(); it != json["CurvePresets"].end(); ++it) {
        CurveType type{};
        bool known = false;
        // Keys must match a type name exactly, case included: "SlowIn" is found, "slowin" is
        // rejected below.
        for (CurveType t : {CurveType::EaseInOut, CurveType::SlowIn, CurveType::FastIn})
            if (it.key() == CurveTypeName(t)) type = t, known = true;
        RequireField(known, field + "." + it.key(), "is not a curve type");
        // Indexing creates the entry that is then filled; a type the file leaves out gets none.
        ReadValue(it.value(), field + "." + it.key(), CurvePresets[type]);
    }
}

std::shared_ptr<const CurvesConfig> CurvesConfig::Load(const std::filesystem::path& path) {
    std::shared_ptr<const CurvesConfig> asset = LoadConfigFile<CurvesConfig>(
        path, [](const ConfigJson& j, CurvesConfig& c) { c.ReadFrom(j, "CurvesConfig"); });
    if (asset) AddLoaded(asset);
    return asset;
}

void CurvesConfig::AddLoaded(const std::shared_ptr<const CurvesConfig>& asset) {
    // Without the per-engine state the asset goes unlisted, though Load still returns it.
    if (auto* loaded = engine::Engine::CurrentScoped<LoadedCurves>()) loaded->assets.push_back(asset);
}

std::shared_ptr<const CurvesConfig> CurvesConfig::FirstLoaded() {
    auto* loaded = engine::Engine::CurrentScoped<LoadedCurves>();
    if (!loaded) return nullptr;
    // Expired entries are skipped, not removed: if the first asset is gone and the second lives,
    // the second is returned.
    for (auto& weak : loaded->assets)
        if (auto asset = weak.lock()) return asset;
    return nullptr;
}

}  // namespace tarnwick
