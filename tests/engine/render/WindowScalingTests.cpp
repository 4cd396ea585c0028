// A window shows the frame drawn at the design size, scaled to the window with linear filtering:
// lines one design pixel wide, black and white in turn, come out grey at any window size, where
// nearest-neighbour sampling would keep only pure black and pure white.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"

namespace {

class WindowScalingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(WindowScalingTest, TheDesignFrameIsScaledWithLinearFilteringAtAnySize) {
    for (const auto& [width, height] : {std::pair{360, 640}, std::pair{522, 928}, std::pair{387, 688}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::unique_ptr<engine::RenderBackend> backend =
            engine::RenderBackend::Create({false, width, height, "scaling"});
        ASSERT_TRUE(backend);
        SDL_Renderer* renderer = backend->Renderer();
        SDL_RenderSetLogicalSize(renderer, 720, 1280);
        backend->BeginFrame(0, 0, 0);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        for (int x = 0; x < 720; x += 2) SDL_RenderDrawLine(renderer, x, 0, x, 1279);
        backend->EndFrame();
        int w = 0, h = 0;
        const std::vector<std::uint8_t> pixels = backend->ReadPixels(w, h);
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
        int pure = 0, grey = 0;
        const int row = h / 2;
        for (int x = 4; x < w - 4; ++x) {
            const std::uint8_t v = pixels[(std::size_t(row) * std::size_t(w) + std::size_t(x)) * 4];
            (v < 20 || v > 235 ? pure : grey)++;
        }
        // Nearest sampling leaves no grey at all; linear blends most samples of the stripes.
        EXPECT_GT(grey, 2 * pure) << pure << " pure pixels";
        backend->Present();
    }
}

// The painter's direct paths need the frame as a surface at the design size; in a window that
// surface is what gets shown, so a pixel put straight on it must reach the window.
TEST_F(WindowScalingTest, TheFrameIsDrawnIntoADesignSizedSurfaceThatTheWindowShows) {
    std::unique_ptr<engine::RenderBackend> backend =
        engine::RenderBackend::Create({false, 360, 640, "surface"});
    ASSERT_TRUE(backend);
    SDL_RenderSetLogicalSize(backend->Renderer(), 720, 1280);
    SDL_Surface* surface = backend->TargetSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
    int w = 0, h = 0;
    engine::SceneRenderer::OutputSize(*backend, w, h);
    EXPECT_EQ(std::pair(w, h), std::pair(surface->w, surface->h));
    EXPECT_EQ(std::pair(w, h), std::pair(720, 1280));

    backend->BeginFrame(0, 0, 0);
    SDL_Rect top{0, 0, 720, 640};
    SDL_FillRect(surface, &top, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    backend->EndFrame();
    const std::vector<std::uint8_t> pixels = backend->ReadPixels(w, h);
    ASSERT_EQ(std::pair(w, h), std::pair(360, 640));
    auto at = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(at(180, 160), (std::vector<int>{200, 40, 40}));
    EXPECT_EQ(at(180, 480), (std::vector<int>{0, 0, 0}));
    backend->Present();
}

}  // namespace
