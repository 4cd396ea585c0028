/*
 * Keeps pixels in one SDL surface that the texture owns and frees. Decoded files and byte buffers
 * pass through FromSurface, which brings them to RGBA32, so the rest can count on four bytes a
 * pixel. Changes are reported in two ways: SetPixels replaces everything and raises the version,
 * while code writing through MutableRow calls MarkChanged afterwards, which stores a rectangle in
 * a ring that ChangedSince merges for a reader holding an older serial.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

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
        // The source surface was handed over, so it is freed whether or not the conversion worked.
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
    // SDL takes the length as an int, so larger buffers are turned away before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 makes SDL_image close the stream; a failed decode arrives as null, which FromSurface
    // passes on.
    return FromSurface(IMG_Load_RW(rw, 1), std::move(name));
}

std::shared_ptr<Texture> Texture::FromRGBA(int width, int height, const std::vector<std::uint8_t>& rgba,
                                           std::string name) {
    // The sizes are widened before multiplying so the product does not overflow int; 2 by 3 pixels
    // need exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        Log::Error("Texture " + name + ": pixel data does not match its size");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Texture " + name + " could not be made: " + SDL_GetError());
        return nullptr;
    }
    // Copied row by row because the surface's pitch may exceed width * 4.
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
    // A mismatch leaves both the pixels and the version untouched.
    if (rgba.size() != std::size_t(_surface->w) * std::size_t(_surface->h) * 4) return false;
    for (int y = 0; y < _surface->h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(_surface->pixels) + y * _surface->pitch,
                    rgba.data() + std::size_t(y) * _surface->w * 4, std::size_t(_surface->w) * 4);
    ++_version;
    return true;
}

std::uint8_t* Texture::MutableRow(int y) {
    if (y < 0 || y >= _surface->h) throw std::out_of_range("Texture row " + std::to_string(y));
    return static_cast<std::uint8_t*>(_surface->pixels) + std::size_t(y) * std::size_t(_surface->pitch);
}

void Texture::MarkChanged(PixelRect changed) {
    const int x0 = std::max(changed.x, 0), y0 = std::max(changed.y, 0);
    // Working with edges keeps the visible part: x -5 with width 20 becomes x 0 with width 15.
    const int x1 = std::min(changed.x + changed.w, _surface->w),
              y1 = std::min(changed.y + changed.h, _surface->h);
    // Returning here keeps an empty change from using up a serial and a slot in the ring.
    if (x1 <= x0 || y1 <= y0) return;
    ++_editSerial;
    _edits[_editSerial % kRememberedEdits] = {x0, y0, x1 - x0, y1 - y0};
}

bool Texture::ChangedSince(std::uint64_t serial, PixelRect& out) const {
    out = {};
    if (serial >= _editSerial) return true;
    // With _editSerial at 40, serial 8 needs edits 9 to 40, which are all still held; serial 7
    // also needs edit 8, whose slot edit 40 has overwritten.
    if (_editSerial - serial > kRememberedEdits) return false;
    // The box starts inside out so that the first rectangle sets all four edges; the result may
    // also cover pixels that no edit touched.
    int x0 = _surface->w, y0 = _surface->h, x1 = 0, y1 = 0;
    for (std::uint64_t s = serial + 1; s <= _editSerial; ++s) {
        const PixelRect& r = _edits[s % kRememberedEdits];
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace engine
