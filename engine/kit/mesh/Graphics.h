#pragma once
// Immediate draw calls. The 2D renderer has no 3D pipeline, so an instanced mesh draw is recorded
// for the frame in which it was made; the records of earlier frames are dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/kit/mesh/Material.h"
#include "engine/kit/mesh/MaterialPropertyBlock.h"
#include "engine/kit/mesh/Matrix4x4.h"
#include "engine/kit/mesh/Mesh.h"

namespace engine {

class Camera;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume };

struct InstancedDrawCall {
    std::shared_ptr<const Mesh> mesh;
    int submeshIndex = 0;
    std::shared_ptr<const Material> material;
    std::vector<Matrix4x4> matrices;
    std::optional<MaterialPropertyBlock> properties;
    ShadowCastingMode castShadows = ShadowCastingMode::Off;
    bool receiveShadows = false;
    int layer = 0;
    Ref<Camera> camera;  // null: every camera
    LightProbeUsage lightProbeUsage = LightProbeUsage::Off;
    std::int64_t frame = 0;
};

class Graphics {
public:
    static constexpr int MaxInstancesPerDraw = 1023;

    // Draws the first `count` of `matrices`; throws std::invalid_argument when count is negative,
    // above MaxInstancesPerDraw or above the matrices given. Recorded only while an engine runs.
    static void DrawMeshInstanced(std::shared_ptr<const Mesh> mesh, int submeshIndex,
                                  std::shared_ptr<const Material> material,
                                  std::span<const Matrix4x4> matrices, int count,
                                  const MaterialPropertyBlock* properties, ShadowCastingMode castShadows,
                                  bool receiveShadows, int layer, Ref<Camera> camera,
                                  LightProbeUsage lightProbeUsage);

    // The instanced draws made in the current frame, in call order.
    static const std::vector<InstancedDrawCall>& InstancedDrawsThisFrame();
};

}  // namespace engine
