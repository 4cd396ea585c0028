#pragma once
// Floating income labels: "+amount" rising half a unit while it pops, then back to the pool.
#include <gmpxx.h>

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/curves/AnimationCurve.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/world/components/CIncomeText.h"

namespace tarnwick {

class MPool;

class ESIncomeTextBehaviour : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESIncomeTextBehaviour, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CIncomeText>(); }

    static constexpr float RiseSeconds = 0.75f;
    static constexpr float RiseHeight = 0.5f;

    // Set in the scene.
    engine::AnimationCurve _scaleCurve;
    // The money text of an amount, from the money layer (ConnectMoneyText); unset, plain digits.
    std::function<std::string(const mpz_class&)> MoneyText;

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(quillon::Entity& entity) override;

private:
    engine::Ref<MPool> _mPool;
};

}  // namespace tarnwick
