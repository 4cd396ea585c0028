#pragma once
// A floating income label: the amount of one trip and where it rises from. The amount is the
// big integer itself, so a payment beyond 64 bits shows in full.
#include <gmpxx.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/WorldText.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

struct IncomeSpawnData {
    mpz_class Amount;
    engine::Vector3 Position;
    bool operator==(const IncomeSpawnData& o) const {
        return Amount == o.Amount && Position.x == o.Position.x && Position.y == o.Position.y &&
               Position.z == o.Position.z;
    }
};

class CIncomeText : public quillon::EntityComponent<CIncomeText> {
public:
    engine::Ref<engine::SceneObject> Trans;
    engine::Ref<engine::WorldText> Label;
    engine::ReactiveProperty<IncomeSpawnData> OnSpawnData;
};

}  // namespace tarnwick
