// Lines, trails and world texts are drawn by the software backend with the sprites, in one
// order of sorting orders: a line lies over the sprites below its order and under those above.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/text/FontLibrary.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using Rgb = std::array<int, 3>;

class WorldDrawingTest : public testing_support::EngineTest {
protected:
    WorldDrawingTest() : backend(RenderBackend::Create({true, 720, 1280, ""})), renderer(*backend) {
        auto* cam = SceneObject::Create("cam")->AddComponent<Camera>();
        cam->SetOrthographicSize(6.4f);  // 100 pixels per unit
        cam->SetBackgroundColor(Color::FromRGBA8(10, 10, 10));
    }
    SpriteRenderer* Square(Vector3 at, Color color, int order) {
        std::vector<std::uint8_t> px(100 * 100 * 4, 255);
        auto* r = SceneObject::Create("square")->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::FromRGBA(100, 100, px, 100));
        r->SetColor(color);
        r->SetSortingOrder(order);
        r->GetTransform().SetPosition(at);
        return r;
    }
    void Draw() {
        backend->BeginFrame(0, 0, 0);
        renderer.Render();
        pixels = backend->ReadPixels(w, h);
    }
    // Screen pixels from the top-left, as read back.
    Rgb At(int x, int y) const {
        const std::size_t i = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    std::unique_ptr<RenderBackend> backend;
    SceneRenderer renderer;
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
};

TEST_F(WorldDrawingTest, ALineSortsBetweenTheSpritesAroundItsOrder) {
    Square({0, 0, 0}, Color(0, 0, 1, 1), 0);      // under the line
    Square({1.5f, 0, 0}, Color(0, 1, 0, 1), 10);  // over the line
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->SetWidth(0.2f, 0.2f);
    line->SetColors(Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    line->SetSortingOrder(5);
    Draw();
    EXPECT_EQ(At(360, 640), (Rgb{255, 0, 0}));        // the line over the blue square
    EXPECT_EQ(At(360, 620), (Rgb{0, 0, 255}));        // the square beside the line
    EXPECT_EQ(At(360 + 150, 640), (Rgb{0, 255, 0}));  // the green square over the line
    EXPECT_EQ(At(360 - 180, 640), (Rgb{255, 0, 0}));  // the line alone
    EXPECT_EQ(At(360 - 180, 660), (Rgb{10, 10, 10}));

    line->SetPositionCount(1);  // one shown point draws nothing
    Draw();
    EXPECT_EQ(At(360 - 180, 640), (Rgb{10, 10, 10}));
}

TEST_F(WorldDrawingTest, ATrailIsDrawnBehindItsObjectAndAWorldTextAtItsPosition) {
    auto* trail = SceneObject::Create("trail")->AddComponent<TrailRenderer>();
    trail->SetTime(10);
    trail->SetWidth(0.3f, 0.3f);
    trail->SetColors(Color(1, 1, 0, 1), Color(1, 1, 0, 1));
    trail->GetTransform().SetPosition({-3, -3, 0});
    Step();
    trail->GetTransform().SetPosition({-1, -3, 0});
    Step();
    auto* text = SceneObject::Create("text")->AddComponent<WorldText>();
    text->SetText("+888");
    text->SetHeight(0.8f);
    text->GetTransform().SetPosition({0, 3, 0});
    Draw();
    EXPECT_EQ(At(360 - 200, 640 + 300), (Rgb{255, 255, 0}));
    if (!FontLibrary::Current() || !FontLibrary::Current()->Available()) GTEST_SKIP() << "no font";
    int lit = 0;
    for (int y = 640 - 340; y < 640 - 260; ++y)
        for (int x = 300; x < 420; ++x) lit += At(x, y)[0] > 128;
    EXPECT_GT(lit, 100);
    text->SetColor(Color::Clear());
    Draw();
    lit = 0;
    for (int y = 640 - 340; y < 640 - 260; ++y)
        for (int x = 300; x < 420; ++x) lit += At(x, y)[0] > 128;
    EXPECT_EQ(lit, 0);
}

}  // namespace
