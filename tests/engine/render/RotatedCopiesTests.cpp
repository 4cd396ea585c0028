// Rotated pictures on the headless surface, blitted from copies per whole degree of turn, against
// SDL's renderer rotating them on every draw. Exact equality is impossible (the copy stands up
// to half a degree and half a pixel off the exact turn and place), so the test holds them to a
// tolerance: over each picture's box, at most 4 % of the pixels differ by more than a quarter of
// the range in any channel (its outline, one pixel wide), and the mean difference stays below 3
// levels. A copy is made once per turn and reused while the turn holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A car-like picture: a body with a window and lights, hard edges and transparent surroundings.
SpritePtr Car() {
    constexpr int w = 40, h = 72;
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * w + std::size_t(x)) * 4];
            if (x < 3 || x >= w - 3 || y < 2 || y >= h - 2) continue;
            const bool window = y > 14 && y < 30 && x > 8 && x < w - 8;
            const bool light = y < 8 && (x < 12 || x >= w - 12);
            p[0] = light ? 255 : window ? 60 : 200;
            p[1] = light ? 230 : window ? 120 : 40;
            p[2] = light ? 80 : window ? 220 : 50;
            p[3] = 255;
        }
    return Sprite::FromRGBA(w, h, px, 100);
}

struct Turn {
    float degrees;
    Vector3 at;
    Vector3 scale;
    Color tint;
};

const Turn kTurns[] = {
    {0.4f, {-2.5f, 4, 0}, {1, 1, 1}, Color::White()},
    {17, {0, 4, 0}, {1, 1, 1}, Color::White()},
    {45, {2.5f, 4, 0}, {1, 1, 1}, Color(1, 0.8f, 0.6f, 1)},
    {90.3f, {-2.5f, 1, 0}, {1, 1, 1}, Color::White()},
    {133.7f, {0.013f, 1.007f, 0}, {1.5f, 1.5f, 1}, Color::White()},
    {200, {2.5f, 1, 0}, {0.8f, 0.8f, 1}, Color(1, 1, 1, 0.6f)},
    {-61, {-2.5f, -2, 0}, {1, 1, 1}, Color::White()},
    {271.2f, {0, -2, 0}, {1.2f, 0.9f, 1}, Color::White()},
};

class RotatedCopiesTest : public testing_support::EngineTest {
protected:
    RotatedCopiesTest() : backend(RenderBackend::Create({true, 720, 1280, ""})), renderer(*backend) {
        auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(6.4f);  // 100 pixels a unit
        camera->SetBackgroundColor(Color::FromRGBA8(30, 50, 80));
    }
    std::vector<std::uint8_t> Draw(bool copies) {
        renderer.SetRotatedCopies(copies);
        backend->BeginFrame(0, 0, 0);
        renderer.Render();
        int w = 0, h = 0;
        return backend->ReadPixels(w, h);
    }
    SpriteRenderer* Add(const Turn& t, const SpritePtr& sprite) {
        SceneObject* o = SceneObject::Create("car");
        o->GetTransform().SetPosition(t.at);
        o->GetTransform().SetLocalScale(t.scale);
        o->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, t.degrees));
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->SetColor(t.tint);
        return sr;
    }

    std::unique_ptr<RenderBackend> backend;
    SceneRenderer renderer;
};

TEST_F(RotatedCopiesTest, TurnedPicturesStayWithinTheToleranceOfTheRenderersRotation) {
    const SpritePtr car = Car();
    for (const Turn& t : kTurns) Add(t, car);
    const auto copied = Draw(true);
    EXPECT_EQ(renderer.Stats().rotatedDirect, int(std::size(kTurns)));
    const auto rotated = Draw(false);
    EXPECT_EQ(renderer.Stats().rotatedDirect, 0);
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(t.degrees);
        // The picture's box on the screen: 100 pixels a unit, the camera at the origin.
        const int cx = 360 + int(std::lround(t.at.x * 100)), cy = 640 - int(std::lround(t.at.y * 100));
        const int half = int(std::ceil(45 * std::max(t.scale.x, t.scale.y))) + 2;
        int far = 0, pixels = 0;
        long total = 0;
        for (int y = cy - half; y < cy + half; ++y)
            for (int x = cx - half; x < cx + half; ++x, ++pixels) {
                const std::size_t k = (std::size_t(y) * 720 + std::size_t(x)) * 4;
                int worst = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(int(copied[k + c]) - int(rotated[k + c]));
                    worst = std::max(worst, d);
                    total += d;
                }
                far += worst > 64;
            }
        EXPECT_LE(far, pixels * 4 / 100) << far << " of " << pixels;
        EXPECT_LT(double(total) / (pixels * 3.0), 3.0);
    }
}

