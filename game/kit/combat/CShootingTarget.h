#pragma once
// Something shooters may aim at; they aim only at the groups they list.
#include <cstdint>

#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

class CShootingTarget : public quillon::EntityComponent<CShootingTarget> {
public:
    std::int32_t GroupIndex = 0;
};

}  // namespace tarnwick
