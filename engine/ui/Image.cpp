/*
 * Draws a rect as a plain colour or a sprite. Draw picks one of three paths: filled, sliced, or
 * simple with optional rounding or aspect fitting. All of them take the rect's world corners as a
 * quad and cut parts out of it by fractions of its width and height, so a rotated rect needs no
 * special case. The parts go straight to the draw list, and no geometry is kept between draws.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A point of the quad at fractions (u, v) of its width and height.
Vector2 At(const Quad& q, float u, float v) {
    // Corner 0 is the origin, corner 3 lies along the width and corner 1 along the height. Corner
    // 2 isn't read, so the quad is taken to be a parallelogram.
    return q.p[0] + (q.p[3] - q.p[0]) * u + (q.p[1] - q.p[0]) * v;
}

// Keeps the corner order of the source quad, which the sprite mapping and further cuts by At
// depend on.
Quad SubQuad(const Quad& q, float u0, float v0, float u1, float v1) {
    return {{At(q, u0, v0), At(q, u0, v1), At(q, u1, v1), At(q, u1, v0)}};
}

Quad QuadOf(const RectTransform& rt) {
    auto c = rt.GetWorldCorners();
    return {{Vector2(c[0]), Vector2(c[1]), Vector2(c[2]), Vector2(c[3])}};
}
}  // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    GetRectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, _sprite->GetRect().width);
    GetRectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _sprite->GetRect().height);
}

void Image::Draw(DrawList& list, const UIDrawState& state) {
    const Color color = DrawColor(state);
    if (color.a <= 0) return;
    // Filled is tested first, so corner radius and aspect fitting have no effect on it.
    if (_type == Type::Filled) {
        DrawFilled(list, color);
        return;
    }
    // A sliced image without a sprite or a border falls through to the simple path.
    if (_type == Type::Sliced && _sprite && !_sprite->Border().IsZero()) {
        DrawSliced(list, state, color);
        return;
    }
    Quad q = QuadOf(GetRectTransform());
    if (!_sprite) {
        if (_cornerRadius > 0)
            list.RoundedFill(q, _cornerRadius * state.scale, color);
        else
            list.Fill(q, color);
        return;
    }
    if (_preserveAspect) {
        const Rect sr = _sprite->GetRect();
        const Rect r = GetRectTransform().GetRect();
        if (sr.height > 0 && r.height > 0) {
            // A 200x100 sprite (aspect 2) in a square rect (aspect 1) gets h = 0.5 and covers the
            // height from 0.25 to 0.75, centred with its full width. A narrower sprite is fitted
            // the same way across the width.
            const float spriteAspect = sr.width / sr.height, rectAspect = r.width / r.height;
            if (spriteAspect > rectAspect) {
                const float h = rectAspect / spriteAspect;
                q = SubQuad(q, 0, (1 - h) / 2, 1, (1 + h) / 2);
            } else {
                const float w = spriteAspect / rectAspect;
                q = SubQuad(q, (1 - w) / 2, 0, (1 + w) / 2, 1);
            }
        }
    }
    list.Image(*_sprite->GetTexture(), _sprite->GetRect(), q, color);
}

void Image::DrawSliced(DrawList& list, const UIDrawState& /*state*/, Color color) {
    const Quad q = QuadOf(GetRectTransform());
    const Rect r = GetRectTransform().GetRect();
    const Rect sr = _sprite->GetRect();
    const SpriteBorder b = _sprite->Border();
    // The fractions below divide by both sizes.
    if (r.width <= 0 || r.height <= 0) return;
    // Borders keep their size in UI units; they shrink together when the rect is too small.
    float kx = std::min(1.0f, r.width / std::max(1e-3f, b.left + b.right));
    // Borders of 20 and 20 in a rect 20 high give a factor of 0.5, so each takes 10. The tiny
    // lower limit avoids dividing by zero when this axis has no border; the factor is then
    // normally 1.
    float ky = std::min(1.0f, r.height / std::max(1e-3f, b.bottom + b.top));
    const float us[4] = {0, b.left * kx / r.width, 1 - b.right * kx / r.width, 1};
    const float vs[4] = {0, b.bottom * ky / r.height, 1 - b.top * ky / r.height, 1};
    // The source cuts use the full border even when the drawn border has shrunk, so corners are
    // squeezed and not cropped.
    const float sx[4] = {sr.x, sr.x + b.left, sr.XMax() - b.right, sr.XMax()};
    const float sy[4] = {sr.y, sr.y + b.bottom, sr.YMax() - b.top, sr.YMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A missing border or a middle with no room left gives an empty cell, which is
            // skipped.
            if (us[i + 1] <= us[i] || vs[j + 1] <= vs[j] || sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j])
                continue;
            list.Image(*_sprite->GetTexture(), Rect::MinMax(sx[i], sy[j], sx[i + 1], sy[j + 1]),
                       SubQuad(q, us[i], vs[j], us[i + 1], vs[j + 1]), color);
        }
}

