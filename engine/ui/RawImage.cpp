/*
 * Draws a whole texture over the four world corners of its rect, tinted by DrawColor, and leaves
 * the draw list alone when the texture is absent or empty or the tint is fully transparent.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Draw(DrawList& list, const UIDrawState& state) {
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return;
    const Color color = DrawColor(state);
    if (color.a <= 0) return;
    const auto c = GetRectTransform().GetWorldCorners();
    const Quad quad{{Vector2(c[0]), Vector2(c[1]), Vector2(c[2]), Vector2(c[3])}};
    list.Image(*_texture, Rect(0, 0, float(_texture->Width()), float(_texture->Height())), quad, color);
}

}  // namespace engine
