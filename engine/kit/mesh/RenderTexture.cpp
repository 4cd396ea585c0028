/*
 * Keeps a texture in memory as half floats, four to a texel, row after row. New makes the object
 * without storage; Create allocates zeroed texels and lists the texture with the current engine,
 * and Release undoes both. Pixel access goes through Index, which throws unless the texture is
 * created and the texel lies inside it.
 */
#include "engine/kit/mesh/RenderTexture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/kit/mesh/Half.h"

namespace engine {
namespace {

// Holds owning pointers, so a listed texture stays alive even when its maker lets go of it.
struct LiveTextures {
    std::vector<std::shared_ptr<RenderTexture>> textures;
};

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::New(int width, int height, int depth,
                                                  RenderTextureFormat format) {
    if (width < 0 || height < 0) throw std::invalid_argument("width/height");
    // Create and Release call shared_from_this, which needs an object already owned by a
    // shared_ptr.
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depth, format));
}

std::vector<std::shared_ptr<RenderTexture>> RenderTexture::Live() {
    auto* live = Engine::CurrentScoped<LiveTextures>();
    // Returns a copy, so a caller can release textures while walking the result.
    return live ? live->textures : std::vector<std::shared_ptr<RenderTexture>>{};
}

std::shared_ptr<RenderTexture> RenderTexture::FindLive(const std::string& name) {
    for (auto& texture : Live())
        if (texture->name == name) return texture;
    return nullptr;
}

void RenderTexture::Create() {
    // A repeated call keeps the texels and does not list the texture twice.
    if (_created) return;
    _texels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
    _created = true;
    if (auto* live = Engine::CurrentScoped<LiveTextures>()) live->textures.push_back(shared_from_this());
}

void RenderTexture::Release() {
    if (!_created) return;
    _created = false;
    _texels.clear();
    _texels.shrink_to_fit();
    // Must stay the last step: the list may hold the last owner besides the temporary made here,
    // and then the object is destroyed as the statement ends.
    if (auto* live = Engine::CurrentScoped<LiveTextures>()) std::erase(live->textures, shared_from_this());
}

void RenderTexture::Clear(bool /*clearDepth: no depth is kept*/, bool clearColor, Color color) {
    if (!_created || !clearColor) return;
    const std::uint16_t c[4] = {FloatToHalf(color.r), FloatToHalf(color.g), FloatToHalf(color.b),
                                FloatToHalf(color.a)};
    // Texels hold four channels in a row, so i % 4 picks the matching one.
    for (std::size_t i = 0; i < _texels.size(); ++i) _texels[i] = c[i % 4];
}

std::size_t RenderTexture::Index(int x, int y) const {
    if (!_created || x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("texel");
    // Example: in a texture 4 wide, texel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
}

// Channels are rounded to half precision and not clamped to 0..1: 0.1 reads back as about 0.09998,
// and 2 stays 2.
void RenderTexture::SetPixel(int x, int y, Color color) {
    const std::size_t i = Index(x, y);
    _texels[i] = FloatToHalf(color.r);
    _texels[i + 1] = FloatToHalf(color.g);
    _texels[i + 2] = FloatToHalf(color.b);
    _texels[i + 3] = FloatToHalf(color.a);
}

Color RenderTexture::GetPixel(int x, int y) const {
    const std::size_t i = Index(x, y);
    return {HalfToFloat(_texels[i]), HalfToFloat(_texels[i + 1]), HalfToFloat(_texels[i + 2]),
            HalfToFloat(_texels[i + 3])};
}

}  // namespace engine
