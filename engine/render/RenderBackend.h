#pragma once
// The two ways a frame reaches pixels: SDL2's renderer in a window, or a software renderer on an
// off-screen surface (headless runs and screenshots). Everything above draws through this.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct BackendOptions {
    bool headless = false;
    int width = 720;  // window or surface size in pixels
    int height = 1280;
    std::string title = "";
    int frameWidth = 720;  // in a window, the size the frame is drawn at before it is scaled
    int frameHeight = 1280;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // A window backend when possible; null with a logged error when no window can be made.
    static std::unique_ptr<RenderBackend> Create(const BackendOptions& options);

    virtual bool Headless() const = 0;
    virtual SDL_Renderer* Renderer() const = 0;
    virtual SDL_Window* Window() const = 0;  // null headless
    // The surface the software renderer draws the frame into, headless and in a window (null only
    // where a window could not get one). The scene renderer blits sprites straight onto it
    // (run-length encoded), which the renderer cannot.
    virtual SDL_Surface* TargetSurface() const { return nullptr; }
    // The size of the frame being drawn in pixels (the surface's).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    // A frame is drawn between BeginFrame and EndFrame. In a window it is drawn at the design
    // size into the surface, which EndFrame uploads to a texture and scales onto the window with
    // linear filtering, whatever the window's size: small captions keep their strokes.
    virtual void BeginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    virtual void EndFrame() {}
    virtual void Present() = 0;
    // RGBA pixels of what was drawn last, row-major, top row first; in a window, what it shows.
    virtual std::vector<std::uint8_t> ReadPixels(int& width, int& height) = 0;
    bool SavePng(const std::filesystem::path& file);
};

}  // namespace engine
