#pragma once
// A mesh deformed by a pose of bones. Each vertex follows one bone rigidly; the bind pose is the
// identity, so a bone's pose is the transform of its vertices from mesh space.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/kit/mesh/Mesh.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct BonePose {
    Vector3 position{};
    Quaternion rotation{};
};

class SkinnedMeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;
    // One per vertex; a vertex whose index is missing or out of range stays in place.
    std::vector<int> boneIndices;
    std::vector<BonePose> bones;

    // Writes the current pose of the shared mesh into `out` (vertices, normals, tangents).
    void BakeMesh(Mesh& out) const;
};

}  // namespace engine
