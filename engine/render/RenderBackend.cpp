/*
 * Saves the last drawn picture as a PNG by wrapping the backend's ReadPixels result in an SDL
 * surface.
 */
#include "engine/render/RenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool RenderBackend::SavePng(const std::filesystem::path& file) {
    int w = 0, h = 0;
    auto pixels = ReadPixels(w, h);
    if (pixels.empty() || w <= 0 || h <= 0) {
        Log::Error("Screenshot failed: nothing was drawn");
        return false;
    }
    // The surface borrows the pixel memory, so pixels must stay alive until SDL_FreeSurface.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    std::error_code ec;
    // An error here is not reported on its own; if the folder is missing, the write below fails
    // and logs.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Error("Screenshot " + file.string() + " could not be written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
