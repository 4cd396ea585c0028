#pragma once
// The glyphs of a laid-out block, each at its pixel place from the block's top-left corner (y
// down), in its piece's colour. Glyphs with nothing to draw (spaces) are left out.
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct PlacedGlyph {
    Glyph glyph;
    int x = 0, y = 0;
    Color color;
};

// `outline` in pixels: the outline glyphs, which stand out by that much all round.
void PlaceGlyphs(FontLibrary& fonts, const TextBlock& block, int outline, std::vector<PlacedGlyph>& out);

}  // namespace engine
