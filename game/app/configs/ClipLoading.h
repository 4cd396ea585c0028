#pragma once
// Loads the clips an asset names by path under the asset folder; a clip that cannot be read is
// null (its error is logged by the loader) and plays as nothing.
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace tarnwick {

inline engine::AudioClipPtr LoadAssetClip(const std::filesystem::path& assetDir, const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::AudioClip::Load((assetDir / path).string());
}

}  // namespace tarnwick
