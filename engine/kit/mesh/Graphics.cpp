/*
 * Collects the instanced draws of the present frame in a record scoped to the current engine.
 * Drawing and reading both go through CurrentRecord, which drops the calls of an older frame
 * before handing the record out.
 */
#include "engine/kit/mesh/Graphics.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct DrawRecord {
    std::int64_t frame = -1;
    std::vector<InstancedDrawCall> calls;
};

DrawRecord* CurrentRecord() {
    auto* record = Engine::CurrentScoped<DrawRecord>();
    if (!record) return nullptr;
    // Clearing happens on first use in a new frame, so a frame without draws reads as empty and
    // not as the last frame's list.
    if (record->frame != Time::FrameCount()) {
        record->calls.clear();
        record->frame = Time::FrameCount();
    }
    return record;
}

}  // namespace

void Graphics::DrawMeshInstanced(std::shared_ptr<const Mesh> mesh, int submeshIndex,
                                 std::shared_ptr<const Material> material,
                                 std::span<const Matrix4x4> matrices, int count,
                                 const MaterialPropertyBlock* properties, ShadowCastingMode castShadows,
                                 bool receiveShadows, int layer, Ref<Camera> camera,
                                 LightProbeUsage lightProbeUsage) {
    // Checked before the record is fetched, so a bad count throws even when nothing would be
    // recorded. It also keeps begin() + count within the span.
    if (count < 0 || count > MaxInstancesPerDraw || static_cast<std::size_t>(count) > matrices.size())
        throw std::invalid_argument("count");
    DrawRecord* record = CurrentRecord();
    if (!record) return;
    InstancedDrawCall call;
    call.mesh = std::move(mesh);
    call.submeshIndex = submeshIndex;
    call.material = std::move(material);
    // The matrices and properties are copied because the caller may change or free them after the
    // call; mesh and material are shared.
    call.matrices.assign(matrices.begin(), matrices.begin() + count);
    if (properties) call.properties = *properties;
    call.castShadows = castShadows;
    call.receiveShadows = receiveShadows;
    call.layer = layer;
    call.camera = std::move(camera);
    call.lightProbeUsage = lightProbeUsage;
    call.frame = record->frame;
    record->calls.push_back(std::move(call));
}

const std::vector<InstancedDrawCall>& Graphics::InstancedDrawsThisFrame() {
    static const std::vector<InstancedDrawCall> none;
    DrawRecord* record = CurrentRecord();
    // This is the live list: later draws in the frame extend it, and the first use in another
    // frame empties it. Copy it to keep it longer.
    return record ? record->calls : none;
}

}  // namespace engine
