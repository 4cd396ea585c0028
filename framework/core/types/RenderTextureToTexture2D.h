#pragma once
// Copies what a camera last drew into a render target into a new texture of the same size. Render
// targets hold 8-bit RGBA only, so the texture is 8-bit RGBA as well.
#include <memory>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace quillon {

class RenderTextureToTexture2D {
public:
    // A target nothing was drawn into yet gives a fully transparent texture. A null target throws
    // std::invalid_argument.
    static std::shared_ptr<engine::Texture> Convert(const engine::RenderTargetPtr& rt);
};

}  // namespace quillon
