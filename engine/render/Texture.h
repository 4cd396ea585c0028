#pragma once
// Pixels in memory (RGBA, 8 bits a channel), loaded from PNG, JPG or SVG assets or made at run
// time. The renderer uploads them to its own textures on first use and again after a change.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null, with a logged error naming the file, when it is missing or cannot be decoded.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // `rgba` holds width * height * 4 bytes, top row first; null (logged) when it does not.
    static std::shared_ptr<Texture> FromRGBA(int width, int height, const std::vector<std::uint8_t>& rgba,
                                             std::string name = "runtime");
    // PNG, JPG or SVG bytes held in memory (a download); null when they do not decode.
    static std::shared_ptr<Texture> FromEncoded(const std::string& bytes, std::string name);
    // Takes ownership of the surface (converted to RGBA when it is not).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);

    int Width() const;
    int Height() const;
    const std::string& Name() const { return _name; }
    std::uint32_t Version() const { return _version; }
    SDL_Surface* Surface() const { return _surface; }
    std::vector<std::uint8_t> GetPixels() const;
    // Same size only; false otherwise.
    bool SetPixels(const std::vector<std::uint8_t>& rgba);

private:
    Texture(SDL_Surface* surface, std::string name);
    SDL_Surface* _surface;
    std::string _name;
    std::uint32_t _version = 1;
};

}  // namespace engine
