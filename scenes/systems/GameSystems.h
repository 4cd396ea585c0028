#pragma once
// The program's system classes, an explicit list (static libraries drop self-registering
// objects). Each game system class goes here as SystemClassOf<T>(); the systems' start-up hook
// adds those that register automatically.
#include <vector>

#include "framework/ecs/SystemClass.h"

namespace scenes {

std::vector<quillon::SystemClass> GameSystemClasses();

}  // namespace scenes
