/*
 * Poses a copy of the shared mesh on the CPU, with one bone per vertex, so no weights are blended.
 */
#include "engine/kit/mesh/SkinnedMeshRenderer.h"

#include <cstddef>

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // Cleared before the mesh check, so without a shared mesh the caller gets an empty result, not
    // stale data.
    out.Clear();
    if (!sharedMesh) return;
    const Mesh& mesh = *sharedMesh;
    out.subMeshCount = mesh.subMeshCount;
    const std::size_t count = mesh.vertices.size();
    out.vertices.resize(count);
    out.normals.resize(mesh.normals.size());
    out.tangents.resize(mesh.tangents.size());
    for (std::size_t i = 0; i < count; ++i) {
        BonePose pose;
        if (i < boneIndices.size() && boneIndices[i] >= 0 &&
            static_cast<std::size_t>(boneIndices[i]) < bones.size())
            pose = bones[static_cast<std::size_t>(boneIndices[i])];
        out.vertices[i] = pose.rotation * mesh.vertices[i] + pose.position;
        // Directions turn with the bone but do not take its position.
        if (i < mesh.normals.size()) out.normals[i] = pose.rotation * mesh.normals[i];
        if (i < mesh.tangents.size()) {
            const Tangent& t = mesh.tangents[i];
            const Vector3 r = pose.rotation * Vector3{t.x, t.y, t.z};
            // w is not part of the direction, so it passes through unrotated.
            out.tangents[i] = {r.x, r.y, r.z, t.w};
        }
    }
}

}  // namespace engine
