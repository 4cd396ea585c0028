#pragma once
// The secretaries panel and the show-off panel of the main scene, each opened from its own
// button of the entry column.
#include <filesystem>

namespace scenes {

void BuildSecretaryFeatures(const std::filesystem::path& assetDir);

}  // namespace scenes
