/*
 * Keeps a picture as an RGBA32 SDL surface, either handed over finished or built on the first
 * request for pixels from encoded file bytes or a maker function. Pixels() does that building, and
 * whatever reads or writes pixels goes through it, so the size is known long before the memory is
 * spent. Changes are told through two separate counters: SetPixels raises the version for a whole
 * new picture, while MarkChanged raises the edit serial and remembers a rectangle. ChangedSince
 * later unites those rectangles for a copy that has fallen behind.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PictureBounds.h"

namespace engine {

namespace {

// The pictures loaded during one engine's run, by file, held weakly: one that nobody holds any
// more is read again on its next load.
struct LoadedPictures {
    // Keyed by absolute, lexically normalised path, so "a/../b.png" and "b.png" share an entry,
    // while symbolic links are not resolved. An expired entry stays until the next successful load
    // of that file replaces it.
    std::unordered_map<std::string, std::weak_ptr<Texture>> byFile;
};

bool ReadWhole(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return false;
    if (size > PictureBounds::MaxFileBytes) {  // said so by the bounds check that follows
        // One byte over the limit is enough to fail a size check, so a huge file never costs more
        // memory than this.
        out.assign(PictureBounds::MaxFileBytes + 1, '\0');
        return true;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = std::move(bytes).str();
    return true;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : _surface(surface), _width(surface->w), _height(surface->h), _name(std::move(name)) {}

// The null surface marks the pixels as still to be made; width and height are promises that
// Pixels() must keep.
Texture::Texture(std::string encoded, int width, int height, std::string name)
    : _surface(nullptr),
      _encoded(std::move(encoded)),
      _width(width),
      _height(height),
      _name(std::move(name)) {}

// Const to callers, but the first call fills the mutable members, so two threads must not make it
// at once. It never returns null: it throws when even a blank surface cannot be allocated.
SDL_Surface* Texture::Pixels() const {
    if (_surface) return _surface;
    if (_generate) {
        // Moved into a local so the maker and everything it captured are released once this block
        // ends.
        const auto make = std::move(_generate);
        _generate = nullptr;
        const std::vector<std::uint8_t> rgba = make();
        _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!_surface) throw std::runtime_error("Texture " + _name + ": no memory for its pixels");
        const bool fits = rgba.size() == std::size_t(_width) * std::size_t(_height) * 4;
        if (!fits) Log::Error("Texture " + _name + ": pixel data does not match its size");
        // Copied row by row because the surface's pitch may be larger than width * 4.
        for (int y = 0; y < _height; ++y) {
            auto* row =
                static_cast<std::uint8_t*>(_surface->pixels) + std::size_t(y) * std::size_t(_surface->pitch);
            if (fits)
                std::memcpy(row, rgba.data() + std::size_t(y) * std::size_t(_width) * 4,
                            std::size_t(_width) * 4);
            else
                std::memset(row, 0, std::size_t(_width) * 4);
        }
        return _surface;
    }
    // SDL reads these bytes in place without copying them, so the local must outlive the decoding.
    // It frees the file's memory on return, whether or not decoding worked.
    std::string encoded = std::move(_encoded);
    _encoded.clear();
    SDL_Surface* decoded = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())))
        decoded = IMG_Load_RW(rw, 1);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        decoded = converted;
    }
    // Other methods compute their copies from _width and _height, so a surface of another size
    // would be read or written past its end.
    if (decoded && (decoded->w != _width || decoded->h != _height)) {
        Log::Error("Texture file " + _name + " decoded at another size than its header says");
        SDL_FreeSurface(decoded);
        decoded = nullptr;
    } else if (!decoded) {
        Log::Error("Texture file " + _name + " could not be decoded: " + IMG_GetError());
    }
    if (!decoded) {
        // With a blank surface in place, a failed picture is not decoded again, nor its error
        // logged again, on later calls.
        decoded = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!decoded) throw std::runtime_error("Texture " + _name + ": no memory for its pixels");
        SDL_memset(decoded->pixels, 0, std::size_t(decoded->pitch) * std::size_t(_height));
    }
    _surface = decoded;
    return _surface;
}

Texture::~Texture() {
    // Null for a picture whose pixels were never asked for, which SDL accepts.
    SDL_FreeSurface(_surface);
}

// The surface is consumed even when conversion fails, so the caller must not free it afterwards.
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
    LoadedPictures* loaded = Engine::CurrentScoped<LoadedPictures>();
    std::error_code ec;
    const std::string key = std::filesystem::absolute(file, ec).lexically_normal().string();
    if (loaded) {
        auto found = loaded->byFile.find(key);
        if (found != loaded->byFile.end()) {
            // lock() tests and takes hold in one step, so the texture cannot expire in between.
            if (auto shared = found->second.lock()) return shared;
        }
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Texture file " + file.string() + " is missing");
        return nullptr;
    }
    std::string bytes;
    if (!ReadWhole(file, bytes)) {
        Log::Error("Texture file " + file.string() + " could not be read");
        return nullptr;
    }
    std::string why;
    // Only the header is judged here; damage further into the file shows up at the first Pixels()
    // call.
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes, why);
    if (!header) {
        Log::Error("Texture file " + file.string() + " is refused: " + why);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(
        new Texture(std::move(bytes), header->width, header->height, file.filename().string()));
    // Recorded only after success, so a missing or refused file is tried afresh on its next load.
    if (loaded) loaded->byFile[key] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(const std::string& bytes, std::string name) {
    // SDL takes the length as an int, hence the upper limit.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    std::string why;
    if (!ReadPictureHeader(bytes, why)) {
        Log::Error("Picture " + name + " is refused: " + why);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // Decodes at once, unlike Load, so the caller's bytes are needed only during this call. A
    // failed decode arrives as null and is passed on as null.
    return FromSurface(IMG_Load_RW(rw, 1), std::move(name));
}

std::shared_ptr<Texture> Texture::FromGenerator(int width, int height,
                                                std::function<std::vector<std::uint8_t>()> make,
                                                std::string name) {
    if (width <= 0 || height <= 0 || width > PictureBounds::MaxSide || height > PictureBounds::MaxSide ||
        !make) {
        Log::Error("Texture " + name + ": no size or no maker");
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(std::string(), width, height, std::move(name)));
    // Pixels() looks at the maker before the encoded bytes, so the empty string given above is not
    // decoded.
    texture->_generate = std::move(make);
    return texture;
}

std::shared_ptr<Texture> Texture::FromRGBA(int width, int height, const std::vector<std::uint8_t>& rgba,
                                           std::string name) {
    // A 3 by 2 picture needs exactly 24 bytes.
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

// Rows are packed without the surface's padding, the layout SetPixels and FromRGBA expect.
std::vector<std::uint8_t> Texture::GetPixels() const {
    const SDL_Surface* surface = Pixels();
    std::vector<std::uint8_t> out(std::size_t(_width) * std::size_t(_height) * 4);
    for (int y = 0; y < _height; ++y)
        std::memcpy(out.data() + std::size_t(y) * _width * 4,
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    std::size_t(_width) * 4);
    return out;
}

bool Texture::SetPixels(const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() != std::size_t(_width) * std::size_t(_height) * 4) return false;
    // Creates the surface if there is none yet, even though its contents are about to be
    // overwritten.
    SDL_Surface* surface = Pixels();
    for (int y = 0; y < _height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rgba.data() + std::size_t(y) * _width * 4, std::size_t(_width) * 4);
    ++_version;
    return true;
}

// The pointer covers width * 4 bytes and stays valid as long as the texture, since a surface once
// made is not replaced.
std::uint8_t* Texture::MutableRow(int y) {
    if (y < 0 || y >= _height) throw std::out_of_range("Texture row " + std::to_string(y));
    SDL_Surface* surface = Pixels();
    return static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch);
}

void Texture::MarkChanged(PixelRect changed) {
    // On a texture 100 wide, x = -5 with w = 20 becomes x = 0 with w = 15. A rectangle wholly
    // outside leaves the serial alone.
    const int x0 = std::max(changed.x, 0), y0 = std::max(changed.y, 0);
    const int x1 = std::min(changed.x + changed.w, _width), y1 = std::min(changed.y + changed.h, _height);
    if (x1 <= x0 || y1 <= y0) return;
    // Raised before storing, so the first edit has serial 1 and sits in slot 1; edit 33 overwrites
    // it.
    ++_editSerial;
    _edits[_editSerial % kRememberedEdits] = {x0, y0, x1 - x0, y1 - y0};
}

bool Texture::ChangedSince(std::uint64_t serial, PixelRect& out) const {
    out = {};
    if (serial >= _editSerial) return true;
    // At serial 40, a copy holding 8 needs edits 9 to 40, which all 32 slots still hold. One
    // holding 7 also needs edit 8, whose slot edit 40 has taken.
    if (_editSerial - serial > kRememberedEdits) return false;
    // Starts inside out so the first rectangle sets every bound. Edits {0, 0, 10, 10} and {20, 5,
    // 5, 5} give {0, 0, 25, 10}, including the untouched pixels between them.
    int x0 = _width, y0 = _height, x1 = 0, y1 = 0;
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
