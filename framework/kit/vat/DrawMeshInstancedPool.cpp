/*
 * Collects matrices into fixed-size pages and issues one instanced draw for each page in use. The
 * shorter constructors end in the nine-argument one, which makes the first page. Add fills slots
 * in order and appends a page when they run out, and Draw reads back the first _drawCount slots.
 * Draw leaves the count alone, so without a Clear the next Add continues after the matrices
 * already drawn.
 */
#include "framework/kit/vat/DrawMeshInstancedPool.h"

#include <span>

namespace quillon {

DrawMeshInstancedPool::DrawMeshInstancedPool(MeshPtr mesh, int submeshIndex, MaterialPtr material,
                                             BlockPtr materialPropertyBlock,
                                             engine::ShadowCastingMode shadowCastingMode, bool receiveShadows,
                                             int layer, engine::Ref<engine::Camera> camera,
                                             engine::LightProbeUsage lightProbeUsage)
    : _mesh(std::move(mesh)),
      _submeshIndex(submeshIndex),
      _material(std::move(material)),
      _materialPropertyBlock(std::move(materialPropertyBlock)),
      _shadowCastingMode(shadowCastingMode),
      _receiveShadows(receiveShadows),
      _layer(layer),
      _lightProbeUsage(lightProbeUsage),
      _camera(std::move(camera)),
      _size(PageSize) {
    // This page matches the initial _size, so the first 1023 Adds need no growth.
    _trsMatrices.emplace_back(PageSize);
}

DrawMeshInstancedPool::DrawMeshInstancedPool(MeshPtr mesh, MaterialPtr material,
                                             engine::Ref<engine::Camera> camera)
    : DrawMeshInstancedPool(std::move(mesh), 0, std::move(material), nullptr, engine::ShadowCastingMode::Off,
                            false, 0, std::move(camera), engine::LightProbeUsage::Off) {}

DrawMeshInstancedPool::DrawMeshInstancedPool(MeshPtr mesh, MaterialPtr material,
                                             engine::ShadowCastingMode shadowCastingMode, bool receiveShadows,
                                             engine::Ref<engine::Camera> camera)
    : DrawMeshInstancedPool(std::move(mesh), 0, std::move(material), nullptr, shadowCastingMode,
                            receiveShadows, 0, std::move(camera), engine::LightProbeUsage::Off) {}

DrawMeshInstancedPool::DrawMeshInstancedPool(MeshPtr mesh, MaterialPtr material,
                                             BlockPtr materialPropertyBlock,
                                             engine::ShadowCastingMode shadowCastingMode, bool receiveShadows,
                                             engine::Ref<engine::Camera> camera)
    : DrawMeshInstancedPool(std::move(mesh), 0, std::move(material), std::move(materialPropertyBlock),
                            shadowCastingMode, receiveShadows, 0, std::move(camera),
                            engine::LightProbeUsage::Off) {}

void DrawMeshInstancedPool::Add(const engine::Matrix4x4& tsrMatrix) {
    // The old count is the free slot. With one page and i = 1023, _size grows to 2046 and the
    // matrix lands in page 1, slot 0.
    const int i = _drawCount++;
    while (i >= _size) {
        _trsMatrices.emplace_back(PageSize);
        _size += PageSize;
    }
    _trsMatrices[static_cast<std::size_t>(i / PageSize)][static_cast<std::size_t>(i % PageSize)] = tsrMatrix;
}

void DrawMeshInstancedPool::Add(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale) {
    Add(engine::Matrix4x4::TRS(pos, rot, scale));
}

void DrawMeshInstancedPool::Draw(const engine::MaterialPropertyBlock* mpBlock) {
    if (_drawCount <= 0) return;
    // Add raises the count before it grows, so a failed page allocation can leave the count above
    // _size; the clamp keeps the page index in range.
    if (_drawCount > _size) _drawCount = _size;
    // 2500 matrices make two full pages and a rest of 454.
    const int fullPages = _drawCount / PageSize;
    const int rest = _drawCount % PageSize;
    auto drawPage = [&](int page, int count) {
        // The span covers the whole page, including slots left from earlier fills; count is what
        // limits the draw.
        engine::Graphics::DrawMeshInstanced(
            _mesh, _submeshIndex, _material,
            std::span<const engine::Matrix4x4>(_trsMatrices[static_cast<std::size_t>(page)]), count, mpBlock,
            _shadowCastingMode, _receiveShadows, _layer, _camera, _lightProbeUsage);
    };
    for (int page = 0; page < fullPages; ++page) drawPage(page, PageSize);
    // With an exact multiple of PageSize the page after the last full one may not exist, so it
    // must not be indexed.
    if (rest != 0) drawPage(fullPages, rest);
}

}  // namespace quillon
