/*
 * Builds a compute shader whose kernel is a C++ lambda: each thread id names one texel, and the
 * thread copies the matching record into the three textures.
 */
#include "framework/kit/vat/VertexAnimationKernel.h"

#include <cstdint>

#include "framework/kit/vat/VertInfo.h"

namespace quillon {

std::shared_ptr<engine::ComputeShader> MakeVertexAnimationInfoTexGen() {
    auto shader = std::make_shared<engine::ComputeShader>("VATInfoTexGen");
    shader->AddKernel("CSMain", 8, 8, 1, [](const engine::ComputeContext& c, engine::ThreadId id) {
        engine::ComputeBuffer* info = c.GetBuffer("Info");
        engine::RenderTexture* pos = c.GetTexture("OutPosition");
        engine::RenderTexture* norm = c.GetTexture("OutNormal");
        engine::RenderTexture* tan = c.GetTexture("OutTangent");
        if (!info || !pos || !norm || !tan) return;
        const int width = pos->Width();
        // The baker dispatches more groups than the texture needs, so threads beyond its edge must
        // stop here.
        if (id.x >= width || id.y >= pos->Height()) return;
        // At width 128, texel (5, 2) reads record 261. The 64-bit products keep large textures
        // from overflowing.
        const std::int64_t index = static_cast<std::int64_t>(id.y) * width + id.x;
        const std::int64_t total = static_cast<std::int64_t>(c.GetInt("VertCount")) * c.GetInt("TotalFrames");
        // Texels after the last record return unwritten, and the buffer's own count guards the
        // read if the two totals differ.
        if (index >= total || index >= info->Count()) return;
        const VertInfo v = info->Get<VertInfo>(static_cast<int>(index));
        pos->SetPixel(id.x, id.y, {v.position.x, v.position.y, v.position.z, 1});
        norm->SetPixel(id.x, id.y, {v.normal.x, v.normal.y, v.normal.z, 0});
        tan->SetPixel(id.x, id.y, {v.tangent.x, v.tangent.y, v.tangent.z, 0});
    });
    return shader;
}

}  // namespace quillon
