// The headless renderer's direct blits onto its surface: a tinted or half-transparent picture
// drawn straight from a copy with its tint baked in gives the picture the renderer's own
// modulation gives (a camera drawing to a render target takes that road), in the first frame
// (before the copies are made) and in the later ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A picture with colour ramps and a soft alpha edge, so rounding in the tint shows.
std::vector<std::uint8_t> Ramp(int w, int h) {
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = std::uint8_t(x * 255 / (w - 1));
            p[1] = std::uint8_t(y * 255 / (h - 1));
            p[2] = std::uint8_t((x + y) * 127 / (w + h));
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            p[3] = std::uint8_t(std::min(255, edge * 16));
        }
    return px;
}

class DirectBlitTest : public testing_support::EngineTest {
protected:
    DirectBlitTest() : backend(RenderBackend::Create({true, 720, 1280, ""})), renderer(*backend) {}

    Camera* AddCamera(const std::string& name, RenderTargetPtr target) {
        auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->SetOrthographicSize(6.4f);  // 100 pixels a unit
        camera->SetBackgroundColor(Color::FromRGBA8(30, 50, 80));
        camera->SetTargetTexture(std::move(target));
        return camera;
    }
    SpriteRenderer* AddPicture(Vector3 at, Vector3 scale, Color tint, int order) {
        SceneObject* o = SceneObject::Create("picture");
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(scale);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::FromRGBA(128, 96, Ramp(128, 96)));
        sr->SetColor(tint);
        sr->SetSortingOrder(order);
        return sr;
    }
    std::vector<std::uint8_t> Frame() {
        backend->BeginFrame(0, 0, 0);
        renderer.Render();
        int w = 0, h = 0;
        return backend->ReadPixels(w, h);
    }

    std::unique_ptr<RenderBackend> backend;
    SceneRenderer renderer;
};

TEST_F(DirectBlitTest, TintedPicturesLookAsTheRendererDrawsThem) {
    auto target = RenderTarget::Create(720, 1280);
    AddCamera("screen", nullptr);
    AddCamera("capture", target);
    AddPicture({-1.5f, 2, 0}, {1, 1, 1}, Color(0.4f, 0.8f, 0.6f, 1), 0);           // tinted, drawn size
    AddPicture({1.5f, 2, 0}, {2.3f, 1.7f, 1}, Color(1, 0.5f, 0.25f, 1), 1);        // tinted and scaled
    AddPicture({0, -2, 0}, {1.6f, 1.6f, 1}, Color(1, 1, 1, 0.5f), 2);              // half transparent
    AddPicture({0.6f, -1.6f, 0}, {1.2f, 1.2f, 1}, Color(0.2f, 0.9f, 1, 0.7f), 3);  // over another
    for (int i = 0; i < 3; ++i) {
        const auto screen = Frame();
        const auto& captured = target->Pixels();
        ASSERT_EQ(screen.size(), captured.size());
        int worst = 0;
        for (std::size_t k = 0; k < screen.size(); ++k)
            worst = std::max(worst, std::abs(int(screen[k]) - int(captured[k])));
        // The two roads blend with their own rounding; the picture is the same.
        EXPECT_LE(worst, 2) << "frame " << i;
    }
}

}  // namespace
