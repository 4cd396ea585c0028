// A photo of an object tree through the real software renderer: the object's pixels are drawn,
// the background stays transparent, and every object gets its own layer back.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "services/capture/CaptureTools.h"

namespace {

// Makes an opaque red sprite of 8 by 8 pixels. The buffer starts as zeros, and only the first and
// fourth byte of each pixel, red and alpha, are set to 255.
engine::SceneObject* RedSquare(engine::SceneObject* parent, float x) {
    auto* o = engine::SceneObject::Create("square");
    o->SetParent(parent);
    o->GetTransform().SetLocalPosition({x, 0, 0});
    std::vector<std::uint8_t> red(8 * 8 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    o->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::FromRGBA(8, 8, red, 8));
    return o;
}

TEST(CaptureRenderTest, PhotoDrawsTheTreeOnATransparentBackgroundAndRestoresLayers) {
    engine::Log::SetStderr(false);
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    auto backend = engine::RenderBackend::Create({true, 360, 640, ""});
    ASSERT_TRUE(backend);
    engine::SceneRenderer renderer(*backend);
    auto* tools = orvik::CaptureTools::Instance();
    // The tools keep a function that refers to the local renderer, so it is taken out again at the
    // end of the test, before the renderer is destroyed.
    tools->SetRenderer([&renderer](engine::Camera& camera) { return renderer.RenderCamera(camera); });

    auto* root = engine::SceneObject::Create("pair");
    root->SetLayer(3);
    auto* left = RedSquare(root, -1);
    auto* right = RedSquare(root, 1);
    // The three objects now have layers 3, 0 and 5, so putting one common layer back on the whole
    // tree would fail the checks below.
    right->SetLayer(5);
    engine.Step(1);

    auto photo = tools->TakePhotoTexture2D(root);
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->Width(), 128);
    auto pixels = photo->GetPixels();
    // The row length is the width asserted above. Pixel (107, 64) starts at byte (64 * 128 + 107)
    // * 4 = 33196.
    auto at = [&](int x, int y) { return &pixels[(std::size_t(y) * 128 + std::size_t(x)) * 4]; };
    // If the tree spans -1.5 to 1.5 across the 128 columns, the right square's centre at x = 1
    // falls at 64 + 42.7, close to column 107.
    EXPECT_EQ(at(107, 64)[0], 255);  // inside the right square
    EXPECT_EQ(at(107, 64)[3], 255);
    EXPECT_EQ(at(64, 64)[3], 0);  // between the squares
    EXPECT_EQ(at(64, 4)[3], 0);   // above them
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(left->Layer(), 0);
    EXPECT_EQ(right->Layer(), 5);
    tools->SetRenderer(nullptr);
    engine::Log::SetStderr(true);
}

}  // namespace
