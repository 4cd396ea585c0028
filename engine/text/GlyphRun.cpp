/*
 * Walks the lines and pieces of a laid-out block, decodes the text one code point at a time and
 * records where each drawable atlas glyph goes.
 */
#include "engine/text/GlyphRun.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

namespace engine {

void PlaceGlyphs(FontLibrary& fonts, const TextBlock& block, int outline, std::vector<PlacedGlyph>& out) {
    out.clear();
    GlyphAtlas& atlas = fonts.Glyphs();
    for (const auto& line : block.lines)
        for (const auto& piece : line.pieces) {
            // Pieces of one size share the line's baseline: their ascent tops line up below it.
            const int top = line.y + line.ascent - fonts.Ascent(piece.pixelSize);
            int pen = piece.x;
            for (std::size_t i = 0; i < piece.text.size();) {
                const char32_t cp = NextCodepoint(piece.text, i);
                const Glyph& g = atlas.Find(piece.pixelSize, cp, outline);
                if (g.page >= 0) out.push_back({g, pen + g.left, top + g.top, piece.color});
                // The pen moves for spaces too, and ignores the outline, so outline glyphs keep
                // the same spacing as plain ones.
                pen += fonts.Advance(piece.pixelSize, cp);
            }
        }
}

}  // namespace engine
