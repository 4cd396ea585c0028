// The anchor of the game's window: a bare SDL2 window loop at 540x960 with the game's renderer
// flags and logical size, drawing one 720x1280 texture a frame with linear filtering, paced to
// 60 frames a second as the game's loop is. Prints one line "CPU_MS_PER_FRAME <ms>": the main thread's CPU
// time per frame. Usage: anchor_bare_window_loop [--frames N]
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
double ThreadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::atoi(argv[i + 1]) > 0 ? std::atoi(argv[i + 1]) : 1;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 720, 1280);
    std::vector<Uint32> pixels(720 * 1280);
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x)
            pixels[std::size_t(y) * 720 + x] =
                0xff000000u | Uint32(x * 255 / 720) << 16 | Uint32(y * 255 / 1280) << 8 | 0x60u;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 720, 1280);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 720 * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // the game scales its frame so too
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    double spent = 0;
    for (int frame = -60; frame < frames; ++frame) {  // a second first, as the game's bench waits
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        const double cpuStart = ThreadCpuMilliseconds();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 24, 28, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frame >= 0) spent += ThreadCpuMilliseconds() - cpuStart;
        const double elapsed = double(SDL_GetPerformanceCounter() - frameStart) / double(frequency);
        if (elapsed < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - elapsed) * 1000));
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("DREW one 720x1280 texture in a 540x960 window (%s renderer)\n", info.name);
    std::printf("CPU_MS_PER_FRAME %.4f\n", spent / frames);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
