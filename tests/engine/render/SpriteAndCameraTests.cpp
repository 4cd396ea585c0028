// Textures and sprites from PNG, JPG, SVG and run-time pixels; PNG and JPG encoding; the
// orthographic camera's projections; sprite renderers by sorting order, layer and colour;
// render targets read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Rows are packed without padding, four bytes a pixel in the order red, green, blue, alpha, which
// is the layout the encoders and FromRGBA are given in these tests.
std::vector<std::uint8_t> Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a = 255) {
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

std::filesystem::path TempDir() {
    auto dir = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / "render";
    std::filesystem::create_directories(dir);
    return dir;
}

void Write(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class RenderTest : public testing_support::EngineTest {};

TEST_F(RenderTest, LoadsPngJpgSvgAndRuntimePixels) {
    const auto dir = TempDir();
    auto px = Solid(8, 4, 200, 30, 40);
    // One odd pixel in a corner makes the comparison below fail if loading flips or mirrors the
    // picture, which a solid colour would hide.
    px[0] = 0;  // the top-left pixel differs
    Write(dir / "a.png", EncodePng(px, 8, 4));
    Write(dir / "a.jpg", EncodeJpg(Solid(16, 16, 30, 160, 220), 16, 16));
    std::ofstream(dir / "a.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                                 << R"(<rect width="20" height="10" fill="#ff8000"/></svg>)";
    auto png = Texture::Load(dir / "a.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 8);
    EXPECT_EQ(png->GetPixels(), px);
    auto jpg = Sprite::Load(dir / "a.jpg");
    ASSERT_TRUE(jpg);
    auto jpx = jpg->GetTexture()->GetPixels();
    // Pixel 40 of a picture 16 wide is row 2, column 8, and the added 1 picks its green byte.
    EXPECT_NEAR(jpx[4 * 40 + 1], 160, 6);  // lossy, but close
    // At 10 pixels a unit the 20x10 picture measures 2 by 1 units in the world, while its
    // rectangle stays in pixels.
    auto svg = Sprite::Load(dir / "a.svg", 10);
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->GetRect().width, 20);
    EXPECT_EQ(svg->WorldSize(), Vector2(2, 1));
    auto spx = svg->GetTexture()->GetPixels();
    EXPECT_EQ(spx[0], 255);
    EXPECT_NEAR(spx[1], 128, 2);
    auto runtime = Sprite::FromRGBA(2, 2, Solid(2, 2, 1, 2, 3));
    ASSERT_TRUE(runtime);
    EXPECT_EQ(runtime->GetTexture()->GetPixels()[2], 3);
    // A 2x2 texture needs 16 bytes, so 3 are refused by the return value.
    EXPECT_FALSE(runtime->GetTexture()->SetPixels({1, 2, 3}));
}

TEST_F(RenderTest, MissingOrBrokenAssetsAreLoggedErrorsNotCrashes) {
    LogCapture log;
    EXPECT_FALSE(Texture::Load(TempDir() / "nope.png"));
    // The extension promises a PNG but the content is plain text, so the refusal has to come from
    // the bytes.
    std::ofstream(TempDir() / "broken.png") << "not a png";
    EXPECT_FALSE(Sprite::Load(TempDir() / "broken.png"));
    EXPECT_FALSE(Texture::FromRGBA(4, 4, {1, 2, 3}));
    // The encoder reports a buffer of the wrong length, here 2 bytes instead of 64, by returning
    // no bytes at all.
    EXPECT_TRUE(EncodePng({1, 2}, 4, 4).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nope.png is missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png is refused"));
}

TEST_F(RenderTest, EncodedJpgIsSmallerThanPngAndBothDecode) {
    std::vector<std::uint8_t> px(64 * 64 * 4);
    std::uint32_t seed = 12345;  // noise: PNG cannot squeeze it, JPG at quality 75 can
    // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same noise on every run,
    // so the size comparison cannot vary. The top byte is taken because the low bits of such a
    // generator repeat quickly.
    for (auto& v : px) v = std::uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
    auto png = EncodePng(px, 64, 64);
    auto jpg = EncodeJpg(px, 64, 64);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpg.empty());
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    EXPECT_LT(jpg.size(), png.size());
    Write(TempDir() / "noise.png", png);
    auto back = Texture::Load(TempDir() / "noise.png");
    ASSERT_TRUE(back);
    // The alpha bytes are noise too, so equality also requires that colours under low alpha come
    // back unchanged, neither premultiplied nor cleared.
    EXPECT_EQ(back->GetPixels(), px);
}

TEST_F(RenderTest, OrthographicCameraProjections) {
    SceneObject* o = SceneObject::Create("cam");
    o->SetTag("MainCamera");
    auto* cam = o->AddComponent<Camera>();
    o->GetTransform().SetPosition({10, 20, -10});
    // The size is half the visible height. At 100 pixels a unit the 720 pixels of width show 7.2
    // units, hence the 3.6 and 6.4 in the corner cases.
    cam->SetOrthographicSize(6.4f);  // 12.8 units over 1280 pixels
    EXPECT_EQ(Camera::Main(), cam);
    // Viewport and screen both start at the bottom left with y going up. One unit right of the
    // centre is 1/7.2 of the viewport's width, or 100 pixels, which takes 360 to 460.
    struct Case {
        Vector3 world;
        Vector2 viewport;
        Vector2 screen;
    } cases[] = {
        {{10, 20, 0}, {0.5f, 0.5f}, {360, 640}},
        {{10 - 3.6f, 20 - 6.4f, 0}, {0, 0}, {0, 0}},
        {{10 + 3.6f, 20 + 6.4f, 0}, {1, 1}, {720, 1280}},
        {{11, 20, 0}, {0.5f + 1 / 7.2f, 0.5f}, {460, 640}},
    };
    for (const auto& c : cases) {
        const Vector3 v = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4);
        // The depth is the distance in front of the camera: from its z of -10 to the points at z
        // 0.
        EXPECT_NEAR(v.z, 10, 1e-4);
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2);
        // The depth of 10 goes back in with the screen position, so the way back ends on the plane
        // the point came from.
        const Vector3 back = cam->ScreenToWorldPoint({s.x, s.y, 10});
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
    }
    // A quarter turn counterclockwise points the camera's right side along world y, so one unit up
    // in the world moves the point as far as one unit right did before.
    o->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    const Vector3 v = cam->WorldToViewportPoint({10, 21, 0});  // up in the world is right on screen
    EXPECT_NEAR(v.x, 0.5f + 1 / 7.2f, 1e-4);
    EXPECT_NEAR(v.y, 0.5f, 1e-4);
}

class DrawTest : public testing_support::EngineTest {
protected:
    DrawTest() : backend(RenderBackend::Create({true, 720, 1280, ""})), renderer(*backend) {}
    // The picture can be read back only after the frame was begun and rendered, in this order. The
    // width and height are filled in by ReadPixels, and At needs both to find a pixel.
    std::vector<std::uint8_t> Frame(int& w, int& h) {
        backend->BeginFrame(0, 0, 0);
        renderer.Render();
        return backend->ReadPixels(w, h);
    }
    // Rows are stored from the top down while tests count y from the bottom as the camera does, so
    // y is flipped: yUp 0 is the last row, and 640 of 1280 is row 639. Alpha is left out, and the
    // position must lie inside the picture.
    static std::array<int, 3> At(const std::vector<std::uint8_t>& px, int w, int h, int x, int yUp) {
        const std::size_t i = (std::size_t(h - 1 - yUp) * std::size_t(w) + std::size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // With the cameras at 100 pixels a unit, the sprite covers 50 pixels to each side of its
    // position. The object is returned so a test can change its layer, tint or scale.
    SceneObject* SpriteAt(const std::string& name, Vector3 pos, std::uint8_t r, std::uint8_t g,
                          std::uint8_t b, int order) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(pos);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::FromRGBA(100, 100, Solid(100, 100, r, g, b)));
        sr->SetSortingOrder(order);
        return o;
    }
    // The renderer is built from *backend, and members are built in the order they are declared,
    // so the backend has to stay first; it is then also destroyed last.
    std::unique_ptr<RenderBackend> backend;
    SceneRenderer renderer;
};

TEST_F(DrawTest, SpriteRenderersBySortingOrderLayerAndColour) {
    SceneObject* camObject = SceneObject::Create("cam");
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(6.4f);
    cam->SetBackgroundColor(Color::FromRGBA8(10, 10, 10));
    SpriteAt("red", {0, 0, 0}, 255, 0, 0, 5);
    SpriteAt("green", {0.5f, 0, 0}, 0, 255, 0, 1);  // found later but drawn below
    SceneObject* hidden = SpriteAt("blue", {-2, 0, 0}, 0, 0, 255, 9);
    hidden->SetLayer(3);
    // Clearing bit 3 of the mask hides layer 3 and leaves the other layers visible.
    cam->SetCullingMask(~(1u << 3));
    SceneObject* tinted = SpriteAt("white", {0, 3, 0}, 255, 255, 255, 0);
    tinted->GetComponent<SpriteRenderer>()->SetColor(Color(1, 1, 0, 1));
    int w, h;
    auto px = Frame(w, h);
    // Red covers x 310 to 410 and green 360 to 460, so both reach this pixel and the higher
    // sorting order wins although green was created later. At 440, below, only green remains.
    EXPECT_EQ(At(px, w, h, 360, 640), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(px, w, h, 360 + 80, 640), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(At(px, w, h, 360 - 200, 640), (std::array<int, 3>{10, 10, 10}));
    EXPECT_EQ(At(px, w, h, 360, 640 + 300), (std::array<int, 3>{255, 255, 0}));
    // With every layer allowed again the blue sprite appears at the place that showed the
    // background, so the mask alone had hidden it.
    cam->SetCullingMask(~0u);
    px = Frame(w, h);
    EXPECT_EQ(At(px, w, h, 360 - 200, 640), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(DrawTest, SpritesOutsideTheCameraAreCulledAndThoseOnItsEdgeDrawn) {
    SceneObject* camObject = SceneObject::Create("cam");
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(6.4f);  // 100 pixels a unit; a sprite is 100 x 100 pixels
    cam->SetBackgroundColor(Color::FromRGBA8(10, 10, 10));
    SpriteAt("centre", {0, 0, 0}, 255, 0, 0, 0);
    SpriteAt("edge", {3.9f, 0, 0}, 0, 255, 0, 0);   // 310..410 pixels right of the centre: half in
    SpriteAt("right", {4.2f, 0, 0}, 0, 0, 255, 0);  // starts 10 pixels past the edge
    SpriteAt("below", {0, -7, 0}, 0, 0, 255, 0);
    int w, h;
    auto px = Frame(w, h);
    // The sprite named below spans y from 110 to 10 pixels under the screen's lower edge, so it is
    // culled along with the one on the right.
    EXPECT_EQ(renderer.Stats().spritesDrawn, 2);
    EXPECT_EQ(renderer.Stats().spritesCulled, 2);
    EXPECT_EQ(At(px, w, h, 715, 640), (std::array<int, 3>{0, 255, 0}));
    // Moving the camera brings one in and sends another out.
    camObject->GetTransform().SetPosition({1, 0, 0});
    // One unit of camera movement shifts everything 100 pixels left: the blue sprite now spans 630
    // to 730 and comes into view. At x 680 it overlaps the green one of equal order, and the one
    // created later is expected on top.
    px = Frame(w, h);
    EXPECT_EQ(renderer.Stats().spritesDrawn, 3);
    EXPECT_EQ(renderer.Stats().spritesCulled, 1);
    EXPECT_EQ(At(px, w, h, 360 + 320, 640), (std::array<int, 3>{0, 0, 255}));
    // A camera drawing to the left half only sees what lands there.
    camObject->GetTransform().SetPosition({0, 0, 0});
    // Half the width at the same height shows 3.6 units, from -1.8 to 1.8, so the green sprite,
    // which starts at 3.4, is now outside.
    cam->SetViewportRect(Rect(0, 0, 0.5f, 1));
    Frame(w, h);
    EXPECT_EQ(renderer.Stats().spritesDrawn, 1);
}

TEST_F(DrawTest, ACameraWithARenderTargetDrawsThereAndReadsBack) {
    SceneObject* camObject = SceneObject::Create("capture");
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(1);
    cam->SetBackgroundColor(Color::FromRGBA8(0, 0, 80));
    auto target = RenderTarget::Create(64, 32);
    cam->SetTargetTexture(target);
    // Two units over 32 pixels make 16 pixels a unit, so the scaled sprite is 1.6 pixels wide:
    // enough to cover the centre pixel, while the corner keeps the background.
    SpriteAt("dot", {0, 0, 0}, 255, 128, 0, 0)->GetTransform().SetLocalScale({0.1f, 0.1f, 1});
    int w, h;
    auto screen = Frame(w, h);
    ASSERT_TRUE(target->HasContent());
    const auto& px = target->Pixels();
    ASSERT_EQ(px.size(), 64u * 32u * 4u);
    const std::size_t centre = (16 * 64 + 32) * 4, corner = 0;
    EXPECT_EQ(px[centre], 255);
    EXPECT_EQ(px[centre + 1], 128);
    EXPECT_EQ(px[corner + 2], 80);
    // The only camera draws into the target, so the screen keeps the black that BeginFrame gave
    // it.
    EXPECT_EQ(At(screen, w, h, 360, 640)[0], 0);  // nothing on the screen
    EXPECT_FALSE(EncodePng(px, 64, 32).empty());
}

}  // namespace
