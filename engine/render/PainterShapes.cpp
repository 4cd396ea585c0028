// Plain and rounded boxes blended straight onto the software renderer's surface. SDL's renderer
// pays 6-7 ns a pixel for a tinted, blended copy of a rounded box's mask; the same pixels come
// out of a constant-colour blend over the box's inside and the renderer's own blit for its four
// corners only. Every pixel is the one the renderer makes: the box lands where the renderer
// would put it (it truncates each coordinate of the destination), the inside uses the
// renderer's arithmetic (each product over 255, truncated) and the anti-aliased corners go
// through SDL's blitter with the same tint.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/render/detail/Painter.h"

namespace engine {

namespace {

// Where the renderer puts a destination rectangle given in floats.
SDL_Rect RendererRect(const SDL_FRect& f) {
    return {int(f.x), int(f.y), int(f.w), int(f.h)};
}

// x / 255, truncated, in each 16-bit lane; lanes hold at most 255 * 255.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
std::uint64_t Div255Lanes(std::uint64_t x) {
    return ((x + 0x0001000100010001ull + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// Source-over of one colour at a constant alpha: each byte becomes s + d * (255 - a) / 255 with
// s the colour times its alpha over 255 (the alpha byte: a itself).
struct ConstantBlend {
    std::uint64_t low, high;  // s of bytes 0 and 2, 1 and 3, two pixels side by side
    std::uint64_t keep;       // 255 - a
    std::uint32_t opaque = 0;
    bool copy = false;

    explicit ConstantBlend(const std::array<std::uint8_t, 4>& rgba) {
        const unsigned a = rgba[3];
        copy = a == 255;
        std::memcpy(&opaque, rgba.data(), 4);
        const std::uint64_t s0 = rgba[0] * a / 255, s1 = rgba[1] * a / 255, s2 = rgba[2] * a / 255;
        const std::uint64_t pairLow = s0 | (s2 << 16), pairHigh = s1 | (std::uint64_t(a) << 16);
        low = pairLow | (pairLow << 32);
        high = pairHigh | (pairHigh << 32);
        keep = 255 - a;
    }

    std::uint64_t Two(std::uint64_t d) const {
        return (low + Div255Lanes((d & kLanes) * keep)) |
               ((high + Div255Lanes(((d >> 8) & kLanes) * keep)) << 8);
    }

    void Row(std::uint8_t* d, int count) const {
        if (copy) {
            auto* p = reinterpret_cast<std::uint32_t*>(d);
            std::fill(p, p + count, opaque);
            return;
        }
        int i = 0;
        for (; i + 2 <= count; i += 2, d += 8) {
            std::uint64_t two;
            std::memcpy(&two, d, 8);
            two = Two(two);
            std::memcpy(d, &two, 8);
        }
        if (i < count) {
            std::uint64_t one = 0;
            std::memcpy(&one, d, 4);
            one = Two(one);
            std::memcpy(d, &one, 4);
        }
    }
};

// `box` cut to `clip`, blended with one colour.
void BlendRect(SDL_Surface* target, const SDL_Rect& box, const SDL_Rect& clip, const ConstantBlend& blend) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&box, &clip, &r)) return;
    auto* row = static_cast<std::uint8_t*>(target->pixels) + std::size_t(r.y) * std::size_t(target->pitch) +
                std::size_t(r.x) * 4;
    for (int y = 0; y < r.h; ++y, row += target->pitch) blend.Row(row, r.w);
}

std::array<std::uint8_t, 4> Bytes(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

bool AlignedUnflipped(const Quad& q) {
    return std::abs(q.p[0].x - q.p[1].x) < 0.01f && std::abs(q.p[0].y - q.p[3].y) < 0.01f &&
           q.p[3].x >= q.p[0].x && q.p[1].y >= q.p[0].y;
}

}  // namespace

bool Painter::FillDirect(const Quad& q, Color color) {
    if (!_directShapes || !_direct || SDL_MUSTLOCK(_direct) || !AlignedUnflipped(q)) return false;
    const Rect b = q.Bounds();
    SDL_Rect box = RendererRect({b.x, float(_screenHeight) - b.YMax(), b.width, b.height});
    // The renderer fills at least one pixel each way.
    box.w = std::max(box.w, 1);
    box.h = std::max(box.h, 1);
    FlushRenderer();
    BlendRect(_direct, box, DirectClip(), ConstantBlend(Bytes(color)));
    ++_drawCalls;
    ++_shapesDirect;
    return true;
}

bool Painter::RoundedDirect(const Quad& q, int w, int h, int r, Color color) {
    if (!_directShapes || !_direct || SDL_MUSTLOCK(_direct) || !AlignedUnflipped(q)) return false;
    const Rect b = q.Bounds();
    const SDL_Rect box = RendererRect({b.x, float(_screenHeight) - b.YMax(), b.width, b.height});
    // A box the renderer would stretch its mask onto is left to the renderer.
    if (box.w != w || box.h != h) return false;
    Cached* mask = RoundedMaskEntry(w, h, r);
    if (!mask) return false;
    FlushRenderer();
    const SDL_Rect clip = DirectClip();
    const std::array<std::uint8_t, 4> tint = Bytes(color);
    SDL_SetSurfaceColorMod(mask->surface, tint[0], tint[1], tint[2]);
    SDL_SetSurfaceAlphaMod(mask->surface, tint[3]);
    SDL_SetClipRect(_direct, &clip);
    auto throughBlitter = [&](int x, int y, int cw, int ch) {
        SDL_Rect from{x, y, cw, ch};
        SDL_Rect to{box.x + x, box.y + y, cw, ch};
        SDL_BlitSurface(mask->surface, &from, _direct, &to);
    };
    ++_drawCalls;
    ++_shapesDirect;
    if (2 * r > w || 2 * r > h) {
        // Corners that meet: the whole mask is corner.
        throughBlitter(0, 0, w, h);
        SDL_SetClipRect(_direct, nullptr);
        return true;
    }
    throughBlitter(0, 0, r, r);
    throughBlitter(w - r, 0, r, r);
    throughBlitter(0, h - r, r, r);
    throughBlitter(w - r, h - r, r, r);
    SDL_SetClipRect(_direct, nullptr);
    // Outside the corners the mask is fully covered: the tint blended at its own alpha.
    const ConstantBlend inside(tint);
    BlendRect(_direct, {box.x + r, box.y, w - 2 * r, r}, clip, inside);
    BlendRect(_direct, {box.x, box.y + r, w, h - 2 * r}, clip, inside);
    BlendRect(_direct, {box.x + r, box.y + h - r, w - 2 * r, r}, clip, inside);
    return true;
}

}  // namespace engine
