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

}  // namespace
