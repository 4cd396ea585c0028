#pragma once
// Renders a laid-out block of text into a new RGBA surface (the caller frees it); null when
// the block is empty or there is no font.
#include "engine/text/TextLayout.h"

struct SDL_Surface;

namespace engine {

SDL_Surface* RenderTextBlock(FontLibrary& fonts, const TextBlock& block);

}  // namespace engine
