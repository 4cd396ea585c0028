// Glyph runs: blended straight from the atlas's coverage onto the software renderer's surface,
// or drawn as textured triangles from the atlas pages uploaded to the renderer.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/detail/Painter.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {
constexpr int kPage = GlyphAtlas::kPageSize;

struct Target {
    std::uint8_t* pixels;
    int pitch;
};

// Source-over blending of one colour through coverage onto RGBA bytes, two channels at a time
// in 16-bit lanes of one word: red and blue, then green and alpha (the colour's alpha is 255
// there, so the destination's alpha becomes a + dst * (1 - a)).
struct Blender {
    std::uint32_t rb, ga;  // the colour's channels in lanes
    unsigned alpha;

    Blender(Color c)
        : rb(std::uint32_t(Color::ToByte(c.r)) | (std::uint32_t(Color::ToByte(c.b)) << 16)),
          ga(std::uint32_t(Color::ToByte(c.g)) | (255u << 16)),
          alpha(Color::ToByte(c.a)) {}

    // Each lane divided by 255, rounded; lanes hold at most 255 * 255.
    static std::uint32_t Div255(std::uint32_t lanes) {
        lanes += 0x00800080u;
        return ((lanes + ((lanes >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    }

    void Pixel(std::uint8_t* d, unsigned coverage) const {
        const std::uint32_t a = (coverage * alpha + 128 + ((coverage * alpha + 128) >> 8)) >> 8;
        const std::uint32_t keep = 255 - a;
        std::uint32_t px;
        std::memcpy(&px, d, 4);
        const std::uint32_t dstRb = px & 0x00FF00FFu, dstGa = (px >> 8) & 0x00FF00FFu;
        px = Div255(rb * a + dstRb * keep) | (Div255(ga * a + dstGa * keep) << 8);
        std::memcpy(d, &px, 4);
    }
};

// One row of coverage at the glyph's own size: the common case.
void BlendRow(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* end, const Blender& blend) {
    for (; s != end; ++s, d += 4)
        if (const unsigned coverage = *s) blend.Pixel(d, coverage);
}

// One glyph's coverage in its colour onto the target. The destination box is scaled from the
// source box by nearest sampling when their sizes differ.
void BlendCoverage(Target target, const SDL_Rect& clip, const std::uint8_t* page, const GlyphDraw& g,
                   const SDL_Rect& dst) {
    const int xBegin = std::max(dst.x, clip.x), xEnd = std::min(dst.x + dst.w, clip.x + clip.w);
    const int yBegin = std::max(dst.y, clip.y), yEnd = std::min(dst.y + dst.h, clip.y + clip.h);
    if (xBegin >= xEnd || yBegin >= yEnd) return;
    const Blender blend(g.color);
    const bool sameSize = dst.w == g.width && dst.h == g.height;
    for (int y = yBegin; y < yEnd; ++y) {
        const int sy = g.y + (sameSize ? y - dst.y : (y - dst.y) * g.height / dst.h);
        const std::uint8_t* src = page + std::size_t(sy) * kPage + std::size_t(g.x);
        std::uint8_t* d =
            target.pixels + std::size_t(y) * std::size_t(target.pitch) + std::size_t(xBegin) * 4;
        if (sameSize) {
            const std::uint8_t* s = src + (xBegin - dst.x);
            BlendRow(d, s, s + (xEnd - xBegin), blend);
            continue;
        }
        for (int x = xBegin; x < xEnd; ++x, d += 4)
            if (const unsigned coverage = src[(x - dst.x) * g.width / dst.w]) blend.Pixel(d, coverage);
    }
}
}  // namespace

void Painter::DrawGlyphs(const GlyphAtlas& atlas, std::span<const GlyphDraw> glyphs) {
    if (glyphs.empty()) return;
    if (!_direct || SDL_MUSTLOCK(_direct)) {
        GlyphsThroughRenderer(atlas, glyphs);
        return;
    }
    ++_drawCalls;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (!GlyphDirect(atlas, glyphs[i])) GlyphsThroughRenderer(atlas, glyphs.subspan(i, 1));
}

bool Painter::GlyphDirect(const GlyphAtlas& atlas, const GlyphDraw& g) {
    const Quad& q = g.quad;
    if (!q.AxisAligned() || q.p[3].x < q.p[0].x || q.p[1].y < q.p[0].y) return false;
    if (g.page < 0 || g.page >= atlas.PageCount()) return true;
    FlushRenderer();
    const Rect b = q.Bounds();
    const int x0 = int(std::lround(b.x)), x1 = int(std::lround(b.XMax()));
    const int top = int(std::lround(float(_screenHeight) - b.YMax()));
    const int bottom = int(std::lround(float(_screenHeight) - b.y));
    const SDL_Rect dst{x0, top, x1 - x0, bottom - top};
    if (dst.w <= 0 || dst.h <= 0) return true;
    BlendCoverage({static_cast<std::uint8_t*>(_direct->pixels), _direct->pitch}, DirectClip(),
                  atlas.PagePixels(g.page), g, dst);
    return true;
}

SDL_Texture* Painter::GlyphPage(const GlyphAtlas& atlas, int page) {
    if (page < 0 || page >= atlas.PageCount()) return nullptr;
    PageTexture& p = _glyphPages[{&atlas, page}];
    p.lastUsed = _frame;
    if (!p.texture) {
        p.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPage, kPage);
        if (!p.texture) {
            _glyphPages.erase({&atlas, page});
            return nullptr;
        }
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.version = 0;
    }
    if (p.version != atlas.PageVersion(page)) {
        // White glyphs whose alpha is the coverage: the vertex colours tint them.
        _pageUpload.resize(std::size_t(kPage) * kPage);
        const std::uint8_t* coverage = atlas.PagePixels(page);
        for (std::size_t i = 0; i < _pageUpload.size(); ++i)
            _pageUpload[i] = (std::uint32_t(coverage[i]) << 24) | 0x00FFFFFFu;
        SDL_UpdateTexture(p.texture, nullptr, _pageUpload.data(), kPage * 4);
        p.version = atlas.PageVersion(page);
    }
    return p.texture;
}

void Painter::GlyphsThroughRenderer(const GlyphAtlas& atlas, std::span<const GlyphDraw> glyphs) {
    std::size_t i = 0;
    while (i < glyphs.size()) {
        const int page = glyphs[i].page;
        _geometry.clear();
        _indices.clear();
        for (; i < glyphs.size() && glyphs[i].page == page; ++i) {
            const GlyphDraw& g = glyphs[i];
            const SDL_Color c{Color::ToByte(g.color.r), Color::ToByte(g.color.g), Color::ToByte(g.color.b),
                              Color::ToByte(g.color.a)};
            const float u0 = float(g.x) / kPage, u1 = float(g.x + g.width) / kPage;
            const float v0 = float(g.y) / kPage, v1 = float(g.y + g.height) / kPage;
            const int base = int(_geometry.size());
            _geometry.push_back({ToSdl(g.quad.p[0]), c, {u0, v1}});
            _geometry.push_back({ToSdl(g.quad.p[1]), c, {u0, v0}});
            _geometry.push_back({ToSdl(g.quad.p[2]), c, {u1, v0}});
            _geometry.push_back({ToSdl(g.quad.p[3]), c, {u1, v1}});
            for (int k : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + k);
        }
        SDL_Texture* texture = GlyphPage(atlas, page);
        if (!texture) continue;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderGeometry(_renderer, texture, _geometry.data(), int(_geometry.size()), _indices.data(),
                           int(_indices.size()));
        ++_drawCalls;
        _rendererPending = true;
    }
}

}  // namespace engine
