#pragma once
// The secretaries panel and the show-off panel of the main scene, each opened from its own
// button of the entry column. The secretaries offer their free grants (to the sign-in and the
// wheel) through the services' links.
#include "features/common/MainScreenServices.h"

namespace features {

void InstallSecretaryFeatures(const features::MainScreenServices& services);

}  // namespace features
