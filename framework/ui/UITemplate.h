#pragma once
// An entity or transition template: a named C++ builder that makes the template's scene objects
// under a given parent and answers the root it made.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

namespace quillon {

struct UITemplate {
    using Builder = std::function<engine::SceneObject*(engine::SceneObject& parent)>;

    std::string Name;
    Builder Build;
};

using UITemplatePtr = std::shared_ptr<const UITemplate>;

}  // namespace quillon
