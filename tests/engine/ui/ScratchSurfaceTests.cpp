// The scratch-off cover: strokes erase the whole path between pointer samples, progress is
// measured on the grid and reported before the one completion, and what was erased shows the
// content beneath in both backends, however many edits the renderer's copy has to catch up on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "UIFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/ScratchSurface.h"

using namespace engine;

namespace ui_test {
namespace {

// A 200 x 100 cover (in UI units and pixels) centred at 360, 640: x 260..460, y 590..690.
class ScratchSurfaceTest : public UITest {
protected:
    // The content is created first, so as the earlier sibling it is drawn beneath the cover. The
    // subscriptions come after CoverImage, so the list holds only what is reported once the cover
    // is in place.
    ScratchSurfaceTest() {
        content = AddImage(Panel("content", canvas, {360, 640}, {200, 100}), Color(0, 0, 1, 1));
        SceneObject* o = Panel("cover", canvas, {360, 640}, {200, 100});
        cover = o->AddComponent<Image>();
        cover->SetColor(Color(0.8f, 0.8f, 0.8f, 1));
        surface = o->AddComponent<ScratchSurface>();
        surface->SetBrushRadius(10);
        surface->CoverImage(*cover);
        surface->OnProgress().Subscribe([this](float p) { events.push_back(p); });
        surface->OnCompleted().Subscribe([this](float) { events.push_back(-1); });
    }
    // Cover alpha at a screen point.
    int AlphaAt(Vector2 screen) const {
        // Texture rows run from the top, so y is flipped: screen (290, 640) reads column 30, row
        // 50. The point must have x from 260 to below 460 and y above 590 up to 690, or the index
        // leaves the intended pixel.
        const auto& t = *surface->CoverTexture();
        const int x = int(screen.x - 260), y = int(690 - screen.y);
        return t.GetPixels()[(std::size_t(y) * std::size_t(t.Width()) + std::size_t(x)) * 4 + 3];
    }
    void ScratchEverything() {
        // Ten strokes, at y 595 to 685, each reach 10 to either side, so neighbours overlap. They
        // start and end 5 units outside the cover so that its side edges and corners go too.
        for (float y = 595; y <= 690; y += 10) surface->ScratchAlong({255, y}, {465, y});
    }

    Image* content = nullptr;
    Image* cover = nullptr;
    ScratchSurface* surface = nullptr;
    // Both signals share one list so that their order can be checked; no progress value can be
    // mistaken for -1.
    std::vector<float> events;  // progress values; -1 for completion
};

TEST_F(ScratchSurfaceTest, AStrokeErasesTheWholePathBetweenSamplesAndNothingElse) {
    // AlphaAt dereferences this texture, so the test has to stop here if there is none.
    ASSERT_TRUE(surface->CoverTexture());
    EXPECT_FALSE(cover->Enabled()) << "the surface draws the cover from now on";
    surface->ScratchAlong({290, 640}, {450, 640});  // one fast move across the cover
    for (float x = 290; x <= 450; x += 10) EXPECT_EQ(AlphaAt({x, 640}), 0) << x;
    EXPECT_EQ(AlphaAt({360, 648}), 0) << "inside the brush's radius";
    EXPECT_EQ(AlphaAt({360, 660}), 255) << "beyond the radius";
    EXPECT_EQ(AlphaAt({360, 620}), 255);
    EXPECT_EQ(AlphaAt({278, 640}), 255) << "before the stroke's start";
    EXPECT_EQ(AlphaAt({455, 640}), 0) << "the brush is round at the stroke's end";
    ASSERT_FALSE(events.empty());
    // The stroke covers about 160 * 20 + 314 = 3514 of 20000 square units, near 0.18. The bounds
    // are loose because progress is measured on a grid.
    EXPECT_GT(surface->Progress(), 0.1f);
    EXPECT_LT(surface->Progress(), 0.4f);
    EXPECT_FALSE(surface->Completed());
}

TEST_F(ScratchSurfaceTest, ProgressRisesToOneBeforeTheOnlyCompletion) {
    ScratchEverything();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.back(), -1) << "completion comes last";
    EXPECT_EQ(events[events.size() - 2], 1.0f) << "right after the progress of 1";
    EXPECT_EQ(std::count(events.begin(), events.end(), -1.0f), 1);
    // The loop stops before the final -1. Strictly rising values also mean that no progress is
    // reported twice.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) EXPECT_GT(events[i], events[i - 1]);
    EXPECT_TRUE(surface->Completed());
    EXPECT_EQ(AlphaAt({261, 689}), 0) << "the whole cover is gone, corners too";

