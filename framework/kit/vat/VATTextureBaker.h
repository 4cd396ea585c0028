#pragma once
// Bakes the clips of the skinned mesh under this object into vertex-animation textures: for every
// clip a position, a normal and a tangent texture of half floats, written by the "CSMain" kernel.
// The textures stay alive in the engine under their names; the baker keeps none of them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/kit/mesh/ComputeShader.h"
#include "framework/kit/vat/ClipInfo.h"
#include "framework/kit/vat/VATBakePlan.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace quillon {

class VATTextureBaker : public engine::Behaviour {
public:
    std::shared_ptr<engine::ComputeShader> InfoTexGen;
    std::string PlayShader;  // the playing shader's name; baking does not read it
    std::vector<ClipInfo> ClipsInfos;
    float SamplingInterval = 0.05f;
    bool PackTightly = true;
    bool GenerateTangents = false;  // baking does not read it
    bool DebugLog = false;

    void Bake();

private:
    void BakeClip(const ClipInfo& info, engine::SkinnedMeshRenderer& skin, int vertexCount);
};

}  // namespace quillon
