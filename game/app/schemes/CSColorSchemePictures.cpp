/*
 * Applies the current colour scheme to tagged pictures. Each system first waits for MColorSchemes,
 * then subscribes once per registered entity; on a scheme change the callback looks up the scheme
 * in the picture's own map and writes the colour or sprite to its targets. The two systems differ
 * only in what they write.
 */
#include "game/app/schemes/CSColorSchemePictures.h"

#include "framework/ecs/SystemsEntityDisposableExtension.h"

namespace tarnwick {

// Uses the enum's number, so a value of 2 gives "ColorScheme2".
std::string SchemeName(const ColorScheme& scheme) {
    return "ColorScheme" + std::to_string(static_cast<int>(scheme.AssociatedSchemeInEnum));
}

engine::Task<void> CSColorSchemePictureColor::OnSystemEnable() {
    _mColorSchemes = co_await MColorSchemes::ResolveAsync();
}

void CSColorSchemePictureColor::OnEntityRegistered(quillon::Entity& entity) {
    MColorSchemes* schemes = _mColorSchemes.Get();
    // Without the manager no subscription is made, and this registration leaves the picture as it
    // is.
    if (!schemes) return;
    // The callback holds a Ref, not a raw pointer, because the component may be gone when the
    // scheme changes.
    engine::Ref<CColorSchemePictureColor> picture(entity.EComponent<CColorSchemePictureColor>());
    auto subscription = schemes->CurrentColorScheme().Subscribe([this, picture](const ColorScheme* scheme) {
        CColorSchemePictureColor* p = picture.Get();
        if (!scheme || !p) return;
        auto it = p->SchemesColors.find(scheme->AssociatedSchemeInEnum);
        if (it == p->SchemesColors.end()) {
            LogError(p->GetSceneObject().Name() + " doesn't have color entry for '" + SchemeName(*scheme) +
                     "' color scheme.");
            // The picture keeps the look it had before.
            return;
        }
        if (p->ImageVariant)
            if (engine::Image* image = p->TargetImage.Get()) image->SetColor(it->second);
        if (p->SpriteRendererVariant)
            if (engine::SpriteRenderer* renderer = p->TargetSpriteRenderer.Get())
                renderer->SetColor(it->second);
    });
    // Ties the subscription to both this system and the entity.
    quillon::AddToEntityDisposable(subscription, this, &entity);
}

engine::Task<void> CSColorSchemePictureSprite::OnSystemEnable() {
    _mColorSchemes = co_await MColorSchemes::ResolveAsync();
}

void CSColorSchemePictureSprite::OnEntityRegistered(quillon::Entity& entity) {
    MColorSchemes* schemes = _mColorSchemes.Get();
    if (!schemes) return;
    engine::Ref<CColorSchemePictureSprite> picture(entity.EComponent<CColorSchemePictureSprite>());
    auto subscription = schemes->CurrentColorScheme().Subscribe([this, picture](const ColorScheme* scheme) {
        CColorSchemePictureSprite* p = picture.Get();
        if (!scheme || !p) return;
        auto it = p->SchemesSprites.find(scheme->AssociatedSchemeInEnum);
        if (it == p->SchemesSprites.end()) {
            LogError(" " + p->GetSceneObject().Name() + " doesn't have sprite entry for '" +
                     SchemeName(*scheme) + "' color scheme.");
            return;
        }
        // The two checks are independent, so an object with both an image and a sprite renderer
        // has both updated.
        if (p->ImageVariant)
            if (engine::Image* image = p->TargetImage.Get()) image->SetSprite(it->second);
        if (p->SpriteRendererVariant)
            if (engine::SpriteRenderer* renderer = p->TargetSpriteRenderer.Get())
                renderer->SetSprite(it->second);
    });
    quillon::AddToEntityDisposable(subscription, this, &entity);
}

}  // namespace tarnwick
