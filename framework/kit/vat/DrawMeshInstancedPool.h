/*
 * Keeps one set of draw settings for the whole pool and the matrices in a list of pages, tracked
 * by a count of used slots and a total of available ones. A frame runs as Clear, then the Add
 * calls, then Draw. Settings are read when Draw runs, so a setter called after Add still affects
 * the matrices already collected. Nothing here locks the shared state, so use from several threads
 * needs outside ordering.
 */
#pragma once
// Instance transforms collected for one mesh and material and drawn in pages of at most 1023
// matrices, one instanced draw call per page. Meant to be cleared, refilled and drawn every frame;
// pages are kept once grown, so a pool at its peak size allocates nothing more.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/kit/mesh/Graphics.h"
#include "engine/kit/mesh/Material.h"
#include "engine/kit/mesh/MaterialPropertyBlock.h"
#include "engine/kit/mesh/Matrix4x4.h"
#include "engine/kit/mesh/Mesh.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace quillon {

class DrawMeshInstancedPool {
public:
    // Slot i lives in page i / PageSize at position i % PageSize, and growth adds whole pages, so
    // _size stays a multiple of this.
    static constexpr int PageSize = 1023;

    using MeshPtr = std::shared_ptr<const engine::Mesh>;
    using MaterialPtr = std::shared_ptr<const engine::Material>;
    using BlockPtr = std::shared_ptr<const engine::MaterialPropertyBlock>;

    DrawMeshInstancedPool(MeshPtr mesh, int submeshIndex, MaterialPtr material,
                          BlockPtr materialPropertyBlock, engine::ShadowCastingMode shadowCastingMode,
                          bool receiveShadows, int layer, engine::Ref<engine::Camera> camera,
                          engine::LightProbeUsage lightProbeUsage);
    // Uses submesh 0, layer 0, no property block, no shadows and no light probes.
    DrawMeshInstancedPool(MeshPtr mesh, MaterialPtr material, engine::Ref<engine::Camera> camera);
    DrawMeshInstancedPool(MeshPtr mesh, MaterialPtr material, engine::ShadowCastingMode shadowCastingMode,
                          bool receiveShadows, engine::Ref<engine::Camera> camera);
    DrawMeshInstancedPool(MeshPtr mesh, MaterialPtr material, BlockPtr materialPropertyBlock,
                          engine::ShadowCastingMode shadowCastingMode, bool receiveShadows,
                          engine::Ref<engine::Camera> camera);

    // Matrices added since the last Clear; drawing does not lower it.
    int Count() const { return _drawCount; }
    // Matrices the pages can hold without growing.
    int Capacity() const { return _size; }

    const MeshPtr& MeshData() const { return _mesh; }
    void SetMeshData(MeshPtr mesh) { _mesh = std::move(mesh); }
    int SubmeshIndex() const { return _submeshIndex; }
    void SetSubmeshIndex(int index) { _submeshIndex = index; }
    const MaterialPtr& MaterialData() const { return _material; }
    void SetMaterialData(MaterialPtr material) { _material = std::move(material); }
    const BlockPtr& MaterialPropertyBlockData() const { return _materialPropertyBlock; }
    // Only the Draw without arguments uses this block; null is accepted and passed on as null.
    void SetMaterialPropertyBlockData(BlockPtr block) { _materialPropertyBlock = std::move(block); }
    engine::ShadowCastingMode ShadowCastingModeData() const { return _shadowCastingMode; }
    void SetShadowCastingModeData(engine::ShadowCastingMode mode) { _shadowCastingMode = mode; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    engine::LightProbeUsage LightProbeUsageData() const { return _lightProbeUsage; }
    void SetLightProbeUsageData(engine::LightProbeUsage usage) { _lightProbeUsage = usage; }
    const engine::Ref<engine::Camera>& CameraData() const { return _camera; }
    void SetCameraData(engine::Ref<engine::Camera> camera) { _camera = std::move(camera); }

    // The matrix is copied into its slot, so the caller may change its own afterwards.
    void Add(const engine::Matrix4x4& tsrMatrix);
    void Add(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale);
    // Only the count is reset; later Adds overwrite the old matrices in place.
    void Clear() { _drawCount = 0; }
    void Draw() { Draw(_materialPropertyBlock.get()); }
    // The given block replaces the stored one for this call only, even when it is null. An empty
    // pool issues no draw call.
    void Draw(const engine::MaterialPropertyBlock* mpBlock);

private:
    using Page = std::vector<engine::Matrix4x4>;

    MeshPtr _mesh;
    int _submeshIndex = 0;
    MaterialPtr _material;
    BlockPtr _materialPropertyBlock;
    engine::ShadowCastingMode _shadowCastingMode = engine::ShadowCastingMode::Off;
    bool _receiveShadows = false;
    int _layer = 0;
    engine::LightProbeUsage _lightProbeUsage = engine::LightProbeUsage::Off;
    engine::Ref<engine::Camera> _camera;
    // Used slots, and also the index the next Add writes to.
    int _drawCount = 0;
    // Slots across all pages: PageSize times the number of pages.
    int _size = 0;
    // Each page is one contiguous run that a draw call can take as a span, and adding a page does
    // not copy the matrices of earlier ones.
    std::vector<Page> _trsMatrices;
};

}  // namespace quillon
