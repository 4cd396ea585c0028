#pragma once
// The scene's render settings that a colour scheme changes. The map stands in for a 3D scene's:
// its shared materials are the map's ("MapGround" paints the land of the areas not yet opened),
// the fog colour is the background the map camera clears to (the sea around the land), and the
// map has no skybox, so the skybox slot stays empty.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "game/app/schemes/SchemeMaterial.h"

namespace tarnwick {

class SceneLook : public engine::Behaviour {
public:
    static constexpr const char* MapGround = "MapGround";

    // The shared materials by name.
    std::map<std::string, SchemeMaterialPtr> materials;
    // Empty on the map.
    SchemeMaterialPtr skybox;

    // Null for a name the scene does not have.
    SchemeMaterialPtr Material(const std::string& name) const;

    bool fog = true;

    bool FogEnabled() const { return fog; }
    engine::Color FogColor() const { return _fogColor; }
    // The camera shows it at once.
    void SetFogColor(engine::Color color);
    // The camera that clears to the fog colour; it takes the current colour now.
    void SetBackgroundCamera(engine::Camera* camera);

private:
    engine::Ref<engine::Camera> _camera;
    engine::Color _fogColor;
};

}  // namespace tarnwick
