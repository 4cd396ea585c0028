#pragma once
// A region of a texture with a pivot, a pixels-per-unit scale for world drawing and a border
// for nine-slice drawing. Rects are in texture pixels from the lower-left corner.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {});
    // The whole texture of an asset; null (logged) when it cannot be loaded.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, float pixelsPerUnit = 100,
                                        SpriteBorder border = {});
    static std::shared_ptr<Sprite> FromRGBA(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            float pixelsPerUnit = 100);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    SpriteBorder Border() const { return _border; }
    const std::string& Name() const { return _texture->Name(); }
    // Size in world units.
    Vector2 WorldSize() const { return _rect.Size() / _pixelsPerUnit; }

private:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float ppu, SpriteBorder border)
        : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(ppu), _border(border) {}
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
