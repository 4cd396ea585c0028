/*
 * Draws each piece of a laid-out block with SDL_ttf into a temporary surface and copies that into
 * one transparent surface of the block's size. A piece that has no font or fails to render is
 * skipped, and the rest are still drawn.
 */
#include "engine/text/TextImage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {

SDL_Surface* RenderTextBlock(FontLibrary& fonts, const TextBlock& block) {
    if (block.width <= 0 || block.height <= 0) return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // The gaps between pieces must be fully transparent, as the copies below cover only the glyph
    // surfaces.
    SDL_FillRect(out, nullptr, 0);
    for (const auto& line : block.lines) {
        for (const auto& piece : line.pieces) {
            if (piece.text.empty()) continue;
            TTF_Font* font = fonts.Get(piece.pixelSize);
            if (!font) continue;
            const SDL_Color c{Color::ToByte(piece.color.r), Color::ToByte(piece.color.g),
                              Color::ToByte(piece.color.b), Color::ToByte(piece.color.a)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), c);
            if (!glyphs) {
                Log::Error(std::string("Text could not be drawn: ") + TTF_GetError());
                continue;
            }
            // Pieces sit side by side without overlapping, so a plain copy keeps their alpha exact.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Line top plus line ascent is the baseline; taking off this font's own ascent puts
            // smaller pieces on it too.
            SDL_Rect at{piece.x, line.y + line.ascent - TTF_FontAscent(font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, out, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    return out;
}

}  // namespace engine
