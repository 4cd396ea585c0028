/*
 * Binds each registered face's sprite to its expression through a subscription that lasts as long
 * as the entity's registration.
 */
#include "game/kit/character/ESCharacterFace.h"

#include "engine/core/Log.h"

namespace tarnwick {

void ESCharacterFace::OnEntityRegistered(quillon::Entity& entity) {
    CCharacterFace* face = entity.EComponent<CCharacterFace>();
    if (!face) return;
    // Without a renderer at registration nothing is subscribed, so one assigned later has no
    // effect until the entity registers again.
    if (!face->FaceSR) {
        engine::Log::Error("[ESCharacterFace]: the face has no sprite renderer", &face->GetSceneObject());
        return;
    }
    engine::Ref<CCharacterFace> ref = face;
    AddToEntityDisposable(entity, face->CurrentExpression.Subscribe([ref](FaceExpression expression) {
        CCharacterFace* f = ref.Get();
        engine::SpriteRenderer* renderer = f ? f->FaceSR.Get() : nullptr;
        if (!renderer) return;
        auto it = f->FaceSprites.find(expression);
        if (it == f->FaceSprites.end() || !it->second) return;
        renderer->SetSprite(it->second);
    }));
}

}  // namespace tarnwick
