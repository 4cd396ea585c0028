#pragma once
// The program's system classes, as an explicit list (there is no run-time type enumeration):
//   RunSystemsStartUp({SystemClassOf<ESCarDrive>(), SystemClassOf<STutor>()});
// called by the scenes once the first scene has loaded. Each class that declares
// RegisterAutomatically (or inherits it) and is not catalogued yet is added to the world's
// scene object.
#include <concepts>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/ecs/BaseSystem.h"

namespace quillon {

struct SystemClass {
    const std::type_info* type;
    const SystemDeclaration& (*declaration)();
    void (*addTo)(engine::SceneObject& object);
};

template <typename T>
requires std::derived_from<T, BaseSystem> &&(!std::is_abstract_v<T>)SystemClass SystemClassOf() {
    return SystemClass{&typeid(T), &T::StaticDeclaration,
                       [](engine::SceneObject& object) { object.AddComponent<T>(); }};
}

void RegisterSystemsAutomatically(const std::vector<SystemClass>& classes);

// The systems' start-up hook: the first call of a run registers `classes` automatically, later
// calls do nothing, so every scene start may call it. Answers whether this call registered.
bool RunSystemsStartUp(const std::vector<SystemClass>& classes);

}  // namespace quillon
