// Boxes and fills blended straight onto the headless surface against the same frame drawn
// through SDL's renderer: every pixel equal, over a backdrop whose colour and alpha vary, for
// opaque, white, translucent and nearly invisible tints, pills, boxes too small for their
// corners, fractional places and sizes, boxes cut by a mask and by the screen's edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "UIFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace ui_test {
namespace {

// A full-screen picture with ramps in every channel, alpha included, so each blend meets many
// different destinations.
SpritePtr Backdrop() {
    constexpr int w = 720, h = 1280;
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * w + std::size_t(x)) * 4];
            p[0] = std::uint8_t(x * 255 / (w - 1));
            p[1] = std::uint8_t(y * 255 / (h - 1));
            p[2] = std::uint8_t((x * 7 + y * 3) & 255);
            p[3] = std::uint8_t(255 - (y & 127));
        }
    return Sprite::Create(Texture::FromRGBA(w, h, px, "backdrop"), Rect(0, 0, w, h), {0.5f, 0.5f}, 100);
}

class DirectShapesTest : public UITest {
protected:
    DirectShapesTest() : backend(RenderBackend::Create({true, 720, 1280, ""})) {
        renderer = std::make_unique<SceneRenderer>(*backend);
        Image* backdrop = AddImage(Panel("backdrop", canvas, {360, 640}, {720, 1280}));
        backdrop->SetSprite(Backdrop());
    }
    std::vector<std::uint8_t> Draw(bool direct) {
        renderer->SetDirectShapes(direct);
        backend->BeginFrame(0, 0, 0);
        renderer->Render();
        int w = 0, h = 0;
        return backend->ReadPixels(w, h);
    }
    // Draws the frame both ways, after the picture's own copies have settled, and answers how
    // many bytes differ and how many shapes took the direct road.
    std::pair<std::size_t, int> Compare() {
        Step();
        Draw(true);
        Draw(true);
        const auto direct = Draw(true);
        const int shapes = renderer->Stats().shapesDirect;
        const auto through = Draw(false);
        EXPECT_EQ(renderer->Stats().shapesDirect, 0);
        std::size_t differ = 0;
        for (std::size_t k = 0; k < direct.size(); ++k) differ += direct[k] != through[k];
        return {differ, shapes};
    }

    std::unique_ptr<RenderBackend> backend;
    std::unique_ptr<SceneRenderer> renderer;
};

struct Box {
    Vector2 centre, size;
    float radius;
    Color color;
};

const Box kBoxes[] = {
    {{360, 1100}, {600, 136}, 16, Color::White()},                       // a card: SDL's own white road
    {{540, 1100}, {210, 84}, 42, Color::FromRGBA8(255, 160, 30)},        // a pill
    {{200, 950}, {300, 200}, 24, Color(1, 1, 1, 0.5f)},                  // white, half through
    {{520, 950}, {260, 180}, 30, Color(0.1f, 0.6f, 0.3f, 0.35f)},        // tinted, translucent
    {{150.5f, 780.5f}, {101, 57}, 12, Color(0.9f, 0.2f, 0.4f, 1)},       // on half pixels
    {{400.25f, 780.75f}, {100.6f, 60.4f}, 10, Color(0.2f, 0.3f, 1, 1)},  // a size the renderer stretches to
    {{600, 780}, {5, 5}, 3, Color(1, 0.9f, 0, 0.8f)},                    // corners that meet
    {{20, 600}, {200, 120}, 20, Color(0, 0, 0, 0.6f)},                   // past the screen's left edge
    {{360, 600}, {200, 120}, 20, Color(1, 1, 1, 0.004f)},                // nearly invisible
    {{600, 1270}, {160, 60}, 20, Color(0.5f, 0.5f, 0.5f, 1)},            // past the top
};

TEST_F(DirectShapesTest, RoundedBoxesArePixelForPixelTheRenderersOwn) {
    for (const Box& b : kBoxes)
        AddImage(Panel("box", canvas, b.centre, b.size), b.color)->SetCornerRadius(b.radius);
    const auto [differ, shapes] = Compare();
    EXPECT_EQ(differ, 0u);
    // The one the renderer stretches stays with the renderer.
    EXPECT_EQ(shapes, int(std::size(kBoxes)) - 1);
}

TEST_F(DirectShapesTest, FillsAndABackdropArePixelForPixelTheRenderersOwn) {
    const Box fills[] = {
        {{360, 640}, {720, 1280}, 0, Color(0, 0, 0, 0.6f)},            // the dim backdrop
        {{200, 300}, {150, 90}, 0, Color::FromRGBA8(20, 200, 120)},    // opaque
        {{500.5f, 300.25f}, {99.5f, 41.7f}, 0, Color(1, 1, 1, 0.3f)},  // fractional
        {{360, 100}, {0.4f, 30}, 0, Color(1, 0, 0, 0.9f)},             // thinner than a pixel
        {{700, 20}, {100, 100}, 0, Color(0.3f, 0.2f, 0.9f, 0.75f)},    // past the corner
    };
    for (const Box& b : fills) AddImage(Panel("fill", canvas, b.centre, b.size), b.color);
    const auto [differ, shapes] = Compare();
    EXPECT_EQ(differ, 0u);
    EXPECT_EQ(shapes, int(std::size(fills)));
}

TEST_F(DirectShapesTest, AMaskCutsBoxesAsTheRendererDoes) {
    // A scroll view's viewport cutting a rounded card and a translucent fill through the middle.
    SceneObject* viewport = Panel("viewport", canvas, {360, 640}, {300, 301});
    viewport->AddComponent<RectMask2D>();
    AddImage(Panel("card", viewport, {360, 500}, {400, 200}), Color(0.95f, 0.9f, 0.8f, 1))
        ->SetCornerRadius(40);
    AddImage(Panel("row", viewport, {300, 790}, {200, 40}), Color(0, 0, 1, 0.5f));
    AddImage(Panel("outside", viewport, {360, 1000}, {100, 50}), Color(1, 0, 0, 1))->SetCornerRadius(10);
    const auto [differ, shapes] = Compare();
    EXPECT_EQ(differ, 0u);
    EXPECT_GE(shapes, 2);
}

}  // namespace
}  // namespace ui_test
