#pragma once
// Draws a mesh with a shared material; per-renderer values come from its property block.
#include <memory>

#include "engine/core/Component.h"
#include "engine/kit/mesh/Material.h"
#include "engine/kit/mesh/MaterialPropertyBlock.h"
#include "engine/kit/mesh/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

private:
    MaterialPropertyBlock _block;
};

}  // namespace engine
