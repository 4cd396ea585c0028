#pragma once
// An optional asset that replaces the UI manager's list of layers (bottom layer first). Each pair
// is a fresh scene object, which becomes a layer, and the key type of the entities placed in it.
// The manager always appends the transitions layer itself, so no key may be UITransition.
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
}

namespace quillon {

class UIHierarchyContainer {
public:
    using Layer = std::pair<engine::SceneObject*, std::type_index>;

    virtual ~UIHierarchyContainer() = default;
    virtual std::vector<Layer> GetHierarchyStructureOverride() { return {}; }
};

}  // namespace quillon
