// Bakes an SVG picture into a PNG with SDL2_image's own rasteriser, so the game reads only PNGs
// and pays for no vector drawing while it starts. Without a size the picture keeps the size its
// SVG declares (the size the game draws it at); with one it is rasterised at that size.
//
//   richmerge-svg2png [--size WIDTHxHEIGHT] IN.svg OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "richmerge-svg2png: %s\n", what.c_str());
    return 1;
}

bool ParseSize(const char* text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
           width <= 8192 && height <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0, next = 1;
    if (argc == 5 && std::strcmp(argv[1], "--size") == 0) {
        if (!ParseSize(argv[2], width, height)) return Fail(std::string("not a size: ") + argv[2]);
        next = 3;
    } else if (argc != 3) {
        return Fail("usage: richmerge-svg2png [--size WIDTHxHEIGHT] IN.svg OUT.png");
    }
    const char* in = argv[next];
    const char* out = argv[next + 1];
    SDL_RWops* rw = SDL_RWFromFile(in, "rb");
    if (!rw) return Fail(std::string("cannot read ") + in + ": " + SDL_GetError());
    SDL_Surface* surface = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) return Fail(std::string("cannot rasterise ") + in + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return Fail(std::string("cannot convert ") + in + ": " + SDL_GetError());
    const bool saved = IMG_SavePNG(rgba, out) == 0;
    SDL_FreeSurface(rgba);
    if (!saved) return Fail(std::string("cannot write ") + out + ": " + IMG_GetError());
    return 0;
}