void Image::DrawFilled(DrawList& list, Color color) {
    if (_fillAmount <= 0) return;
    const Quad q = QuadOf(GetRectTransform());
    const Rect sr = _sprite ? _sprite->GetRect() : Rect(0, 0, 1, 1);
    const float f = _fillAmount;
    // The same fractions cut both the quad and the sprite's rect, so a partial fill uncovers the
    // sprite instead of squeezing it.
    auto draw = [&](float u0, float v0, float u1, float v1) {
        const Quad part = SubQuad(q, u0, v0, u1, v1);
        if (!_sprite) {
            list.Fill(part, color);
            return;
        }
        list.Image(*_sprite->GetTexture(),
                   Rect::MinMax(sr.x + sr.width * u0, sr.y + sr.height * v0, sr.x + sr.width * u1,
                                sr.y + sr.height * v1),
                   part, color);
    };
    if (_fillMethod == FillMethod::Horizontal) {
        // Any origin other than 1 fills from the left; the vertical case treats its origin the
        // same way, from the bottom.
        if (_fillOrigin == 1)
            draw(1 - f, 0, 1, 1);
        else
            draw(0, 0, f, 1);
        return;
    }
    if (_fillMethod == FillMethod::Vertical) {
        if (_fillOrigin == 1)
            draw(0, 1 - f, 1, 1);
        else
            draw(0, 0, 1, f);
        return;
    }
    // Radial: a fan from the centre, starting at the origin side and sweeping by the fill.
    constexpr float kPi = 3.14159265358979f;
    const float startAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // The setter stores any number, so the index is clamped here to stay inside the table.
    const float start = startAngle[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise with y up, so a clockwise sweep is negative.
    const float sweep = 2 * kPi * f * (_fillClockwise ? -1.0f : 1.0f);
    // A full circle takes 64 triangles and half of one 32, which keeps the angle per step about
    // equal; tiny fills still get 2.
    const int steps = std::max(2, int(std::ceil(64 * f)));
    auto edgePoint = [](float a) {
        const float dx = std::cos(a), dy = std::sin(a);
        // Stretches the direction until its larger part is 0.5, which puts the point on the edge
        // of the unit square: 45 degrees gives (1, 1). The larger part of a unit direction is
        // never near zero, so the division holds.
        const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return Vector2(0.5f + dx * k, 0.5f + dy * k);
    };
    const Texture* tex = _sprite ? _sprite->GetTexture().get() : nullptr;
    const float tw = tex ? float(tex->Width()) : 1, th = tex ? float(tex->Height()) : 1;
    auto vertex = [&](Vector2 uv) {
        const float px = sr.x + sr.width * uv.x, py = sr.y + sr.height * uv.y;
        // Texture coordinates are fractions of the whole texture, and v is flipped because the
        // sprite's rect counts y from the other end.
        return DrawVertex{At(q, uv.x, uv.y), color, {px / tw, 1 - py / th}};
    };
    std::vector<DrawVertex> tris;
    tris.reserve(std::size_t(steps) * 3);
    for (int i = 0; i < steps; ++i) {
        const float a0 = start + sweep * float(i) / float(steps);
        const float a1 = start + sweep * float(i + 1) / float(steps);
        tris.push_back(vertex({0.5f, 0.5f}));
        tris.push_back(vertex(edgePoint(a0)));
        tris.push_back(vertex(edgePoint(a1)));
    }
    list.Triangles(tex, tris);
}

}  // namespace engine
