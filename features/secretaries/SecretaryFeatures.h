#pragma once
// The secretaries panel and the show-off panel of the main scene, each opened from its own
// button of the entry column; the secretaries' free grants are linked to the sign-in and the
// wheel on the scene's first frame.
#include <filesystem>

namespace features {

void BuildSecretaryFeatures(const std::filesystem::path& assetDir);

}  // namespace features
