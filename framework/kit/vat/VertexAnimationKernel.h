#pragma once
// The kernel "CSMain" that writes baked vertex records into the three vertex-animation textures.
// Records are laid out frame after frame, row by row across the texture: record i = frame * V +
// vertex sits at texel (i mod width, i div width), so a packed texture holds the same records as
// an unpacked one. Positions are written with alpha 1, normals and tangents with alpha 0.
#include <memory>

#include "engine/kit/mesh/ComputeShader.h"

namespace quillon {

std::shared_ptr<engine::ComputeShader> MakeVertexAnimationInfoTexGen();

}  // namespace quillon
