#pragma once
// The host platform's hooks on the main screen: the rank board push, the sidebar entry with its
// one-time reward, and screen recording with its share prompt.
#include "features/common/MainScreenServices.h"

namespace features {

void InstallHostHooks(const features::MainScreenServices& services);

}  // namespace features
