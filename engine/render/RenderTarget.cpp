/*
 * Hands out shared render targets of 1 to 8192 pixels a side and throws std::invalid_argument for
 * other sizes.
 */
#include "engine/render/RenderTarget.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<RenderTarget> RenderTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        throw std::invalid_argument("RenderTarget::Create: size out of range");
    return std::shared_ptr<RenderTarget>(new RenderTarget(width, height));
}

}  // namespace engine
