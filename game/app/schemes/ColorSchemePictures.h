#pragma once
// Pictures tagged to follow the colour scheme: a UI image and/or a sprite renderer on the same
// object takes the colour (or sprite) listed for the current scheme. A component on an object
// with neither removes itself with an error.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/ecs/EntityComponent.h"
#include "game/app/configs/ColorSchemesConfig.h"

namespace tarnwick {

// "ColorScheme<n>", as the logs name a scheme.
std::string SchemeName(const ColorScheme& scheme);

template <typename Self>
class ColorSchemePicture : public quillon::EntityComponent<Self> {
public:
    engine::Ref<engine::Image> TargetImage;
    bool ImageVariant = false;
    engine::Ref<engine::SpriteRenderer> TargetSpriteRenderer;
    bool SpriteRendererVariant = false;

protected:
    void OnComponentCreation() override {
        engine::SceneObject& object = this->GetSceneObject();
        TargetImage = object.GetComponent<engine::Image>();
        ImageVariant = static_cast<bool>(TargetImage);
        TargetSpriteRenderer = object.GetComponent<engine::SpriteRenderer>();
        SpriteRendererVariant = static_cast<bool>(TargetSpriteRenderer);
        if (ImageVariant || SpriteRendererVariant) return;
        engine::Log::Error(std::string("[") + Self::ClassName + "]: " + object.Name() +
                               " doesn't contain either Image nor SpriteRenderer component!",
                           &object);
        engine::SceneObject::Destroy(this);
    }
};

class CColorSchemePictureColor : public ColorSchemePicture<CColorSchemePictureColor> {
public:
    static constexpr const char* ClassName = "CColorSchemePictureColor";
    std::map<ColorSchemes, engine::Color> SchemesColors;
};

class CColorSchemePictureSprite : public ColorSchemePicture<CColorSchemePictureSprite> {
public:
    static constexpr const char* ClassName = "CColorSchemePictureSprite";
    std::map<ColorSchemes, engine::SpritePtr> SchemesSprites;
};

}  // namespace tarnwick
