/*
 * Packs small images into big renderer textures. Place tries the pages in turn through Fit, which
 * lays images side by side on shelves, and adds a page when none has room; at the page limit it
 * drops them all first. That raises the generation, which is what makes slots handed out earlier
 * test as invalid.
 */
#include "engine/render/detail/TextureAtlas.h"

#include <SDL.h>

namespace engine {

namespace {
constexpr int kPadding = 1;
}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSize, int maxPages)
    : _renderer(renderer), _size(pageSize), _maxPages(maxPages) {}

TextureAtlas::~TextureAtlas() {
    Reset();
}

void TextureAtlas::Reset() {
    for (auto& p : _pages) SDL_DestroyTexture(p.texture);
    _pages.clear();
    ++_generation;
}

bool TextureAtlas::AddPage() {
    SDL_Texture* t =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _size, _size);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    _pages.push_back({t, 0, 0, 0});
    return true;
}

bool TextureAtlas::Fit(PageState& page, int w, int h, SDL_Rect& at) const {
    // On a 2048 page, an image 60 wide at x 2000 would end at 2060, so a new shelf opens past the
    // tallest image of this one.
    if (page.x + w > _size) {
        page.y += page.shelfHeight + kPadding;
        page.x = 0;
        page.shelfHeight = 0;
    }
    if (page.y + h > _size) return false;
    at = {page.x, page.y, w, h};
    page.x += w + kPadding;
    if (h > page.shelfHeight) page.shelfHeight = h;
    return true;
}

bool TextureAtlas::Place(SDL_Surface* rgba, Slot& slot) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    const int w = rgba->w, h = rgba->h;
    // The limit is 1024 by 512 on a 2048 page, so an empty page has room for whatever passes.
    if (w <= 0 || h <= 0 || w > _size / 2 || h > _size / 4) return false;
    SDL_Rect at{};
    int page = -1;
    for (std::size_t i = 0; i < _pages.size() && page < 0; ++i)
        if (Fit(_pages[i], w, h, at)) page = int(i);
    if (page < 0) {
        if (int(_pages.size()) >= _maxPages) Reset();
        if (!AddPage() || !Fit(_pages.back(), w, h, at)) return false;
        page = int(_pages.size()) - 1;
    }
    if (SDL_UpdateTexture(_pages[std::size_t(page)].texture, &at, rgba->pixels, rgba->pitch) != 0)
        return false;
    slot = {page, at, _generation};
    return true;
}

}  // namespace engine
