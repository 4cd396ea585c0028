#pragma once
// The seven-day sign-in on the main screen: its panel, its entry button with the claim-due dot.
#include "features/common/MainScreenServices.h"
#include "features/signin/SignInPanel.h"

namespace features {

// Builds the hidden panel and its entry; it grants through the services' links.
features::SignInPanel* InstallSignIn(const features::MainScreenServices& services);

}  // namespace features