    const std::size_t before = events.size();
    surface->ScratchAlong({260, 600}, {460, 680});
    EXPECT_EQ(events.size(), before) << "a finished surface takes no strokes";
    EXPECT_EQ(surface->Progress(), 1.0f);
}

TEST_F(ScratchSurfaceTest, StrokesOutsideTheCoverAndTransparentCellsDoNotCount) {
    surface->ScratchAlong({100, 100}, {200, 200});
    EXPECT_TRUE(events.empty());

    // A cover whose right half is transparent is complete once its left half is gone.
    std::vector<std::uint8_t> px(20 * 10 * 4, 255);
    // Stretched to 200 x 100, each texel covers 10 x 10 units, so the transparent columns 10 to 19
    // lie at x 360..460.
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) px[std::size_t(y * 20 + x) * 4 + 3] = 0;
    surface->SetCover(Sprite::FromRGBA(20, 10, px), 200, 100);
    // Cells that were transparent from the start do not count as already scratched, or this would
    // begin near one half.
    EXPECT_EQ(surface->Progress(), 0.0f);
    // Ending at 358 with a radius of 10 reaches x = 368, just past the middle at 360, so every
    // opaque cell is crossed.
    for (float y = 595; y <= 690; y += 10) surface->ScratchAlong({255, y}, {358, y});
    EXPECT_TRUE(surface->Completed());
}

TEST_F(ScratchSurfaceTest, PointerDragsScratchThroughTheEventSystem) {
    Step();
    // Each injected event gets its own Step, so the surface meets 280, 300 and 440 as separate
    // samples.
    Input::InjectPointerDown({280, 640});
    Step();
    Input::InjectPointerMove({300, 640});
    Step();
    Input::InjectPointerMove({440, 640});  // one long move: the gap is erased too
    Step();
    Input::InjectPointerUp({440, 640});
    Step();
    for (float x = 280; x <= 440; x += 10) EXPECT_EQ(AlphaAt({x, 640}), 0) << x;
    EXPECT_EQ(AlphaAt({360, 670}), 255);
}

struct Pixel {
    int r, g, b;
};

// The fixture already derives from a gtest class, so only the parameter interface is added. The
// parameter is true for the headless backend.
class ScratchDrawTest : public ScratchSurfaceTest, public ::testing::WithParamInterface<bool> {
protected:
    Pixel At(const std::vector<std::uint8_t>& rgba, int w, int h, int x, int y) const {
        // The rows read back start at the top while y counts from the bottom: with h = 1280, y =
        // 640 is row 639.
        const std::size_t i = (std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

TEST_P(ScratchDrawTest, ErasedPixelsShowTheContentInBothBackends) {
    const bool headless = GetParam();
    auto backend = RenderBackend::Create({headless, 720, 1280, "scratch"});
    if (!backend) GTEST_SKIP() << "no window can be made here";
    // One renderer serves all the draws below, so its copy of the cover texture lives on between
    // frames and has to be brought up to date. It refers to the backend and, declared later, is
    // destroyed first.
    auto renderer = std::make_unique<SceneRenderer>(*backend);
    auto draw = [&](const char* name, int x, int y) {
        backend->BeginFrame(20, 20, 20);
        renderer->Render();
        int w = 0, h = 0;
        auto rgba = backend->ReadPixels(w, h);
        backend->SavePng(std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" /
                         (std::string(headless ? "scratch_headless_" : "scratch_window_") + name + ".png"));
        return At(rgba, w, h, x, y);
    };
    const Pixel covered = draw("covered", 300, 640);
    // The cover's grey of 0.8 is 0.8 * 255 = 204, while the content has no red, so red tells the
    // two apart.
    EXPECT_NEAR(covered.r, 204, 4);
    EXPECT_NEAR(covered.b, 204, 4);

    surface->ScratchAlong({270, 640}, {330, 640});
    Pixel p = draw("one_stroke", 300, 640);
    EXPECT_LE(p.r, 4) << "the blue content shows through";
    EXPECT_GE(p.b, 250);
    // Nothing is scratched between this frame and the last. The point lies 40 above the stroke,
    // well beyond the radius of 10.
    p = draw("one_stroke_edge", 300, 680);
    EXPECT_NEAR(p.r, 204, 4) << "the cover stays beyond the brush";

    // More edits than the texture remembers between two frames: the whole copy is sent again.
    for (int i = 0; i < 40; ++i) surface->ScratchAt({float(340 + i * 2), 610});
    // The 40 dabs run from x = 340 to 418 in steps of 2; the one at i = 30 is centred on this
    // pixel.
    p = draw("many_edits", 400, 610);
    EXPECT_LE(p.r, 4);
    EXPECT_GE(p.b, 250);
    // This point is 30 above the dabs, so it stays blue only if the copy sent again still holds
    // the first stroke.
    p = draw("many_edits_kept", 300, 640);
    EXPECT_LE(p.r, 4) << "earlier strokes stay erased";
}

INSTANTIATE_TEST_SUITE_P(Backends, ScratchDrawTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

}  // namespace
}  // namespace ui_test
