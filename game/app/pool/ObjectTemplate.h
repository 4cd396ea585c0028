#pragma once
// A template of pooled objects: a named builder that makes one instance as a root object.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

namespace tarnwick {

struct ObjectTemplate {
    std::string Name;
    std::function<engine::SceneObject*()> Build;
};
using ObjectTemplatePtr = std::shared_ptr<const ObjectTemplate>;

}  // namespace tarnwick
