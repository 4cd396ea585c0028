/*
 * Draws a label in three stages: it measures how tall the text is on screen, lays the glyphs out
 * at that pixel size or reuses the last layout, then emits a quad per glyph, the shadow's before
 * the text's. The object's scale enters only after the layout, so a change of scale alone does not
 * cause a new one.
 */
#include "engine/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {

bool WorldText::Draw(DrawList& list, const CameraProjection& camera) {
    if (_text.empty() || _height <= 0 || (_color.a <= 0 && _shadow.a <= 0)) return false;
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    if (scale.x <= 0 || scale.y <= 0) return false;
    const Vector3 centre = t.Position();
    const Vector2 bottom = camera.ToScreen(centre);
    const Vector2 top = camera.ToScreen(centre + Vector3{0, _height, 0});
    const int pixelSize = int(std::lround(top.y - bottom.y));
    if (pixelSize < 4) return false;
    FontLibrary* fonts = FontLibrary::Current();
    if (!fonts || !fonts->Available()) return false;
    Shape shape{_text, pixelSize, fonts, fonts->Glyphs().Generation()};
    // A new atlas generation counts as a change too, because the kept glyphs hold positions inside
    // the atlas.
    if (!_shaped || !(shape == _shape)) {
        const TextBlock block =
            LayoutText(*fonts, ParseRichText(_text, float(pixelSize), Color::White(), false), 1, 0,
                       HorizontalAlign::Center);
        _blockWidth = block.width;
        _blockHeight = block.height;
        PlaceGlyphs(*fonts, block, 0, _glyphs);
        // With the generation read before placing, the next draw could see a mismatch and lay the
        // text out again.
        shape.generation = fonts->Glyphs().Generation();  // placing may have filled the atlas
        _shape = shape;
        _shaped = true;
    }
    if (_blockWidth <= 0 || _blockHeight <= 0) return false;
    const float w = float(_blockWidth) * scale.x, h = float(_blockHeight) * scale.y;
    // Whole-pixel origins put glyph edges on pixel boundaries when the scale is 1.
    const Vector2 origin{std::round(bottom.x - w / 2), std::round(bottom.y - h / 2)};
    const Rect bounds(origin.x, origin.y, w, h);
    if (!bounds.Overlaps(camera.Area())) return false;
    const GlyphAtlas& atlas = fonts->Glyphs();
    auto emit = [&](Vector2 shift, Color color) {
        for (const PlacedGlyph& g : _glyphs) {
            // Glyph rows count down from the block's top while screen y goes up: in a block 20
            // high at scale 2, row 5 lands 30 pixels above the origin.
            auto at = [&](float px, float py) {
                return origin + shift + Vector2{px * scale.x, (float(_blockHeight) - py) * scale.y};
            };
            GlyphDraw d;
            const float x0 = float(g.x), x1 = float(g.x + g.glyph.width);
            const float yTop = float(g.y), yBottom = float(g.y + g.glyph.height);
            d.quad = {{at(x0, yBottom), at(x0, yTop), at(x1, yTop), at(x1, yBottom)}};
            d.color = g.color * color;
            d.page = g.glyph.page;
            d.x = g.glyph.x;
            d.y = g.glyph.y;
            d.width = g.glyph.width;
            d.height = g.glyph.height;
            list.Glyph(atlas, d);
        }
    };
    if (_shadow.a > 0) {
        // At 30 pixels the offset is 2.5, rounded to 3; small text still gets 1.
        const float d = std::max(1.0f, std::round(float(pixelSize) / 12.0f));
        emit({d, -d}, _shadow);
    }
    if (_color.a > 0) emit({}, _color);
    return true;
}

}  // namespace engine
