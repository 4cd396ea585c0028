// Plain and rounded boxes blended straight onto the software renderer's surface. SDL's renderer
// pays 6-7 ns a pixel for a tinted, blended copy of a rounded box's mask; the same pixels come
// out of a constant-colour blend over the box's inside and a per-pixel blend of its corners'
// coverage. Every pixel is the one the renderer makes: the box lands where the renderer would
// put it (it truncates each coordinate of the destination), the inside and tinted corners use
// its arithmetic for modulated copies (each product over 255, truncated), and untinted white
// corners the one of its plain per-pixel alpha blit (each term shifted down by 8). The corner
// arithmetic is checked once against SDL's blitter; where the two ever disagree (another SDL
// build or CPU), the corners go through the blitter itself.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
        // Four pixels at a time, each byte in a 16-bit lane: the same sums, eight at once.
        const std::uint64_t pattern = (low & 0xFFFF) | ((high & 0xFFFF) << 16) |
                                      (((low >> 16) & 0xFFFF) << 32) | (((high >> 16) & 0xFFFF) << 48);
        const __m128i add = _mm_set1_epi64x(std::int64_t(pattern)), factor = _mm_set1_epi16(short(keep));
        const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
        auto lanes = [&](__m128i x) {
            x = _mm_mullo_epi16(x, factor);
            x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
            return _mm_add_epi16(x, add);
        };
        for (; i + 4 <= count; i += 4, d += 16) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            const __m128i out =
                _mm_packus_epi16(lanes(_mm_unpacklo_epi8(px, zero)), lanes(_mm_unpackhi_epi8(px, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
        }
#endif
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

unsigned Div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// One mask pixel of coverage `a` in the tint onto `d`, as SDL blends a colour- or
// alpha-modulated copy.
void ModulatedPixel(std::uint8_t* d, unsigned a, const std::array<std::uint8_t, 4>& tint) {
    const unsigned sa = Div255(a * tint[3]);
    unsigned s0 = tint[0], s1 = tint[1], s2 = tint[2];
    if (sa < 255) {
        s0 = Div255(s0 * sa);
        s1 = Div255(s1 * sa);
        s2 = Div255(s2 * sa);
    }
    const unsigned keep = 255 - sa;
    d[0] = std::uint8_t(s0 + Div255(keep * d[0]));
    d[1] = std::uint8_t(s1 + Div255(keep * d[1]));
    d[2] = std::uint8_t(s2 + Div255(keep * d[2]));
    d[3] = std::uint8_t(sa + Div255(keep * d[3]));
}

// The same for an untinted white mask, which SDL copies with its plain per-pixel alpha blit.
void WhitePixel(std::uint8_t* d, unsigned a) {
    if (a == 0) return;
    if (a == 255) {
        std::memset(d, 255, 4);
        return;
    }
    const unsigned s = (255 * a) >> 8, keep = 255 - a;
    for (int c = 0; c < 4; ++c) d[c] = std::uint8_t(s + ((d[c] * keep) >> 8));
}

bool Untinted(const std::array<std::uint8_t, 4>& tint) {
    return tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
}

// The mask's block at `from` blended onto the target at `to`, both cut by `clip` (in target
// pixels). Most of a corner is fully covered or empty: those runs are blended as the inside is,
// or skipped.
void BlendCorner(SDL_Surface* target, const SDL_Surface* mask, SDL_Rect from, SDL_Point to,
                 const SDL_Rect& clip, const std::array<std::uint8_t, 4>& tint, const ConstantBlend& inside) {
    const SDL_Rect placed{to.x, to.y, from.w, from.h};
    SDL_Rect r{};
    if (!SDL_IntersectRect(&placed, &clip, &r)) return;
    const bool white = Untinted(tint);
    for (int y = r.y; y < r.y + r.h; ++y) {
        const auto* m = static_cast<const std::uint8_t*>(mask->pixels) +
                        std::size_t(from.y + y - to.y) * std::size_t(mask->pitch) +
                        std::size_t(from.x + r.x - to.x) * 4 + 3;
        auto* d = static_cast<std::uint8_t*>(target->pixels) + std::size_t(y) * std::size_t(target->pitch) +
                  std::size_t(r.x) * 4;
        for (int x = 0; x < r.w;) {
            const unsigned a = m[std::size_t(x) * 4];
            if (a == 0 || a == 255) {
                int end = x + 1;
                while (end < r.w && m[std::size_t(end) * 4] == a) ++end;
                if (a == 255) inside.Row(d + std::size_t(x) * 4, end - x);
                x = end;
                continue;
            }
            if (white)
                WhitePixel(d + std::size_t(x) * 4, a);
            else
                ModulatedPixel(d + std::size_t(x) * 4, a, tint);
            ++x;
        }
    }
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
    if (!mask || !mask->surface) return false;
    FlushRenderer();
    const SDL_Rect clip = DirectClip();
    const std::array<std::uint8_t, 4> tint = Bytes(color);
    if (_cornerArithmetic == CornerArithmetic::Unchecked)
        _cornerArithmetic = CornerArithmeticMatches() ? CornerArithmetic::Own : CornerArithmetic::Blitter;
    const ConstantBlend inside(tint);
    auto corner = [&](int x, int y, int cw, int ch) {
        SDL_Rect from{x, y, cw, ch};
        SDL_Rect to{box.x + x, box.y + y, cw, ch};
        if (_cornerArithmetic == CornerArithmetic::Own) {
            BlendCorner(_direct, mask->surface, from, {to.x, to.y}, clip, tint, inside);
            return;
        }
        SDL_SetSurfaceColorMod(mask->surface, tint[0], tint[1], tint[2]);
        SDL_SetSurfaceAlphaMod(mask->surface, tint[3]);
        SDL_SetClipRect(_direct, &clip);
        SDL_BlitSurface(mask->surface, &from, _direct, &to);
        SDL_SetClipRect(_direct, nullptr);
    };
    ++_drawCalls;
    ++_shapesDirect;
    if (2 * r > w || 2 * r > h) {
        // Corners that meet: the whole mask is corner.
        corner(0, 0, w, h);
        return true;
    }
    corner(0, 0, r, r);
    corner(w - r, 0, r, r);
    corner(0, h - r, r, r);
    corner(w - r, h - r, r, r);
    // Outside the corners the mask is fully covered: the tint blended at its own alpha.
    BlendRect(_direct, {box.x + r, box.y, w - 2 * r, r}, clip, inside);
    BlendRect(_direct, {box.x, box.y + r, w, h - 2 * r}, clip, inside);
    BlendRect(_direct, {box.x + r, box.y + h - r, w - 2 * r, r}, clip, inside);
    return true;
}

bool Painter::CornerArithmeticMatches() {
    // Every coverage across the columns, a spread of destinations down the rows, over opaque,
    // clear and half-covered destinations, for each kind of tint.
    constexpr int kRows = 24;
    SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, SDL_PIXELFORMAT_RGBA32);
    bool same = mask && theirs && ours;
    const std::array<std::uint8_t, 4> tints[] = {{255, 255, 255, 255},
                                                 {10, 200, 30, 255},
                                                 {255, 255, 255, 128},
                                                 {17, 34, 51, 200},
                                                 {250, 251, 252, 3}};
    for (const auto& tint : tints) {
        if (!same) break;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < 256; ++x) {
                auto* m = static_cast<std::uint8_t*>(mask->pixels) + y * mask->pitch + x * 4;
                m[0] = m[1] = m[2] = 255;
                m[3] = std::uint8_t(x);
                const std::uint8_t d[4] = {std::uint8_t(y * 11), std::uint8_t(255 - y * 11),
                                           std::uint8_t(y * 37),
                                           std::uint8_t(y % 3 == 0   ? 255
                                                        : y % 3 == 1 ? 0
                                                                     : 128)};
                std::memcpy(static_cast<std::uint8_t*>(theirs->pixels) + y * theirs->pitch + x * 4, d, 4);
                std::memcpy(static_cast<std::uint8_t*>(ours->pixels) + y * ours->pitch + x * 4, d, 4);
            }
        SDL_SetSurfaceBlendMode(mask, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(mask, tint[0], tint[1], tint[2]);
        SDL_SetSurfaceAlphaMod(mask, tint[3]);
        same = SDL_BlitSurface(mask, nullptr, theirs, nullptr) == 0;
        BlendCorner(ours, mask, {0, 0, 256, kRows}, {0, 0}, {0, 0, 256, kRows}, tint, ConstantBlend(tint));
        for (int y = 0; same && y < kRows; ++y)
            same = std::memcmp(static_cast<std::uint8_t*>(theirs->pixels) + y * theirs->pitch,
                               static_cast<std::uint8_t*>(ours->pixels) + y * ours->pitch, 256 * 4) == 0;
    }
    SDL_FreeSurface(mask);
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(ours);
    return same;
}

}  // namespace engine
