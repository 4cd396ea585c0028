#include "engine/net/TextureDownload.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::shared_ptr<Texture> TextureDownload::Decode(const std::string& bytes, std::string name) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) return nullptr;
    return Texture::FromSurface(surface, std::move(name));
}

}  // namespace engine
