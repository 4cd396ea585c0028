/*
 * Turns changes of a ragdoll's active flag and its hit commands into physics changes on the listed
 * bones. Both subscriptions walk AllRagdollRBs at the moment they fire, so ListAllRBs has to fill
 * it before the switch, and the switch has to come before a hit, which an upright character
 * ignores.
 */
#include "game/kit/character/ESCharacterRagdoll.h"

namespace tarnwick {

void ESCharacterRagdoll::OnEntityRegistered(quillon::Entity& entity) {
    CCharacterRagdoll* ragdoll = entity.EComponent<CCharacterRagdoll>();
    if (!ragdoll) return;
    engine::Ref<CCharacterRagdoll> ref = ragdoll;
    // Read once, before the subscription changes them. For a body that was not kinematic, on gives
    // true || false = true and off gives false again; one that was kinematic stays so both ways.
    const bool uprightKinematic = ragdoll->MainRB && ragdoll->MainRB->IsKinematic();
    const bool uprightTrigger = ragdoll->MainCollider && ragdoll->MainCollider->IsTrigger();

    AddToEntityDisposable(entity,
                          ragdoll->ActiveRagdoll.Subscribe([ref, uprightKinematic, uprightTrigger](bool on) {
                              CCharacterRagdoll* r = ref.Get();
                              if (!r) return;
                              if (engine::Animator* anim = r->Anim.Get()) anim->SetEnabled(!on);
                              for (const auto& bone : r->AllRagdollRBs)
                                  if (engine::Rigidbody* body = bone.Get()) {
                                      body->SetVelocity({});
                                      body->SetAngularVelocity({});
                                      body->SetKinematic(!on);
                                  }
                              if (engine::Rigidbody* main = r->MainRB.Get())
                                  main->SetKinematic(on || uprightKinematic);
                              if (engine::Collider* main = r->MainCollider.Get())
                                  main->SetTrigger(on || uprightTrigger);
                          }));

    AddToEntityDisposable(entity, ragdoll->AddHitForce.Subscribe([ref](const engine::Vector3& hit) {
        CCharacterRagdoll* r = ref.Get();
        if (!r || !r->ActiveRagdoll.Value()) return;
        // A hit of (0, 0, 4) becomes (0, 0, 1), so a character at (2, 0, 7) gets its blast centre
        // at (2, 0, 6); a zero hit puts it at the character's own position.
        const engine::Vector3 d = hit.Magnitude() > 1e-5f ? hit.Normalized() : engine::Vector3{};
        const engine::Vector3 centre = r->GetSceneObject().GetTransform().Position() - d;
        for (const auto& bone : r->AllRagdollRBs)
            if (engine::Rigidbody* body = bone.Get())
                body->AddExplosionForce(r->OnHitForce, centre, r->OnHitForceRadius,
                                        r->OnHitForceUpwardsModifier, engine::ForceMode::Impulse);
    }));
}

}  // namespace tarnwick
