// The screens a player sees, drawn by the headless game's software renderer at 720x1280, each
// beside its anchors measured in the same run: the main screen with no panel open at the car cap
// (143 cars on 34 areas) and on a two-area save, the same late save with the sign-in or the
// scratch-card shop opened through its entry button, and the simulation frame at the cap without
// drawing. The software frame's anchors are a memcpy of the frame and a plain blit of the same
// sprite pixels (bench/support/PlainBlit.h); the simulation frame's and the frame that builds
// the game's scene have the 16.7 ms budget.
// Usage: bench_real_screens [--runs N] [--frames N] [--shots DIR]; one "ROW" line per figure,
// and with --shots a picture of each screen as it was measured. `bench_real_screens
// --write-late-save DIR` writes the car-cap save into DIR and exits.
#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/Figures.h"
#include "bench/support/PlainBlit.h"
#include "bench/support/RealGame.h"
#include "engine/render/SceneRenderer.h"

namespace {

struct Options {
    int runs = 7;
    int frames = 60;
    std::string shots;  // a folder for a picture of each screen measured, when named
};

struct Case {
    std::string figure;
    bench::SaveShape save;
    bench::Screen screen;
    const char* goal;
};

std::string Drew(bench::RealGame& game, bench::Screen screen, const bench::PlainBlit& blit) {
    const engine::RenderStats stats = game.App().Renderer()->Stats();
    return std::string(bench::ScreenName(screen)) + ", " + std::to_string(game.CarsOnMap()) + " cars, " +
           std::to_string(game.AreasOpened()) + " areas, " + std::to_string(stats.spritesDrawn) +
           " sprites drawn, " + std::to_string(blit.Pictures()) + " pictures / " +
           std::to_string(blit.Pixels() / 1000) + "k pixels blitted by the anchor";
}

// Steps tried one a frame at the end of the game's frames; a step answers true once done.
class Script {
public:
    using Step = std::function<bool()>;
    explicit Script(std::vector<Step> steps) : _steps(std::move(steps)) {}
    bool operator()() {  // false once every step is done
        while (_next < _steps.size() && _steps[_next]()) ++_next;
        return _next < _steps.size();
    }

private:
    std::vector<Step> _steps;
    std::size_t _next = 0;
};

Script::Step WaitFrames(int frames) {
    return [frames, seen = 0]() mutable { return ++seen > frames; };
}

bool MeasureSoftwareFrame(const Case& c, const Options& options) {
    bench::RealGame game(c.save, true);
    engine::RenderBackend& backend = *game.App().Backend();
    const int width = backend.OutputWidth(), height = backend.OutputHeight();
    bench::PlainBlit blit(width, height);
    std::vector<std::uint8_t> from(std::size_t(width) * height * 4, 7), to(from.size());
    std::vector<double> frame, copy, plain;
    std::string wrong, drew;
    using Clock = std::chrono::steady_clock;

    // One run: the two anchors at once, then `frames` frames of the game, each drawn once; the
    // game plays between the draws (cars drive, amounts change) and only the drawing is timed.
    int drawn = 0;
    Clock::duration spent{};
    const Script::Step run = [&] {
        if (drawn == 0) {
            copy.push_back(bench::MillisecondsPerCall(options.frames, [&] {
                std::memcpy(to.data(), from.data(), from.size());
                asm volatile("" : : "r"(to.data()) : "memory");
            }));
            plain.push_back(bench::MillisecondsPerCall(options.frames, [&] { blit.Draw(); }));
        }
        const auto start = Clock::now();
        game.Draw();
        spent += Clock::now() - start;
        if (++drawn < options.frames) return false;
        frame.push_back(std::chrono::duration<double, std::milli>(spent).count() / drawn);
        drawn = 0;
        spent = {};
        return true;
    };
    std::vector<Script::Step> steps = {
        [&] { return game.TapEntry(c.screen); },
        WaitFrames(120),  // the panel's show animation
        [&] {
            // The textures and label caches are made by the first frames, as after any start.
            for (int i = 0; i < 5; ++i) game.Draw();
            wrong = game.Check(c.screen);
            if (!wrong.empty()) return false;
            if (!options.shots.empty()) {
                std::string name = c.figure;
                for (char& ch : name)
                    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                game.App().Backend()->SavePng(std::filesystem::path(options.shots) / (name + ".png"));
            }
            blit.Gather();
            return true;
        },
    };
    bool claimed = false;
    for (int r = 0; r < options.runs; ++r) steps.push_back(run);
    steps.push_back([&] {
        wrong = game.Check(c.screen);
        if (!wrong.empty()) return false;
        drew = Drew(game, c.screen, blit);
        claimed = true;
        return true;
    });
    Script script(std::move(steps));
    if (!game.Play([&] { return script() && wrong.empty(); })) wrong = "the game's scene never came";
    if (!claimed) {
        std::fprintf(stderr, "%s: the screen drawn is not the one claimed: %s\n", c.figure.c_str(),
                     wrong.c_str());
        return false;
    }
    const bench::Spread frameSpread = bench::SpreadOf(frame);
    bench::PrintRow(c.figure + " / memcpy", drew, "memcpy of the 720x1280 frame",
                    bench::SpreadOf(copy).median, c.goal, frameSpread, "ms");
    bench::PrintRow(c.figure + " / plain blit", drew, "plain blit of the same sprite pixels",
                    bench::SpreadOf(plain).median, c.goal, frameSpread, "ms");
    return true;
}

// The whole frame of the headless game's own loop, from the end of one frame to the end of the
// next: events, the simulation, the ECS and the destruction step; headless nothing is drawn.
bool MeasureSimulationFrame(const Options& options) {
    bench::RealGame game({143, 34}, true);
    using Clock = std::chrono::steady_clock;
    std::vector<double> frame;
    std::string wrong = "the game's scene never came", drew;
    const int frames = options.frames * 10;  // a simulation frame is short: time more of them
    int counted = -1;
    Clock::time_point last;
    Clock::duration spent{};
    bool claimed = false;
    game.Play([&] {
        const auto now = Clock::now();
        if (counted < 0) {
            wrong = game.Check(bench::Screen::MapOnly);
            if (!wrong.empty()) return false;
            drew = "simulation only (no drawing), " + std::to_string(game.CarsOnMap()) + " cars, " +
                   std::to_string(game.AreasOpened()) + " areas, no panel open";
            counted = 0;
        } else {
            spent += now - last;
            if (++counted == frames) {
                frame.push_back(std::chrono::duration<double, std::milli>(spent).count() / frames);
                counted = 0;
                spent = {};
            }
        }
        if (int(frame.size()) == options.runs) {
            wrong = game.Check(bench::Screen::MapOnly);
            claimed = wrong.empty();
            return false;
        }
        last = Clock::now();
        return true;
    });
    if (!claimed) {
        std::fprintf(stderr, "simulation frame: %s\n", wrong.c_str());
        return false;
    }
    bench::PrintRow("simulation frame at the cap", drew, "the frame budget", 1000.0 / 60.0, "<= 0.08 ms",
                    bench::SpreadOf(frame), "ms", 4);
    return true;
}

// The frame in which the loading scene hands over and the game's scene is built, from the end of
// the frame before to the end of that frame, over separate starts of the car-cap save.
bool MeasureBuildFrame(const Options& options) {
    std::vector<double> frame;
    for (int run = 0; run < options.runs; ++run) {
        bench::RealGame game({143, 34}, true);
        if (!game.Play([] { return false; })) {
            std::fprintf(stderr, "the frame that builds the game's scene: the scene never came\n");
            return false;
        }
        frame.push_back(game.BuildFrameMilliseconds());
    }
    bench::PrintRow("the frame that builds the main scene",
                    "the loading scene's switch to MainScene, car-cap save, on the fixed time step",
                    "the frame budget", 1000.0 / 60.0, "<= 50 ms", bench::SpreadOf(frame), "ms", 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) options.runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--frames") == 0) options.frames = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--shots") == 0) options.shots = argv[i + 1];
    }
    // The start bench starts the executable from the same late save.
    if (argc == 3 && std::strcmp(argv[1], "--write-late-save") == 0) {
        bench::WriteSettledSave(argv[2], {143, 34});
        return 0;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<Case> cases = {
        {"software frame, car cap, no panel", {143, 34}, bench::Screen::MapOnly, "<= 4 ms"},
        {"software frame, two areas, no panel", {15, 2}, bench::Screen::MapOnly, "<= 4 ms"},
        {"software frame, car cap, sign-in open", {143, 34}, bench::Screen::SignIn, "<= 6 ms"},
        {"software frame, car cap, scratch-card shop open", {143, 34}, bench::Screen::ScratchShop, "<= 6 ms"},
    };
    bool ok = true;
    for (const Case& c : cases) ok = MeasureSoftwareFrame(c, options) && ok;
    ok = MeasureSimulationFrame(options) && ok;
    ok = MeasureBuildFrame(options) && ok;
    return ok ? 0 : 1;
}
