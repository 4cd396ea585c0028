#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

Texture::Texture(SDL_Surface* surface, std::string name) : _surface(surface), _name(std::move(name)) {}

Texture::~Texture() {
    SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error("Texture " + name + " could not be converted: " + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Texture file " + file.string() + " is missing");
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Error("Texture file " + file.string() + " could not be read: " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, file.filename().string());
}

std::shared_ptr<Texture> Texture::FromEncoded(const std::string& bytes, std::string name) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    return FromSurface(IMG_Load_RW(rw, 1), std::move(name));
}

std::shared_ptr<Texture> Texture::FromRGBA(int width, int height, const std::vector<std::uint8_t>& rgba,
                                           std::string name) {
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        Log::Error("Texture " + name + ": pixel data does not match its size");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Texture " + name + " could not be made: " + SDL_GetError());
        return nullptr;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rgba.data() + y * width * 4, std::size_t(width) * 4);
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

int Texture::Width() const {
    return _surface->w;
}
int Texture::Height() const {
    return _surface->h;
}

std::vector<std::uint8_t> Texture::GetPixels() const {
    std::vector<std::uint8_t> out(std::size_t(_surface->w) * std::size_t(_surface->h) * 4);
    for (int y = 0; y < _surface->h; ++y)
        std::memcpy(out.data() + std::size_t(y) * _surface->w * 4,
                    static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch,
                    std::size_t(_surface->w) * 4);
    return out;
}

bool Texture::SetPixels(const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() != std::size_t(_surface->w) * std::size_t(_surface->h) * 4) return false;
    for (int y = 0; y < _surface->h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(_surface->pixels) + y * _surface->pitch,
                    rgba.data() + std::size_t(y) * _surface->w * 4, std::size_t(_surface->w) * 4);
    ++_version;
    return true;
}

}  // namespace engine
