#pragma once
// Pixels in memory (RGBA, 8 bits a channel), loaded from PNG, JPG or SVG assets or made at run
// time. The renderer uploads them to its own textures on first use and again after a change.
// A picture loaded from a file is checked against PictureBounds from its header alone, and its
// pixels are decoded only when first asked for (its size is known at once): a picture that is
// never drawn, such as a hidden panel's, costs no decoding and no pixel memory.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Texture pixels, top row first.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null, with a logged error naming the file, when it is missing, unreadable or past the
    // bounds. While an engine runs, every load of one file answers the same texture for as long
    // as anyone holds it, so it is decoded once: change a copy (FromRGBA), never a loaded one.
    // Should the pixels fail to decode later, the picture stays transparent (logged).
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // `rgba` holds width * height * 4 bytes, top row first; null (logged) when it does not.
    static std::shared_ptr<Texture> FromRGBA(int width, int height, const std::vector<std::uint8_t>& rgba,
                                             std::string name = "runtime");
    // Pixels made by `make` (width * height * 4 bytes, top row first) when they are first asked
    // for: a picture the game makes for something it may never show (a transition's mask).
    // Pixels of the wrong size leave the picture transparent (logged).
    static std::shared_ptr<Texture> FromGenerator(int width, int height,
                                                  std::function<std::vector<std::uint8_t>()> make,
                                                  std::string name);
    // PNG, JPG or SVG bytes held in memory (a download); null when they are past the bounds or
    // do not decode.
    static std::shared_ptr<Texture> FromEncoded(const std::string& bytes, std::string name);
    // Takes ownership of the surface (converted to RGBA when it is not).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    // False until the pixels of a loaded picture have been decoded.
    bool Decoded() const { return _surface != nullptr; }
    std::uint32_t Version() const { return _version; }
    SDL_Surface* Surface() const { return Pixels(); }
    std::vector<std::uint8_t> GetPixels() const;
    // Same size only; false otherwise.
    bool SetPixels(const std::vector<std::uint8_t>& rgba);

    // Pixels changed in place, a region at a time (a surface painted or erased under the
    // pointer): write into MutableRow, then report the changed rectangle. The version stays, so
    // a renderer keeps its copy and re-sends only the rectangles changed since it last looked.
    std::uint8_t* MutableRow(int y);
    // Clamped to the texture; an empty rectangle is ignored.
    void MarkChanged(PixelRect changed);
    // Rises with every MarkChanged.
    std::uint64_t EditSerial() const { return _editSerial; }
    // The rectangle around every change made after `serial` (empty when none). False when the
    // changes go back further than the texture remembers: the whole texture must be re-sent.
    bool ChangedSince(std::uint64_t serial, PixelRect& out) const;

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(std::string encoded, int width, int height, std::string name);
    SDL_Surface* Pixels() const;
    mutable SDL_Surface* _surface;
    mutable std::string _encoded;  // a loaded picture's file until it is decoded
    mutable std::function<std::vector<std::uint8_t>()> _generate;  // or its maker until it is made
    int _width = 0, _height = 0;
    std::string _name;
    std::uint32_t _version = 1;
    static constexpr std::size_t kRememberedEdits = 32;
    std::array<PixelRect, kRememberedEdits> _edits{};  // by serial modulo the length
    std::uint64_t _editSerial = 0;
};

}  // namespace engine
