/*
 * Combines a class's own declaration with its base's into a new object, leaving both inputs
 * unchanged.
 */
#include "framework/ecs/SystemDeclaration.h"

namespace quillon {

namespace {
template <typename T>
std::vector<T> OwnFirst(const std::vector<T>& own, const std::vector<T>& base) {
    std::vector<T> merged = own;
    merged.insert(merged.end(), base.begin(), base.end());
    return merged;
}
}  // namespace

SystemDeclaration SystemDeclaration::Merge(const SystemDeclaration& own, const SystemDeclaration& base) {
    SystemDeclaration merged;
    // A base's flag carries down: a derived class has no way to switch it off.
    merged._registerAutomatically = own._registerAutomatically || base._registerAutomatically;
    // Presence decides, not value: an own order of 0 still beats a base order of 10.
    merged._executionOrder = own._executionOrder ? own._executionOrder : base._executionOrder;
    merged._tags = OwnFirst(own._tags, base._tags);
    merged._requiredComponents = OwnFirst(own._requiredComponents, base._requiredComponents);
    merged._excludedComponents = OwnFirst(own._excludedComponents, base._excludedComponents);
    merged._requiredSystems = OwnFirst(own._requiredSystems, base._requiredSystems);
    return merged;
}

}  // namespace quillon
