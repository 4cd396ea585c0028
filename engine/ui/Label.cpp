/*
 * Turns a label's rich text into placed glyphs and emits them as textured quads, in the order
 * shadow, outline, text. Draw gathers everything the placement depends on into a Shape and calls
 * Reshape only when that differs from the stored one, so an unchanged label reuses its glyph
 * lists. The cached block is measured in screen pixels, while the const size queries lay the text
 * out afresh at scale 1 and leave the cache alone. Both routes take their font size from
 * FittingSize.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalAlign Label::Horizontal() const {
    switch (_alignment) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return HorizontalAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Center;
    }
}

// The label's colour is baked into the parsed spans here, which is why Shape includes it. A wrap
// width of 0 means no wrapping.
TextBlock Label::Layout(FontLibrary& fonts, float fontSize, float pixelScale, int wrapWidth) const {
    if (_text.empty()) return {};
    return LayoutText(fonts, ParseRichText(_text, fontSize, GetColor(), _richText), pixelScale, wrapWidth,
                      Horizontal(), _lineSpacing);
}

// Tries sizes downwards in steps of 1, with a full layout for each, and allows half a unit of
// overflow. With size 28 and minimum 20.5 it tries 28 to 21, then returns 20.5 without checking
// that it fits.
float Label::FittingSize(FontLibrary& fonts) const {
    if (_bestFitMin <= 0 || _text.empty()) return _fontSize;
    const Rect r = GetRectTransform().GetRect();
    const int wrap = _wrap ? int(std::lround(r.width)) : 0;
    for (float size = _fontSize; size > _bestFitMin; size -= 1) {
        const TextBlock block = Layout(fonts, size, 1, wrap);
        if (float(block.width) <= r.width + 0.5f && float(block.height) <= r.height + 0.5f) return size;
    }
    return _bestFitMin;
}

float Label::EffectiveFontSize() const {
    FontLibrary* fonts = FontLibrary::Current();
    return fonts ? FittingSize(*fonts) : _fontSize;
}

// Measured without wrapping, though under best fit the size still depends on the current rect.
float Label::PreferredWidth() const {
    FontLibrary* fonts = FontLibrary::Current();
    return fonts ? float(Layout(*fonts, FittingSize(*fonts), 1, 0).width) : 0;
}

float Label::PreferredHeight() const {
    FontLibrary* fonts = FontLibrary::Current();
    const int wrap = _wrap ? int(std::lround(GetRectTransform().GetRect().width)) : 0;
    return fonts ? float(Layout(*fonts, FittingSize(*fonts), 1, wrap).height) : 0;
}

Vector2 Label::LaidOutSize() const {
    FontLibrary* fonts = FontLibrary::Current();
    if (!fonts) return {};
    const int wrap = _wrap ? int(std::lround(GetRectTransform().GetRect().width)) : 0;
    const TextBlock block = Layout(*fonts, FittingSize(*fonts), 1, wrap);
    return {float(block.width), float(block.height)};
}

void Label::Reshape(FontLibrary& fonts, const Shape& shape) {
    const TextBlock block = Layout(fonts, FittingSize(fonts), shape.scale, shape.wrap);
    _blockWidth = block.width;
    _blockHeight = block.height;
    PlaceGlyphs(fonts, block, 0, _glyphs);
    if (shape.outline > 0)
        PlaceGlyphs(fonts, block, shape.outline, _outlineGlyphs);
    else
        _outlineGlyphs.clear();
    // The copied generation was read before the glyphs were placed, so it is refreshed below; a
    // stale one would make the next Draw lay out again.
    _shape = shape;
    // Placing may have filled the atlas; what was placed stays valid for this pass.
    _shape.generation = fonts.Glyphs().Generation();
    _shaped = true;
}

// The last drawn rect is cleared first, so every early return leaves it empty. Tint and alpha are
// applied when quads are emitted and stay out of Shape, so a fade costs no new layout.
void Label::Draw(DrawList& list, const UIDrawState& state) {
    _lastDrawn = {};
    if (_text.empty()) return;
    Color modulate = Tint();
    modulate.a *= state.alpha;
    if (modulate.a <= 0) return;
    FontLibrary* fonts = state.pass ? state.pass->Fonts() : FontLibrary::Current();
    if (!fonts || !fonts->Available()) return;
    const RectTransform& rt = GetRectTransform();
    const Rect r = rt.GetRect();
    const float scale = state.scale > 0 ? state.scale : 1;
    // Values follow the field order of Shape. The rect's size counts only when wrapping or best
    // fit uses it; otherwise it stays 0 and resizing keeps the glyphs.
    Shape shape{_text,
                int(std::lround(_fontSize * scale)),
                _wrap ? int(std::lround(r.width * scale)) : 0,
                _bestFitMin,
                _bestFitMin > 0 ? int(std::lround(r.width * scale)) : 0,
                _bestFitMin > 0 ? int(std::lround(r.height * scale)) : 0,
                _alignment,
                _richText,
                _lineSpacing,
                scale,
                GetColor(),
                int(std::lround(_outlineWidth * scale)),
                fonts,
                fonts->Glyphs().Generation()};
    if (!_shaped || !(shape == _shape)) Reshape(*fonts, shape);
    // The block's sizes are divisors below.
    if (_blockWidth <= 0 || _blockHeight <= 0) return;
    // Place the block inside the rect by the alignment, in UI units, then to the screen.
    const float w = float(_blockWidth) / scale, h = float(_blockHeight) / scale;
    // Relies on anchors being numbered row by row from the upper left: value 5 gives column 2, row
    // 1, so right-aligned and vertically centred.
    const int a = int(_alignment);
    const int col = a % 3, row = a / 3;
    const float x = col == 0 ? r.XMin() : col == 1 ? r.x + (r.width - w) / 2 : r.XMax() - w;
    const float y = row == 0 ? r.YMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.YMin();
    // Whole screen pixels keep the glyphs crisp.
    const Vector2 corner = rt.LocalToWorld({x, y});  // brings the rect up to date once
    const Transform& t = GetTransform();
    // Edge vectors carry the transform's rotation and scale into each glyph; only the origin is
    // rounded.
    const Vector2 right = Vector2(t.TransformPoint({x + w, y, 0})) - corner;
    const Vector2 up = Vector2(t.TransformPoint({x, y + h, 0})) - corner;
    const Vector2 origin{std::round(corner.x), std::round(corner.y)};
    // Covers the text block alone, without the shadow's shift or the outline's extra width.
    _lastDrawn = Quad{{origin, origin + up, origin + up + right, origin + right}}.Bounds();
    // Block pixels (from the top-left, y down) to the screen.
    const Vector2 perX = right * (1.0f / float(_blockWidth)), perY = up * (1.0f / float(_blockHeight));
    const GlyphAtlas& atlas = fonts->Glyphs();
    // A null `single` keeps each glyph's own span colour. Rows are flipped to y up: in a block 40
    // high, a glyph at y 10 with height 12 spans 30 down to 18.
    auto emit = [&](const std::vector<PlacedGlyph>& glyphs, Vector2 shift, const Color* single) {
        for (const PlacedGlyph& g : glyphs) {
            const float gx0 = float(g.x), gx1 = float(g.x + g.glyph.width);
            const float gyTop = float(_blockHeight - g.y),
                        gyBottom = float(_blockHeight - g.y - g.glyph.height);
            auto at = [&](float px, float py) { return origin + shift + perX * px + perY * py; };
            GlyphDraw d;
            d.quad = {{at(gx0, gyBottom), at(gx0, gyTop), at(gx1, gyTop), at(gx1, gyBottom)}};
            d.color = (single ? *single : g.color) * modulate;
            d.page = g.glyph.page;
            d.x = g.glyph.x;
            d.y = g.glyph.y;
            d.width = g.glyph.width;
            d.height = g.glyph.height;
            list.Glyph(atlas, d);
        }
    };
    const bool outlined = !_outlineGlyphs.empty() && _outlineColor.a > 0;
    if (_shadowColor.a > 0 && (_shadowOffset.x != 0 || _shadowOffset.y != 0)) {
        // Whole pixels, like the text itself.
        const Vector2 shift{std::round(_shadowOffset.x * scale), std::round(_shadowOffset.y * scale)};
        // With a visible outline the shadow takes the wider outlined shapes. Its shift is added in
        // screen space, so it doesn't turn with the label.
        emit(outlined ? _outlineGlyphs : _glyphs, shift, &_shadowColor);
    }
    if (outlined) emit(_outlineGlyphs, {}, &_outlineColor);
    emit(_glyphs, {}, nullptr);
}

}  // namespace engine
