/*
 * Answers curve lookups from a per-engine copy of the config's map, filled by the first lookup
 * that finds a live asset.
 */
#include "game/app/curves/Curves.h"

#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tarnwick {

namespace {
// An unset optional means "not read yet"; a map that was read but is empty counts as read.
struct Presets {
    std::optional<std::map<CurveType, engine::AnimationCurve>> presets;
};
}  // namespace

const engine::AnimationCurve* Curves::GetPreset(CurveType presetType) {
    Presets* state = engine::Engine::CurrentScoped<Presets>();
    if (!state) return nullptr;
    if (!state->presets) {
        std::shared_ptr<const CurvesConfig> config = CurvesConfig::FirstLoaded();
        if (!config) {
            engine::Log::Error("[Curves]: 无法初始化值！ 项目中未找到 CurvesConfig 的实例。");
            return nullptr;
        }
        // A copy, so lookups go on working after the asset is released.
        state->presets = config->CurvePresets;
    }
    auto it = state->presets->find(presetType);
    if (it == state->presets->end()) {
        engine::Log::Error(std::string("[Curves]: Preset ") + CurveTypeName(presetType) +
                           " is not stated in config.");
        return nullptr;
    }
    return &it->second;
}

}  // namespace tarnwick
