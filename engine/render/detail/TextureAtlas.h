#pragma once
// Pages of one big renderer texture into which small images are packed on shelves, so that a
// hardware renderer draws many sprites and labels without switching textures. When every page
// is full the atlas starts afresh (a new generation); holders of older slots place again.
#include <SDL_render.h>

#include <cstdint>
#include <vector>

namespace engine {

class TextureAtlas {
public:
    struct Slot {
        int page = -1;
        SDL_Rect rect{};
        std::uint64_t generation = 0;
    };

    explicit TextureAtlas(SDL_Renderer* renderer, int pageSize = 2048, int maxPages = 4);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies an RGBA32 surface in; false when it is too big for a page or cannot be uploaded.
    bool Place(SDL_Surface* rgba, Slot& slot);
    bool Valid(const Slot& slot) const { return slot.page >= 0 && slot.generation == _generation; }
    SDL_Texture* Page(int index) const { return _pages[std::size_t(index)].texture; }
    std::uint64_t Generation() const { return _generation; }
    std::size_t PageCount() const { return _pages.size(); }

private:
    struct PageState {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, shelfHeight = 0;
    };
    bool Fit(PageState& page, int w, int h, SDL_Rect& at) const;
    bool AddPage();
    void Reset();

    SDL_Renderer* _renderer;
    int _size;
    int _maxPages;
    std::vector<PageState> _pages;
    std::uint64_t _generation = 1;
};

}  // namespace engine
