// The game in a window (run under Xvfb by bench/window_cpu.sh): the main screen of the car-cap
// save (143 cars, 34 areas, no panel open) in a window fixed at 540x960, and the CPU time of the
// main thread per frame, over the game's own paced loop. Prints what it drew and one line
// "CPU_MS_PER_FRAME <ms>"; the script sets it beside anchor_bare_window_loop.
// Usage: bench_window_frame [--frames N]
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/support/RealGame.h"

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
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    bench::RealGame game({143, 34}, false);
    engine::RenderBackend* backend = game.App().Backend();  // until the game's loop shuts it down
    if (!backend || backend->Headless() || !backend->Window()) {
        std::fprintf(stderr, "no window (run under xvfb-run with SDL_VIDEODRIVER unset)\n");
        return 1;
    }
    SDL_SetWindowSize(backend->Window(), 540, 960);
    std::string wrong, drew;
    int counted = -60;  // a second of frames first: the window's textures are made once
    double start = 0, spent = 0;
    const bool reached = game.Play([&] {
        const double now = ThreadCpuMilliseconds();
        if (counted == -60) {
            wrong = game.Check(bench::Screen::MapOnly);
            if (!wrong.empty()) return false;
        }
        if (counted > 0) spent += now - start;
        if (++counted > frames) {
            wrong = game.Check(bench::Screen::MapOnly);
            int w = 0, h = 0;
            SDL_GetWindowSize(backend->Window(), &w, &h);
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(SDL_GetRenderer(backend->Window()), &info);  // the one showing the frame
            drew = "main screen in a " + std::to_string(w) + "x" + std::to_string(h) + " window (" +
                   info.name + " renderer), no panel open, " + std::to_string(bench::RealGame::CarsOnMap()) +
                   " cars, " + std::to_string(bench::RealGame::AreasOpened()) + " areas";
            return false;
        }
        start = ThreadCpuMilliseconds();
        return true;
    });
    if (!reached || !wrong.empty()) {
        std::fprintf(stderr, "the screen drawn is not the one claimed: %s\n",
                     reached ? wrong.c_str() : "the game's scene never came");
        return 1;
    }
    std::printf("DREW %s\n", drew.c_str());
    std::printf("CPU_MS_PER_FRAME %.4f\n", spent / frames);
    return 0;
}
