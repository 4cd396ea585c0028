/*
 * Arms each finish zone for a single win. Registration silences the fountains and subscribes to
 * the zone's trigger; the player's entry starts the fountains, raises the win event and sets the
 * timer that stops them. Both subscriptions go into the entity's disposables, and the callbacks
 * hold Refs they check before use, since zone, entity or system may be gone by then.
 */
#include "game/kit/level/ESFinishZone.h"

#include <memory>

#include "game/app/events/Events.h"
#include "game/kit/KitEffects.h"
#include "game/kit/KitStreams.h"
#include "game/kit/character/CharacterData.h"

namespace tarnwick {

namespace {
void StopFountains(CFinishZone& zone, bool clear) {
    for (const auto& fountain : zone.MoneyFountainsPS)
        if (engine::ParticleSystem* ps = fountain.Get())
            KitEffects::StopWithChildren(&ps->GetSceneObject(), clear);
}
}  // namespace

void ESFinishZone::OnEntityRegistered(quillon::Entity& entity) {
    CFinishZone* zone = entity.EComponent<CFinishZone>();
    if (!zone) return;
    StopFountains(*zone, true);
    engine::Collider* collider = zone->ZoneCollider.Get();
    if (!collider) return;
    engine::Ref<CFinishZone> ref = zone;
    engine::Ref<ESFinishZone> self = this;
    engine::Ref<quillon::Entity> entityRef = &entity;
    // Made anew on every registration, so a zone that is registered again can be won again.
    auto reached = std::make_shared<bool>(false);
    AddToEntityDisposable(entity, collider->OnTriggerEnter().Subscribe([ref, self, entityRef,
                                                                        reached](engine::Collider* other) {
        CFinishZone* z = ref.Get();
        if (*reached || !z || !other || other->IsTrigger() ||
            !other->GetSceneObject().GetComponent<CPlayer>())
            return;
        *reached = true;
        for (const auto& fountain : z->MoneyFountainsPS)
            if (engine::ParticleSystem* ps = fountain.Get())
                KitEffects::PlayWithChildren(&ps->GetSceneObject());
        Events::WinConditionReached().Execute();
        ESFinishZone* system = self.Get();
        quillon::Entity* e = entityRef.Get();
        // Handlers of the win event run inside Execute and may have removed the zone, so the
        // references are checked again before the timer is attached.
        if (!system || !e || !ref.Get()) return;
        // The timer stops the fountains with clear off, unlike the stop at registration.
        system->AddToEntityDisposable(*e, KitStreams::Timer(z->FountainsDuration).Subscribe([ref] {
            if (CFinishZone* zz = ref.Get()) StopFountains(*zz, false);
        }));
    }));
}

void ESLevelBehaviour::OnEntityRegistered(quillon::Entity& entity) {
    (void)entity.EComponent<CLevelData>();
}

}  // namespace tarnwick
