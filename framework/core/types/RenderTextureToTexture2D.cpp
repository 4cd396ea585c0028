/*
 * Chooses between the target's own pixels and a zero-filled buffer, and hands either one to the
 * same texture factory.
 */
#include "framework/core/types/RenderTextureToTexture2D.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quillon {

std::shared_ptr<engine::Texture> RenderTextureToTexture2D::Convert(const engine::RenderTargetPtr& rt) {
    if (!rt) throw std::invalid_argument("rt");
    if (rt->HasContent()) return engine::Texture::FromRGBA(rt->Width(), rt->Height(), rt->Pixels());
    // Four bytes per pixel; the sides are widened first so that the product is not computed in
    // int.
    const std::vector<std::uint8_t> clear(std::size_t(rt->Width()) * std::size_t(rt->Height()) * 4, 0);
    return engine::Texture::FromRGBA(rt->Width(), rt->Height(), clear);
}

}  // namespace quillon
