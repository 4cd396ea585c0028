#pragma once
// Glyphs of the engine's font rasterised once per pixel size and outline width, kept as
// coverage (one byte a pixel) on shelves of square pages. Labels place glyphs from here every
// frame, so a text that changes every frame costs look-ups, not new images. When the pages run
// out, the atlas starts afresh at the start of the next draw pass; glyphs found during a pass
// stay where they are until it has been drawn.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary;

struct Glyph {
    int page = -1;                            // -1: nothing to draw (a space, a missing font)
    int x = 0, y = 0, width = 0, height = 0;  // in the page, from its top-left corner
    int left = 0;                             // from the pen position to the bitmap's left edge
    int top = 0;  // from the top of the font's ascent down to the bitmap's top edge
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxOutline = 16;

    explicit GlyphAtlas(FontLibrary& fonts, int maxPages = 4);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph at a pixel size; an outline of N pixels is the glyph grown by N all round.
    const Glyph& Find(int pixelSize, char32_t codepoint, int outline = 0);
    // Call before placing the glyphs of a new draw pass.
    void BeginPass();

    int PageCount() const { return int(_pages.size()); }
    // kPageSize * kPageSize coverage bytes, top row first.
    const std::uint8_t* PagePixels(int page) const { return _pages[std::size_t(page)].pixels.data(); }
    // Changes whenever a glyph is added to the page; never repeats, even after starting afresh.
    std::uint64_t PageVersion(int page) const { return _pages[std::size_t(page)].version; }
    std::size_t GlyphCount() const { return _glyphs.size(); }
    // Moves on each time the atlas starts afresh; glyphs kept from an older one are stale.
    std::uint64_t Generation() const { return _generation; }
    // Glyph images made since the atlas was created.
    std::uint64_t Rasterised() const { return _rasterised; }

private:
    struct Page {
        std::vector<std::uint8_t> pixels;
        int x = 0, y = 0, shelfHeight = 0;
        std::uint64_t version = 0;
    };
    Glyph Rasterise(int pixelSize, char32_t codepoint, int outline);
    bool Place(int width, int height, Glyph& glyph);
    bool Fit(Page& page, int width, int height, Glyph& glyph) const;

    FontLibrary& _fonts;
    int _maxPages;
    bool _exhausted = false;
    std::vector<Page> _pages;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::uint64_t _nextVersion = 1;
    std::uint64_t _generation = 1;
    std::uint64_t _rasterised = 0;
    std::vector<std::uint8_t> _scratch;
};

}  // namespace engine
