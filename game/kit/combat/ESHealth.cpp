/*
 * Applies an entity's damage and heal commands to its current health, and raises Died when an
 * accepted hit leaves none.
 */
#include "game/kit/combat/ESHealth.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tarnwick {

void ESHealth::OnEntityRegistered(quillon::Entity& entity) {
    CHealth* health = entity.EComponent<CHealth>();
    if (!health) return;
    engine::Ref<CHealth> ref = health;
    AddToEntityDisposable(entity, health->TakeDamage.Subscribe([ref](float amount) {
        CHealth* h = ref.Get();
        if (!h) return;
        const float now = static_cast<float>(engine::Time::TimeSinceStart());
        // With 0.5 s of invulnerability and a hit accepted at 10.0, one at 10.3 is dropped. A
        // dropped hit does not move LastDamageTime, so it cannot prolong the window.
        if (h->InvulnerabilityAfterDamageTaken > 0 &&
            now - h->LastDamageTime < h->InvulnerabilityAfterDamageTaken)
            return;
        h->CurrentHealthAmount = h->CurrentHealthAmount.Value() - amount;
        h->LastDamageTime = now;
        if (h->CurrentHealthAmount.Value() <= 0) h->Died.Execute();
    }));
    AddToEntityDisposable(entity, health->Heal.Subscribe([ref](float amount) {
        if (CHealth* h = ref.Get())
            h->CurrentHealthAmount = std::min(h->MaxHealth, h->CurrentHealthAmount.Value() + amount);
    }));
}

}  // namespace tarnwick
