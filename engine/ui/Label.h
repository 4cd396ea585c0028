#pragma once
// UTF-8 text (Chinese included) in the rect: font size, colour, alignment, wrapping and rich
// <size=N> and <color=...> spans. The rendered image is cached by text, size and colour.
#include <string>

#include "engine/math/Rect.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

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
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    // Size of the text in UI units: unwrapped width, and height when wrapped to the rect.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The screen rectangle the text took when drawn last (empty before).
    Rect LastDrawnRect() const { return _lastDrawn; }

    void Draw(Painter& painter, const UIDrawState& state) override;

private:
    HorizontalAlign Horizontal() const;
    TextBlock Layout(float pixelScale, int wrapWidth) const;

    std::string _text;
    float _fontSize = 28;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1;
    Rect _lastDrawn;
};

}  // namespace engine
