/*
 * Finds shared materials by name and keeps the fog colour and one camera's background equal,
 * whichever of the colour and the camera is set first.
 */
#include "game/app/schemes/SceneLook.h"

namespace tarnwick {

SchemeMaterialPtr SceneLook::Material(const std::string& name) const {
    auto it = materials.find(name);
    return it == materials.end() ? nullptr : it->second;
}

void SceneLook::SetFogColor(engine::Color color) {
    _fogColor = color;
    if (engine::Camera* camera = _camera.Get()) camera->SetBackgroundColor(color);
}

void SceneLook::SetBackgroundCamera(engine::Camera* camera) {
    _camera = camera;
    if (camera) camera->SetBackgroundColor(_fogColor);
}

}  // namespace tarnwick
