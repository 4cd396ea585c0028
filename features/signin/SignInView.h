#pragma once
// The seven-day sign-in on the main screen: its panel, its entry button with the claim-due dot.
#include <filesystem>

#include "features/signin/SignInPanel.h"

namespace features {

// Builds the hidden panel; the links to the secretaries, the assets and the gift stay empty
// until those panels exist.
features::SignInPanel* BuildSignIn(const std::filesystem::path& assetDir);

}  // namespace features
