#pragma once
// The named animation curves. A loaded asset stays findable by `Curves` while it lives.
#include <filesystem>
#include <map>
#include <memory>

#include "engine/math/curves/AnimationCurve.h"
#include "game/app/configs/ConfigReader.h"

namespace tarnwick {

enum class CurveType { EaseInOut = 0, SlowIn = 1, FastIn = 2 };
const char* CurveTypeName(CurveType type);

struct CurvesConfig {
    std::map<CurveType, engine::AnimationCurve> CurvePresets;

    void ReadFrom(const ConfigJson& json, const std::string& owner);
    // Reads the asset and makes it the running engine's loaded curves asset.
    static std::shared_ptr<const CurvesConfig> Load(const std::filesystem::path& path);
    // The first loaded asset that still lives, or null.
    static std::shared_ptr<const CurvesConfig> FirstLoaded();
    static void AddLoaded(const std::shared_ptr<const CurvesConfig>& asset);
};

}  // namespace tarnwick
