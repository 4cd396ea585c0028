#pragma once
// UTF-8 text (Chinese included) in the rect: font size, colour, alignment, wrapping and rich
// <size=N> and <color=...> spans, with an optional outline and drop shadow for text over the
// map. It draws glyphs from the font's glyph atlas; the layout is kept until the text or its
// look changes, and a new text costs a layout, never a new texture.
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/text/GlyphRun.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0 ? size : 1; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor anchor) { _alignment = anchor; }
    // True: lines wrap at the rect's width. False: each paragraph is one line.
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    // Above 0: the text takes the largest size from FontSize() down to this one at which it
    // fits its rect, so a long text (a large amount, a final caption) stays inside its place.
    float BestFitMinSize() const { return _bestFitMin; }
    void SetBestFit(float minSize) { _bestFitMin = minSize > 0 ? minSize : 0; }
    // The size the text is laid out at: FontSize(), or smaller under best fit.
    float EffectiveFontSize() const;
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    // An outline `width` UI units wide all round the glyphs; 0 draws none.
    Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutline(Color color, float width) {
        _outlineColor = color;
        _outlineWidth = width > 0 ? width : 0;
    }
    // A copy of the text (with its outline) in one colour, moved by `offset` UI units (y up),
    // under it; a transparent colour or a zero offset draws none.
    Color ShadowColor() const { return _shadowColor; }
    Vector2 ShadowOffset() const { return _shadowOffset; }
    void SetShadow(Color color, Vector2 offset) {
        _shadowColor = color;
        _shadowOffset = offset;
    }

    // Size of the text in UI units: unwrapped width, and height when wrapped to the rect.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Width and height of the text laid out as it is drawn in its rect (wrapped at the rect's
    // width when wrapping), in UI units at the design scale.
    Vector2 LaidOutSize() const;
    // The screen rectangle the text took when drawn last (empty before).
    Rect LastDrawnRect() const { return _lastDrawn; }

    void Draw(DrawList& list, const UIDrawState& state) override;

private:
    HorizontalAlign Horizontal() const;
    TextBlock Layout(FontLibrary& fonts, float fontSize, float pixelScale, int wrapWidth) const;
    float FittingSize(FontLibrary& fonts) const;
    // What the placed glyphs depend on; a change lays the text out again.
    struct Shape {
        std::string text;
        int pixelSize = 0;
        int wrap = 0;
        float fitMin = 0;
        int fitWidth = 0, fitHeight = 0;  // the rect's, which best fit depends on
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool rich = true;
        float lineSpacing = 1;
        float scale = 1;
        Color color;
        int outline = 0;
        const FontLibrary* fonts = nullptr;
        std::uint64_t generation = 0;
        bool operator==(const Shape&) const = default;
    };
    void Reshape(FontLibrary& fonts, const Shape& shape);

    std::string _text;
    float _fontSize = 28;
    float _bestFitMin = 0;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0;
    Color _shadowColor = Color(0, 0, 0, 0);
    Vector2 _shadowOffset;
    Rect _lastDrawn;
    Shape _shape;
    bool _shaped = false;
    int _blockWidth = 0, _blockHeight = 0;
    std::vector<PlacedGlyph> _glyphs, _outlineGlyphs;
};

}  // namespace engine
