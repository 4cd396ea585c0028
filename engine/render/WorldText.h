#pragma once
// A line of text placed in world space: centred on its object's position, `height` world units
// tall (times the object's scale), drawn with the sprites by sorting order. Its glyphs are laid
// out at the size the text shows on screen unscaled, so a label that pops in by scaling keeps
// one layout for the whole animation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/text/GlyphRun.h"

namespace engine {

class CameraProjection;
class DrawList;
class FontLibrary;

class WorldText final : public Behaviour {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float Height() const { return _height; }
    void SetHeight(float worldUnits) { _height = worldUnits > 0 ? worldUnits : 0; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // A copy drawn under the text, a twelfth of its height down and right, so it reads on any
    // ground; clear draws none.
    Color ShadowColor() const { return _shadow; }
    void SetShadowColor(Color c) { _shadow = c; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // False when it is outside the camera's area (or has nothing to show).
    bool Draw(DrawList& list, const CameraProjection& camera);

private:
    std::string _text;
    float _height = 0.3f;
    Color _color = Color::White();
    Color _shadow = Color::Clear();
    int _sortingOrder = 0;

    // The last layout, kept while the text, its pixel size and the glyph atlas stay the same.
    struct Shape {
        std::string text;
        int pixelSize = 0;
        const FontLibrary* fonts = nullptr;
        std::uint64_t generation = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape _shape;
    bool _shaped = false;
    std::vector<PlacedGlyph> _glyphs;
    int _blockWidth = 0, _blockHeight = 0;
};

}  // namespace engine
