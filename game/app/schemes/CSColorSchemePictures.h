#pragma once
// The systems that keep tagged pictures in the current colour scheme for as long as they are
// registered; an empty current scheme (before the first choice) changes nothing.
#include "engine/core/Ref.h"
#include "framework/ecs/OnEntitySystem.h"
#include "framework/ecs/SystemDeclaration.h"
#include "game/app/managers/MColorSchemes.h"
#include "game/app/schemes/ColorSchemePictures.h"

namespace tarnwick {

class CSColorSchemePictureColor : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(CSColorSchemePictureColor, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) {
        d.OnEntitiesWithComponents<CColorSchemePictureColor>();
    }

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(quillon::Entity& entity) override;

private:
    engine::Ref<MColorSchemes> _mColorSchemes;
};

class CSColorSchemePictureSprite : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(CSColorSchemePictureSprite, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) {
        d.OnEntitiesWithComponents<CColorSchemePictureSprite>();
    }

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(quillon::Entity& entity) override;

private:
    engine::Ref<MColorSchemes> _mColorSchemes;
};

}  // namespace tarnwick
