// Rotated images on the software renderer's surface. SDL's renderer rotates a picture into a new
// surface on every draw and then blends it; a car turning along its road keeps the same turn,
// to the degree, for many frames. The copy per whole degree, drawn size and tint is sampled as
// SDL's default (nearest) scaling samples, its tint baked in as the renderer modulates (each
// channel times its factor over 255, truncated), and blitted run-length encoded like every
// other picture copy.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/detail/Painter.h"

namespace engine {

namespace {
constexpr int kSteps = 360;  // copies per full turn
constexpr double kPi = 3.14159265358979323846;

std::uint32_t Tint(Color c) {
    return std::uint32_t(Color::ToByte(c.r)) << 24 | std::uint32_t(Color::ToByte(c.g)) << 16 |
           std::uint32_t(Color::ToByte(c.b)) << 8 | std::uint32_t(Color::ToByte(c.a));
}

// The copy's size: the rotated rectangle's bounds and a pixel of margin each side.
SDL_Point RotatedSize(int w, int h, double angle) {
    const double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
    return {int(std::ceil(w * c + h * s)) + 2, int(std::ceil(w * s + h * c)) + 2};
}
}  // namespace

bool Painter::SameOwnerAndEdits(const Upload& copy, const Texture& texture) {
    const auto live = copy.owner.lock();
    return live && live.get() == &texture && copy.edits == texture.EditSerial();
}

bool Painter::DrawRotatedDirect(const Texture& texture, const SDL_Rect& src, const Quad& q, Color color,
                                float skew) {
    if (!_rotatedCopies || !_direct || SDL_MUSTLOCK(_direct)) return false;
    const Vector2 right = q.p[3] - q.p[0], up = q.p[1] - q.p[0];
    const float w = right.Magnitude(), h = up.Magnitude();
    const int iw = int(std::lround(w)), ih = int(std::lround(h));
    if (iw <= 0 || ih <= 0 || iw > 2048 || ih > 2048) return false;
    // Mirrored or skewed quads keep the renderer's road.
    const float cross = right.x * up.y - right.y * up.x, dot = right.x * up.x + right.y * up.y;
    if (cross <= 0 || std::fabs(dot) > skew * w * h) return false;
    const double angle = std::atan2(double(right.y), double(right.x));
    const int step = int(std::lround(angle / (2 * kPi) * kSteps) % kSteps + kSteps) % kSteps;
    SDL_Surface* copy = RotatedVariant(texture, src, iw, ih, step, Tint(color));
    if (!copy) return false;
    FlushRenderer();
    const Vector2 centre = (q.p[0] + q.p[2]) * 0.5f;
    SDL_Rect dst{int(std::lround(centre.x - copy->w / 2.0)),
                 int(std::lround(double(_screenHeight) - centre.y - copy->h / 2.0)), copy->w, copy->h};
    const SDL_Rect clip = DirectClip();
    SDL_SetClipRect(_direct, &clip);
    SDL_BlitSurface(copy, nullptr, _direct, &dst);
    SDL_SetClipRect(_direct, nullptr);
    ++_drawCalls;
    ++_rotatedDirect;
    return true;
}

SDL_Surface* Painter::RotatedVariant(const Texture& texture, const SDL_Rect& src, int w, int h, int step,
                                     std::uint32_t tint) {
    const RotatedKey key{&texture, texture.Version(), src.x, src.y, src.w, src.h, w, h, tint, step};
    auto it = _rotatedVariants.find(key);
    if (it != _rotatedVariants.end() && SameOwnerAndEdits(it->second, texture)) {
        it->second.lastUsed = _frame;
        return it->second.surface;
    }
    if (it != _rotatedVariants.end()) {
        Free(it->second);
        _rotatedVariants.erase(it);
    }
    const SDL_Surface* source = texture.Surface();
    if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32 || src.x < 0 || src.y < 0 ||
        src.x + src.w > source->w || src.y + src.h > source->h)
        return nullptr;
    const double angle = 2 * kPi * step / kSteps;
    const SDL_Point size = RotatedSize(w, h, angle);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const std::uint32_t mr = tint >> 24, mg = (tint >> 16) & 0xFF, mb = (tint >> 8) & 0xFF, ma = tint & 0xFF;
    // Offsets from the copy's centre, y up, turned back into the picture's own frame: u across
    // it, v up it, both 0..1 inside; they move by a constant step along a row.
    const double uPerX = cs / w, vPerX = -sn / h;
    for (int oy = 0; oy < size.y; ++oy) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + oy * out->pitch);
        const double dy = size.y / 2.0 - (oy + 0.5), dx0 = 0.5 - size.x / 2.0;
        double u = (dx0 * cs + dy * sn) / w + 0.5, v = (-dx0 * sn + dy * cs) / h + 0.5;
        for (int ox = 0; ox < size.x; ++ox, u += uPerX, v += vPerX) {
            if (u < 0 || u >= 1 || v < 0 || v >= 1) {
                row[ox] = 0;
                continue;
            }
            const int sx = src.x + std::min(src.w - 1, int(u * src.w));
            const int sy = src.y + std::min(src.h - 1, int((1 - v) * src.h));
            const auto* p = static_cast<const std::uint8_t*>(source->pixels) + sy * source->pitch + sx * 4;
            const std::uint32_t r = p[0] * mr / 255, g = p[1] * mg / 255, b = p[2] * mb / 255,
                                a = p[3] * ma / 255;
            row[ox] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    _rotatedVariants[key] = BlitCopy(texture, out);
    return out;
}

}  // namespace engine
