/*
 * Creates root objects, and defines the destructor where SceneObject is a complete type.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name) {
    _roots.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this)));
    return _roots.back().get();
}

}  // namespace engine
