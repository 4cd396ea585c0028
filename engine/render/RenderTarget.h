#pragma once
// An off-screen image a camera draws into instead of the screen. After each rendered frame its
// pixels can be read back as RGBA.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTarget : public std::enable_shared_from_this<RenderTarget> {
public:
    static std::shared_ptr<RenderTarget> Create(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // RGBA, top row first; empty before the first frame drawn into it.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    bool HasContent() const { return !_pixels.empty(); }
    void StorePixels(std::vector<std::uint8_t> pixels) { _pixels = std::move(pixels); }

private:
    RenderTarget(int w, int h) : _width(w), _height(h) {}
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace engine
