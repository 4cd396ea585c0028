// Window and off-screen backends over SDL's renderer.
#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

// Copies the renderer's output as tightly packed RGBA, four bytes per pixel, so 720 by 1280 gives
// rows of 2880 bytes and 3686400 bytes in all. Returns an empty vector on failure, which is what
// SavePng checks for; width and height may be set even then.
std::vector<std::uint8_t> ReadRenderer(SDL_Renderer* renderer, int& width, int& height) {
    std::vector<std::uint8_t> pixels;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return pixels;
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Log::Error(std::string("Reading pixels failed: ") + SDL_GetError());
        pixels.clear();
    }
    return pixels;
}

// The frame is drawn by the software renderer into a surface at the design size, where the
// painter's direct paths reach it, then uploaded to one streaming texture that the window's
// renderer scales onto the window with linear filtering. Drawing every sprite and glyph through
// the window's renderer costs several times more where GL itself runs on the CPU.
class WindowBackend final : public RenderBackend {
public:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer, int frameWidth, int frameHeight)
        : _window(window), _renderer(renderer) {
        // Letterboxing and the mapping of mouse and touch into design pixels follow this.
        SDL_RenderSetLogicalSize(_renderer, frameWidth, frameHeight);
        _surface = SDL_CreateRGBSurfaceWithFormat(0, frameWidth, frameHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (_surface) _software = SDL_CreateSoftwareRenderer(_surface);
        if (_software)
            _frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       frameWidth, frameHeight);
        if (!_frame) {
            Log::Warning(std::string("The frame is drawn straight to the window: ") + SDL_GetError());
            if (_software) SDL_DestroyRenderer(_software);
            if (_surface) SDL_FreeSurface(_surface);
            _software = nullptr;
            _surface = nullptr;
            return;
        }
        SDL_SetRenderDrawBlendMode(_software, SDL_BLENDMODE_BLEND);
        if (SDL_SetTextureScaleMode(_frame, SDL_ScaleModeLinear) != 0)
            Log::Warning(std::string("The frame is scaled without filtering: ") + SDL_GetError());
    }
    ~WindowBackend() override {
        if (_frame) SDL_DestroyTexture(_frame);
        if (_software) SDL_DestroyRenderer(_software);
        if (_surface) SDL_FreeSurface(_surface);
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }
    bool Headless() const override { return false; }
    // Everything above draws, and makes its textures, with the renderer of the frame's surface.
    SDL_Renderer* Renderer() const override { return _software ? _software : _renderer; }
    SDL_Window* Window() const override { return _window; }
    SDL_Surface* TargetSurface() const override { return _surface; }
    int OutputWidth() const override {
        if (_surface) return _surface->w;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        return w;
    }
    int OutputHeight() const override {
        if (_surface) return _surface->h;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        return h;
    }
    void BeginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        SDL_SetRenderDrawColor(Renderer(), r, g, b, 255);
        SDL_RenderClear(Renderer());
        _drawing = _surface != nullptr;
    }
    void EndFrame() override {
        _drawing = false;
        if (!_frame) return;
        if (SDL_UpdateTexture(_frame, nullptr, _surface->pixels, _surface->pitch) != 0)
            Log::Warning(std::string("The frame could not be uploaded: ") + SDL_GetError());
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);  // onto the logical area, letterboxed
    }
    void Present() override {
        // Read back before presenting: after a present the back buffer's content is undefined.
        SDL_RenderPresent(_renderer);
    }
    // What the window shows, at the window's size; a frame not yet ended is read at the design
    // size, as it stands in the surface.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) override {
        if (!_drawing) return ReadRenderer(_renderer, width, height);
        width = _surface->w;
        height = _surface->h;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
        const auto* rows = static_cast<const std::uint8_t*>(_surface->pixels);
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width * 4,
                        rows + std::size_t(y) * _surface->pitch, static_cast<std::size_t>(width) * 4);
        return pixels;
    }

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;            // the window's
    SDL_Surface* _surface = nullptr;    // the frame at the design size
    SDL_Renderer* _software = nullptr;  // draws into _surface
    SDL_Texture* _frame = nullptr;      // _surface on its way to the window
    bool _drawing = false;              // between BeginFrame and EndFrame
};

// Draws into a surface in memory that TargetSurface also hands out for direct blits. It owns both
// pointers, and the renderer goes first because it draws into the surface.
class SurfaceBackend final : public RenderBackend {
public:
    SurfaceBackend(SDL_Surface* surface, SDL_Renderer* renderer) : _surface(surface), _renderer(renderer) {}
    ~SurfaceBackend() override {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    bool Headless() const override { return true; }
    SDL_Renderer* Renderer() const override { return _renderer; }
    SDL_Window* Window() const override { return nullptr; }
    SDL_Surface* TargetSurface() const override { return _surface; }
    int OutputWidth() const override { return _surface->w; }
    int OutputHeight() const override { return _surface->h; }
    void BeginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        SDL_SetRenderDrawColor(_renderer, r, g, b, 255);
        SDL_RenderClear(_renderer);
    }
    // There is no window to show; SDL carries out the drawing commands still queued.
    void Present() override { SDL_RenderPresent(_renderer); }
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) override {
        return ReadRenderer(_renderer, width, height);
    }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};

}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::Create(const BackendOptions& options) {
    if (options.headless) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
            Log::Error(std::string("Off-screen surface failed: ") + SDL_GetError());
            return nullptr;
        }
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
            SDL_FreeSurface(surface);
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return std::make_unique<SurfaceBackend>(surface, renderer);
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("The window could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::make_unique<WindowBackend>(window, renderer, options.frameWidth, options.frameHeight);
}

}  // namespace engine
