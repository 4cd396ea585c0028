// A raw image drawn headless: its texture's pixels, the right way up, stretched over the rect and
// tinted by the colour; nothing at all without a texture, though it still takes the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "UIFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIHitTest.h"

using namespace engine;

namespace ui_test {
namespace {

// Renders a single raw image into a 720 x 1280 target and compares pixels read back from it. The
// fixture's constructor builds the backend, the renderer and the image; Draw renders a frame and
// fills the pixel buffer, and At and ExpectNear read that buffer, so a Draw has to come before
// them. A change to the image shows up only after another Draw.
struct Pixel {
    int r, g, b;
};

class RawImageTest : public UITest {
protected:
    RawImageTest() : backend(RenderBackend::Create({true, 720, 1280, ""})) {
        renderer = std::make_unique<SceneRenderer>(*backend);
        // Centred at (360, 640), the image covers x 260 to 460 and y 540 to 740; the sample points
        // below are chosen around those edges.
        raw = Panel("raw", canvas, {360, 640}, {200, 200})->AddComponent<RawImage>();
    }
    void Draw(const std::string& artifact) {
        backend->BeginFrame(20, 20, 20);
        renderer->Render();
        rgba = backend->ReadPixels(w, h);
        backend->SavePng(std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / artifact);
    }
    // y from the bottom, as the UI counts.
    Pixel At(int x, int y) const {
        // The buffer holds its top row first, with four bytes to a pixel, so y is flipped: in a
        // 1280-high image y = 690 is row 589.
        const std::size_t i = (std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    void ExpectNear(int x, int y, Pixel want) const {
        const Pixel p = At(x, y);
        EXPECT_TRUE(std::abs(p.r - want.r) <= 6 && std::abs(p.g - want.g) <= 6 && std::abs(p.b - want.b) <= 6)
            << "at " << x << "," << y << ": " << p.r << "," << p.g << "," << p.b << " want " << want.r << ","
            << want.g << "," << want.b;
    }

    std::unique_ptr<RenderBackend> backend;
    // Built from *backend and declared after it, so it is destroyed first.
    std::unique_ptr<SceneRenderer> renderer;
    RawImage* raw = nullptr;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
};

// 2 x 2, top row first: red, green over blue, white.
std::shared_ptr<Texture> Quadrants() {
    return Texture::FromRGBA(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
                             "quadrants");
}

// Must equal the colour Draw passes to BeginFrame.
constexpr Pixel kBackground{20, 20, 20};

TEST_F(RawImageTest, TheTextureIsStretchedOverTheRectAndTinted) {
    ASSERT_TRUE(backend);
    raw->SetTexture(Quadrants());
    Draw("raw_image.png");
    ASSERT_EQ(w, 720);
    // Four points are the centres of the quadrants, two lie 10 pixels inside opposite corners, and
    // the background ones lie 20 pixels outside each edge.
    const struct {
        int x, y;
        Pixel want;
    } cases[] = {
        {310, 690, {255, 0, 0}},     {410, 690, {0, 255, 0}}, {310, 590, {0, 0, 255}},
        {410, 590, {255, 255, 255}}, {270, 730, {255, 0, 0}}, {450, 550, {255, 255, 255}},
        {360, 760, kBackground},     {240, 640, kBackground}, {480, 640, kBackground},
        {360, 520, kBackground},
    };
    for (const auto& c : cases) ExpectNear(c.x, c.y, c.want);

    // The tint multiplies each channel: white becomes about (128, 255, 128), while red keeps only
    // its halved red.
    raw->SetColor(Color(0.5f, 1, 0.5f, 1));
    Draw("raw_image_tinted.png");
    ExpectNear(410, 590, {128, 255, 128});
    ExpectNear(310, 690, {128, 0, 0});
    ExpectNear(360, 760, kBackground);
}

TEST_F(RawImageTest, WithoutATextureNothingIsDrawnButThePointerIsCaught) {
    ASSERT_TRUE(backend);
    raw->SetColor(Color(1, 0, 0, 1));
    Draw("raw_image_empty.png");
    ExpectNear(360, 640, kBackground);
    ExpectNear(300, 700, kBackground);

    raw->SetTexture(Quadrants());
    Draw("raw_image_again.png");
    ExpectNear(410, 590, {255, 0, 0});  // white texel times red
    raw->SetTexture(nullptr);
    Draw("raw_image_cleared.png");
    ExpectNear(410, 590, kBackground);

    // The texture is null at this point, so the hit depends on the raycast target flag and not on
    // anything being drawn.
    EXPECT_EQ(RaycastUI({360, 640}).Get(), &raw->GetSceneObject());
    raw->SetRaycastTarget(false);
    EXPECT_EQ(RaycastUI({360, 640}).Get(), nullptr);
}

}  // namespace
}  // namespace ui_test
