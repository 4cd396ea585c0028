/*
 * Builds sprites, with Create as the gate that rejects a missing texture or a pixelsPerUnit of 0
 * or less by throwing. Load and FromRGBA make a texture, cover it whole with a centred pivot and
 * go through Create. They return null when they get no texture, but a bad pixelsPerUnit still
 * throws.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) throw std::invalid_argument("Sprite::Create: no texture");
    if (pixelsPerUnit <= 0) throw std::invalid_argument("Sprite::Create: pixels per unit must be positive");
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, border));
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, float pixelsPerUnit,
                                     SpriteBorder border) {
    auto texture = Texture::Load(file);
    if (!texture) return nullptr;
    // The size is read before the next line moves the pointer away.
    Rect rect(0, 0, float(texture->Width()), float(texture->Height()));
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::FromRGBA(int width, int height, const std::vector<std::uint8_t>& rgba,
                                         float pixelsPerUnit) {
    auto texture = Texture::FromRGBA(width, height, rgba);
    if (!texture) return nullptr;
    return Create(std::move(texture), Rect(0, 0, float(width), float(height)), {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace engine
