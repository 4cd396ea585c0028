#include "engine/ui/Label.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextImage.h"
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

TextBlock Label::Layout(float pixelScale, int wrapWidth) const {
    FontLibrary* fonts = FontLibrary::Current();
    if (!fonts || _text.empty()) return {};
    return LayoutText(*fonts, ParseRichText(_text, _fontSize, GetColor(), _richText), pixelScale, wrapWidth,
                      Horizontal(), _lineSpacing);
}

float Label::PreferredWidth() const {
    return float(Layout(1, 0).width);
}

float Label::PreferredHeight() const {
    const int wrap = _wrap ? int(std::lround(GetRectTransform().GetRect().width)) : 0;
    return float(Layout(1, wrap).height);
}

void Label::Draw(Painter& painter, const UIDrawState& state) {
    _lastDrawn = {};
    if (_text.empty()) return;
    Color modulate = Tint();
    modulate.a *= state.alpha;
    if (modulate.a <= 0) return;
    FontLibrary* fonts = FontLibrary::Current();
    if (!fonts || !fonts->Available()) return;
    const RectTransform& rt = GetRectTransform();
    const Rect r = rt.GetRect();
    const float scale = state.scale > 0 ? state.scale : 1;
    const int wrap = _wrap ? int(std::lround(r.width * scale)) : 0;
    const Color c = GetColor();
    std::string key = _text;
    key += '\x1f';
    key += std::to_string(int(std::lround(_fontSize * scale))) + ':' + std::to_string(wrap) + ':' +
           std::to_string(int(Horizontal())) + ':' + std::to_string(_richText) + ':' +
           std::to_string(_lineSpacing) + ':' + std::to_string(Color::ToByte(c.r)) + ',' +
           std::to_string(Color::ToByte(c.g)) + ',' + std::to_string(Color::ToByte(c.b)) + ',' +
           std::to_string(Color::ToByte(c.a));
    Painter::Cached* cached = painter.FindCached(key);
    if (!cached) {
        const TextBlock block = Layout(scale, wrap);
        SDL_Surface* surface = RenderTextBlock(*fonts, block);
        if (!surface) return;
        cached = painter.StoreCached(key, surface);
        SDL_FreeSurface(surface);
        if (!cached) return;
    }
    // Place the block inside the rect by the alignment, in UI units, then to the screen.
    const float w = float(cached->width) / scale, h = float(cached->height) / scale;
    const int a = int(_alignment);
    const int col = a % 3, row = a / 3;
    const float x = col == 0 ? r.XMin() : col == 1 ? r.x + (r.width - w) / 2 : r.XMax() - w;
    const float y = row == 0 ? r.YMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.YMin();
    // Whole screen pixels keep the glyphs crisp.
    Vector2 origin = rt.LocalToWorld({x, y});
    origin = {std::round(origin.x), std::round(origin.y)};
    const Vector2 right = rt.LocalToWorld({x + w, y}) - rt.LocalToWorld({x, y});
    const Vector2 up = rt.LocalToWorld({x, y + h}) - rt.LocalToWorld({x, y});
    Quad q{{origin, origin + up, origin + up + right, origin + right}};
    painter.DrawCached(*cached, q, modulate);
    _lastDrawn = q.Bounds();
}

}  // namespace engine
