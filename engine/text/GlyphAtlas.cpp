/*
 * Turns glyphs into 8-bit coverage images and packs them into square pages. Find() answers from
 * the cache or runs Rasterise(), which renders, crops and optionally thickens the glyph, then
 * copies it to the spot that Place() found through Fit(). Going past the page limit sets
 * _exhausted, and the next BeginPass() drops pages and glyphs together. Callers therefore begin
 * each pass there and must not carry glyph references or page positions across a reset.
 */
#include "engine/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {

namespace {
constexpr int kPadding = 1;

// The code point fills the low 32 bits, the outline the 8 above, the size the rest: size 16,
// outline 2 and 0x41 give 0x100200000041. An outline above 255 would run into the size.
std::uint64_t KeyOf(int pixelSize, char32_t codepoint, int outline) {
    return (std::uint64_t(std::uint32_t(pixelSize)) << 40) | (std::uint64_t(std::uint32_t(outline)) << 32) |
           std::uint64_t(codepoint);
}

// Grows coverage by `radius` pixels all round: each pixel takes the strongest neighbour within
// the radius, softened by the distance so the edge stays smooth.
std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& in, int w, int h, int radius) {
    const int ow = w + 2 * radius, oh = h + 2 * radius;
    std::vector<std::uint8_t> out(std::size_t(ow) * std::size_t(oh), 0);
    std::vector<std::pair<int, int>> offsets;
    std::vector<float> weights;
    for (int dy = -radius - 1; dy <= radius + 1; ++dy)
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
            // With radius 1 the weight is 1 at the centre, 0.5 one pixel away and about 0.09 on
            // the diagonal. A lone pixel of 255 thus becomes a 3x3 image with 128 at the sides and
            // 22 in the corners.
            const float weight =
                std::clamp(float(radius) + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            if (weight <= 0) continue;
            offsets.emplace_back(dx, dy);
            weights.push_back(weight);
        }
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            float best = 0;
            for (std::size_t k = 0; k < offsets.size(); ++k) {
                const int sx = x - radius + offsets[k].first, sy = y - radius + offsets[k].second;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                best = std::max(best,
                                float(in[std::size_t(sy) * std::size_t(w) + std::size_t(sx)]) * weights[k]);
            }
            out[std::size_t(y) * std::size_t(ow) + std::size_t(x)] = std::uint8_t(std::lround(best));
        }
    return out;
}
}  // namespace

// Just keeps the reference: FontLibrary makes its atlas while it is itself still being
// constructed, so nothing may be asked of it here.
GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int maxPages) : _fonts(fonts), _maxPages(std::max(1, maxPages)) {}

void GlyphAtlas::BeginPass() {
    if (!_exhausted) return;
    Log::Info("The glyph atlas is full; it starts afresh");
    _exhausted = false;
    // Glyphs refer to pages by index, so both are cleared together. The new generation number
    // marks positions handed out earlier as stale.
    _pages.clear();
    _glyphs.clear();
    ++_generation;
}

// Clamping first lets equal requests share a key. Empty glyphs are cached as well, so a space is
// not rendered again until the next reset.
const Glyph& GlyphAtlas::Find(int pixelSize, char32_t codepoint, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, kMaxOutline);
    const std::uint64_t key = KeyOf(pixelSize, codepoint, outline);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    return _glyphs.emplace(key, Rasterise(pixelSize, codepoint, outline)).first->second;
}

Glyph GlyphAtlas::Rasterise(int pixelSize, char32_t codepoint, int outline) {
    Glyph glyph;
    TTF_Font* font = _fonts.Get(pixelSize);
    if (!font) return glyph;
    ++_rasterised;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
    if (!s) return glyph;  // a glyph with no pixels (a space) renders nothing
    // ARGB8888 puts alpha in the top byte, which the shifts by 24 below rely on. When no
    // conversion is needed argb is s itself and must be freed only once.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(s);
        return glyph;
    }
    // The image starts at the pen, shifted right by any overhang to the left of it and down by
    // any part above the font's ascent.
    const int xStart = minx < 0 ? -minx : 0;
    const int yStart = std::max(0, maxy - TTF_FontAscent(font));
    // The box starts inside out; x1 still at -1 after the scan means that no pixel had any
    // coverage.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) {
        if (argb != s) SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
        return glyph;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    _scratch.assign(std::size_t(w) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + (y0 + y) * argb->pitch);
        for (int x = 0; x < w; ++x)
            _scratch[std::size_t(y) * std::size_t(w) + std::size_t(x)] = Uint8(row[x0 + x] >> 24);
    }
    if (argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    // Offsets count from the pen and the ascent line: with minx -2 the image is shifted by 2, so
    // ink in column 0 gives left -2.
    glyph.left = x0 - xStart;
    glyph.top = y0 - yStart;
    // The image grows on all sides, so its origin moves back by the same amount: width 10 and left
    // 1 become 14 and -1 for outline 2.
    if (outline > 0) {
        _scratch = Dilate(_scratch, w, h, outline);
        w += 2 * outline;
        h += 2 * outline;
        glyph.left -= outline;
        glyph.top -= outline;
    }
    if (!Place(w, h, glyph)) {
        Log::Error("A glyph of " + std::to_string(w) + "x" + std::to_string(h) +
                   " pixels does not fit the atlas");
        // A new empty glyph is returned because this one already carries offsets.
        return Glyph{};
    }
    Page& page = _pages[std::size_t(glyph.page)];
    for (int y = 0; y < h; ++y)
        std::memcpy(page.pixels.data() + std::size_t(glyph.y + y) * kPageSize + std::size_t(glyph.x),
                    _scratch.data() + std::size_t(y) * std::size_t(w), std::size_t(w));
    // One counter serves all pages and a reset does not rewind it, so a new page under an old
    // index cannot repeat an earlier version.
    page.version = _nextVersion++;
    return glyph;
}

// Fills the page in shelves from left to right. An image too wide for the rest of the shelf opens
// a new one below the tallest image so far: a shelf at 0 with height 20 is followed by one at 21.
// A shelf once left is not returned to.
bool GlyphAtlas::Fit(Page& page, int width, int height, Glyph& glyph) const {
    if (page.x + width > kPageSize) {
        page.y += page.shelfHeight + kPadding;
        page.x = 0;
        page.shelfHeight = 0;
    }
    if (page.y + height > kPageSize) return false;
    glyph.x = page.x;
    glyph.y = page.y;
    glyph.width = width;
    glyph.height = height;
    page.x += width + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

// Oversized images are refused first, so no page is added for something that could never fit.
// Existing pages are then tried in order, since a smaller image may still find room in an older
// one.
bool GlyphAtlas::Place(int width, int height, Glyph& glyph) {
    if (width > kPageSize || height > kPageSize) return false;
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (Fit(_pages[i], width, height, glyph)) {
            glyph.page = int(i);
            return true;
        }
    // Past the limit a page is still added, so this pass draws whole; the next one starts afresh.
    if (int(_pages.size()) >= _maxPages) _exhausted = true;
    _pages.emplace_back();
    // Zero means no coverage, so the gaps between images stay transparent.
    _pages.back().pixels.assign(std::size_t(kPageSize) * kPageSize, 0);
    if (!Fit(_pages.back(), width, height, glyph)) return false;
    glyph.page = int(_pages.size()) - 1;
    return true;
}

}  // namespace engine