TEST_F(RotatedCopiesTest, ACopyIsMadeOncePerTurnAndDroppedWithItsPicture) {
    auto car = Car();
    SpriteRenderer* sr = Add({30, {0, 0, 0}, {1, 1, 1}, Color::White()}, car);
    Draw(true);
    const std::size_t held = renderer.Stats().textures;
    // Within the same whole degree: the same copy.
    sr->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 30.3f));
    Draw(true);
    EXPECT_EQ(renderer.Stats().textures, held);
    EXPECT_EQ(renderer.Stats().rotatedDirect, 1);
    // The next degree: one more copy.
    sr->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 31));
    Draw(true);
    EXPECT_EQ(renderer.Stats().textures, held + 1);
    // A picture gone takes its copies with it at the end of the frame.
    sr->SetSprite(nullptr);
    car.reset();
    Draw(true);
    EXPECT_LT(renderer.Stats().textures, held);
}

// A dotted line, as a car's dashes are drawn: each whole dot is a turned picture of the dot
// texture, held to the same tolerance; dots cut at a joint or fanned by a sharp bend keep the
// renderer's triangles.
TEST_F(RotatedCopiesTest, ADottedLinesDotsStayWithinTheToleranceOfTheRenderersTriangles) {
    std::vector<std::uint8_t> px(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) < 50) {
                std::uint8_t* p = &px[std::size_t(y * 16 + x) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    auto dot = Texture::FromRGBA(16, 16, px, "dot");
    auto addLine = [&](LineRenderer::Buffer points) {
        auto* line = SceneObject::Create("dash")->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        line->SetTexture(dot);
        line->SetTiling(0.3f, 0.6f);
        line->SetWidth(0.2f, 0.2f);
        line->SetColors(Color::FromHex(0xf5c542ff), Color::FromHex(0xf5c542ff));
        return line;
    };
    // A straight stretch at an odd angle: every tile but the last is whole.
    LineRenderer* straight = addLine({{-3, 3, 0}, {2.6f, 5.4f, 0}});
    // A road's gentle arc of many points, its tiles cut at the joints, and a sharp bend.
    LineRenderer::Buffer arc;
    for (int i = 0; i <= 40; ++i) {
        const float a = 3.14159f * float(i) / 40;
        arc.push_back({-3 * std::cos(a), 4 * std::sin(a) - 4, 0});
    }
    arc.push_back({2, 2, 0});
    addLine(std::move(arc));
    const auto copied = Draw(true);
    const int wholeTiles = int(straight->WorldGeometry().size() / 6) - 1;
    EXPECT_GE(renderer.Stats().rotatedDirect, wholeTiles);
    const auto drawn = Draw(false);
    int far = 0, covered = 0;
    long total = 0;
    for (std::size_t k = 0; k < copied.size(); k += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(int(copied[k + c]) - int(drawn[k + c]));
            worst = std::max(worst, d);
            total += d;
        }
        far += worst > 64;
        covered += drawn[k] > 100;  // the dots' own pixels
    }
    ASSERT_GT(covered, 500);
    // Only along the dots' outlines, and little in all.
    EXPECT_LE(far, covered / 3) << far << " of " << covered;
    EXPECT_LT(double(total) / (covered * 3.0), 20.0);
}

// The renderer refuses a whole batch of triangles if one texture coordinate strays past 0..1,
// as the end of a line's tile does by a rounding error: the dotted line must still be drawn.
TEST_F(RotatedCopiesTest, ADottedLineWhoseTilesEndPastTheTextureByARoundingErrorIsDrawn) {
    auto dot = Texture::FromRGBA(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255), "dot");
    auto* line = SceneObject::Create("dash")->AddComponent<LineRenderer>();
    LineRenderer::Buffer arc;
    for (int i = 0; i <= 40; ++i) {
        const float a = 3.14159f * float(i) / 40;
        arc.push_back({-3 * std::cos(a), 4 * std::sin(a) - 3, 0});
    }
    line->SetPositions(std::move(arc));
    line->SetTexture(dot);
    line->SetTiling(0.3f, 0.6f);
    line->SetWidth(0.2f, 0.2f);
    bool strays = false;
    for (const LineVertex& v : line->WorldGeometry()) strays = strays || v.uv.x > 1 || v.uv.x < 0;
    ASSERT_TRUE(strays) << "the fixture's line no longer has a stray coordinate";
    const auto drawn = Draw(false);
    int lit = 0;
    for (std::size_t k = 0; k < drawn.size(); k += 4) lit += drawn[k] > 200;
    EXPECT_GT(lit, 1000);
}

}  // namespace
