#pragma once
// Queries of the current engine's physics world.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Whether trigger colliders stop a line cast. By default they do not: triggers are zones, and a
// line of sight passes through them.
enum class TriggerRule { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
};

class Physics {
public:
    static constexpr std::int32_t AllLayers = -1;

    // True when a collider on a layer of `layerMask` lies on the segment from `from` to `to`;
    // `hit` (when given) gets the nearest. Objects moved by their transform since the last step
    // are seen where they are now.
    static bool Linecast(Vector3 from, Vector3 to, std::int32_t layerMask = AllLayers,
                         RaycastHit* hit = nullptr, TriggerRule triggers = TriggerRule::Ignore);
    // Brings the world up to the transforms: bodies built or rebuilt, moved objects' bounds.
    static void SyncTransforms();
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
