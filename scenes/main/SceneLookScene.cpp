/*
 * Creates the one look object that the colour schemes, the map camera and the area view share,
 * with its fog colour and ground material set before it is returned.
 */
#include "scenes/main/SceneLookScene.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "game/app/configs/CoreConfig.h"
#include "game/app/palette/UiPalette.h"
#include "game/app/schemes/SceneLook.h"

namespace scenes {

using tarnwick::PaletteColour;

tarnwick::SceneLook* BuildSceneLook(const std::filesystem::path& configDir) {
    engine::SceneObject* object = engine::SceneObject::Create("SceneLook");
    auto* look = object->AddComponent<tarnwick::SceneLook>();
    look->SetFogColor(PaletteColour("sea"));  // the palette's sea
    auto ground = std::make_shared<tarnwick::SchemeMaterial>(tarnwick::SceneLook::MapGround, "Flat");
    // If the file cannot be loaded, the material keeps the colour it was constructed with and is
    // still registered.
    if (const auto core = tarnwick::CoreConfig::Load(configDir / "core.json"))
        ground->SetColor(tarnwick::SchemeMaterial::ColorProperty, core->MapInactiveColors.StateColor);
    look->materials[ground->Name()] = ground;
    return look;
}

}  // namespace scenes
