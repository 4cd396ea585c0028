#pragma once
// Marks a car that is driving and may take part in a merge.
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

class CMergeable : public quillon::EntityComponent<CMergeable> {};

}  // namespace tarnwick
