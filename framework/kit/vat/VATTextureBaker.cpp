/*
 * Samples each clip into a flat list of vertex records and has a compute kernel spread them over
 * three textures. Bake checks the skin, the clip list and the shader once, then BakeClip handles
 * the clips one by one. For each clip it plans the size, creates the textures, poses the object
 * and records the skin frame by frame, then uploads the records and dispatches. The record order
 * must match the index the kernel computes from its texel.
 */
#include "framework/kit/vat/VATTextureBaker.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/kit/mesh/ComputeBuffer.h"
#include "engine/kit/mesh/Mesh.h"
#include "engine/kit/mesh/RenderTexture.h"
#include "engine/kit/mesh/SkinnedMeshRenderer.h"
#include "framework/kit/vat/VertInfo.h"

namespace quillon {

void VATTextureBaker::Bake() {
    auto* skin = GetSceneObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (!skin || !skin->sharedMesh) {
        engine::Log::Error("VATTextureBaker: no skinned mesh under " + GetSceneObject().Name(),
                           &GetSceneObject());
        return;
    }
    if (ClipsInfos.empty()) return;
    if (!InfoTexGen) {
        engine::Log::Error("VATTextureBaker: InfoTexGen is not set", &GetSceneObject());
        return;
    }
    const int vertexCount = skin->sharedMesh->VertexCount();
    // A missing or too short clip costs only its own textures; the remaining entries are still
    // baked.
    for (const ClipInfo& info : ClipsInfos) {
        if (!info.Clip) {
            engine::Log::Error("VATTextureBaker: a clip entry has no clip; skipped", &GetSceneObject());
            continue;
        }
        BakeClip(info, *skin, vertexCount);
    }
}

void VATTextureBaker::BakeClip(const ClipInfo& info, engine::SkinnedMeshRenderer& skin, int vertexCount) {
    const engine::AnimationClip& clip = *info.Clip;
    const float length = clip.length;
    const VATBakePlan plan =
        VATBakePlan::ForClip(vertexCount, length, info.Looping, SamplingInterval, PackTightly);
    if (!plan.Bakeable()) {
        engine::Log::Error(engine::Log::Concat("VATTextureBaker: clip ", clip.name, " is too short to bake (",
                                               plan.rows, " frame rows for ", length, " s); skipped"),
                           &GetSceneObject());
        return;
    }

    static constexpr std::array<const char*, 3> kSuffixes = {"_posTex", "_normTex", "_tanTex"};
    std::array<std::shared_ptr<engine::RenderTexture>, 3> textures;
    // The three textures share one size, so the same texel holds the same vertex and frame in
    // each.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        auto texture =
            engine::RenderTexture::New(plan.width, plan.height, 0, engine::RenderTextureFormat::ARGBHalf);
        texture->name = GetSceneObject().Name() + "_" + clip.name + kSuffixes[i];
        texture->enableRandomWrite = true;
        texture->Create();
        // The kernel leaves texels past the last record unwritten, so they keep this clear colour.
        // With 1000 vertices and 30 frames, 30000 of 32768 texels are written.
        texture->Clear(true, true, engine::Color::Clear());
        textures[i] = std::move(texture);
    }

    if (DebugLog) engine::Log::Info(engine::Log::Concat("---->dt:", plan.dt), &GetSceneObject());
    engine::Mesh scratch;
    std::vector<VertInfo> records;
    records.reserve(static_cast<std::size_t>(plan.frames) * static_cast<std::size_t>(vertexCount));
    for (int j = 0; j < plan.frames; ++j) {
        // A non-looping 1.5 s clip with 30 frames reaches 1.5 at j = 29 and is held at 1.4999,
        // just inside the clip. A looping one stops at 1.45, one step before it wraps.
        const float t = std::clamp(plan.dt * static_cast<float>(j), 0.0f, length - 0.0001f);
        if (DebugLog) engine::Log::Info(engine::Log::Concat(t / length), &GetSceneObject());
        // The pose must be set before BakeMesh, which captures the skin as it stands at that
        // moment.
        clip.SampleAnimation(GetSceneObject(), t);
        skin.BakeMesh(scratch);
        for (int v = 0; v < vertexCount; ++v) {
            const auto i = static_cast<std::size_t>(v);
            // A record is pushed even when the mesh lacks normals or tangents. Skipping one would
            // shift every later vertex away from its place at frame * vertexCount + v.
            VertInfo record{};
            if (i < scratch.vertices.size()) record.position = scratch.vertices[i];
            if (i < scratch.normals.size()) record.normal = scratch.normals[i];
            if (i < scratch.tangents.size())
                record.tangent = {scratch.tangents[i].x, scratch.tangents[i].y, scratch.tangents[i].z};
            records.push_back(record);
        }
    }

    auto buffer = std::make_shared<engine::ComputeBuffer>(plan.frames * vertexCount,
                                                          static_cast<int>(sizeof(VertInfo)));
    buffer->SetData(std::span<const VertInfo>(records));

    const int kernel = InfoTexGen->FindKernel("CSMain");
    unsigned gx = 1, gy = 1, gz = 1;
    InfoTexGen->GetKernelThreadGroupSizes(kernel, gx, gy, gz);
    InfoTexGen->SetInt("VertCount", vertexCount);
    InfoTexGen->SetInt("TotalFrames", plan.frames);
    InfoTexGen->SetBool("Looping", info.Looping);
    InfoTexGen->SetBuffer(kernel, "Info", buffer);
    InfoTexGen->SetTexture(kernel, "OutPosition", textures[0]);
    InfoTexGen->SetTexture(kernel, "OutNormal", textures[1]);
    InfoTexGen->SetTexture(kernel, "OutTangent", textures[2]);
    // The extra group covers sizes that do not divide evenly or are smaller than a group: width 4
    // with groups of 8 gives 0 + 1. Width 128 gives 17 groups, and the kernel ignores the columns
    // from 128 on.
    InfoTexGen->Dispatch(kernel, plan.width / static_cast<int>(gx) + 1,
                         plan.height / static_cast<int>(gy) + 1, 1);
    // The dispatch reads the records from this buffer, so it is released only afterwards.
    buffer->Release();
}

}  // namespace quillon
