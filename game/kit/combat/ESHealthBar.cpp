/*
 * Redraws an entity's health bar from each value of its current health; an entity without the
 * image or the bar object gets no subscription.
 */
#include "game/kit/combat/ESHealthBar.h"

namespace tarnwick {

void ESHealthBar::OnEntityRegistered(quillon::Entity& entity) {
    CHealth* health = entity.EComponent<CHealth>();
    if (!health || !health->ProgressBarImage || !health->ProgressBarObject) return;
    engine::Ref<CHealth> ref = health;
    AddToEntityDisposable(entity, health->CurrentHealthAmount.Subscribe([ref](float amount) {
        CHealth* h = ref.Get();
        if (!h) return;
        engine::SceneObject* bar = h->ProgressBarObject.Get();
        engine::Image* fill = h->ProgressBarImage.Get();
        if (!bar || !fill) return;
        // Past this test the amount lies strictly between 0 and the maximum, so the division below
        // has a positive divisor: 30 of 40 fills 0.75.
        if (amount >= h->MaxHealth || amount <= 0) {
            fill->SetFillAmount(1);
            bar->SetActive(false);
        } else {
            bar->SetActive(true);
            fill->SetFillAmount(amount / h->MaxHealth);
        }
    }));
}

}  // namespace tarnwick
