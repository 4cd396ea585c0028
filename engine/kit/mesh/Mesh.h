#pragma once
// Vertex data of a 3D mesh: positions, normals and tangents (w holds the bitangent's sign).
// The 2D renderer never draws these; they feed baking and instanced draw records.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct Tangent {
    float x = 1, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Tangent&) const = default;
};

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    // Either empty or one per vertex.
    std::vector<Vector3> normals;
    std::vector<Tangent> tangents;
    int subMeshCount = 1;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear() {
        vertices.clear();
        normals.clear();
        tangents.clear();
    }
};

}  // namespace engine
