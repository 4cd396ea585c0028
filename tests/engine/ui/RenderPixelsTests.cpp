// A small UI drawn headless and checked by the pixels that matter: colours where shapes are,
// nothing where a group is hidden, text inside its label's rect. The PNG stays as an artifact.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "UIFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace ui_test {
namespace {

struct Pixel {
    int r, g, b, a;
};

class Frame {
public:
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // y from the bottom, as the UI counts.
    Pixel At(int x, int y) const {
        const std::size_t i = (std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

bool Near(Pixel p, Color c, int tolerance = 6) {
    return std::abs(p.r - Color::ToByte(c.r)) <= tolerance &&
           std::abs(p.g - Color::ToByte(c.g)) <= tolerance && std::abs(p.b - Color::ToByte(c.b)) <= tolerance;
}

std::string Describe(Pixel p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

class RenderPixelsTest : public UITest {
protected:
    RenderPixelsTest() : backend(RenderBackend::Create({true, 720, 1280, ""})) {
        renderer = std::make_unique<SceneRenderer>(*backend);
    }
    Frame Draw(const std::string& artifact) {
        backend->BeginFrame(20, 20, 20);
        renderer->Render();
        Frame f;
        f.rgba = backend->ReadPixels(f.w, f.h);
        backend->SavePng(std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / artifact);
        return f;
    }

    std::unique_ptr<RenderBackend> backend;
    std::unique_ptr<SceneRenderer> renderer;
};

SpritePtr FramedSprite() {
    // 32 x 32: an 8-pixel dark frame around a light centre.
    std::vector<std::uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool frame = x < 8 || y < 8 || x >= 24 || y >= 24;
            std::uint8_t* p = &px[std::size_t(y * 32 + x) * 4];
            p[0] = frame ? 40 : 220;
            p[1] = frame ? 60 : 200;
            p[2] = frame ? 120 : 160;
            p[3] = 255;
        }
    auto texture = Texture::FromRGBA(32, 32, px, "frame");
    return Sprite::Create(texture, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, SpriteBorder{8, 8, 8, 8});
}

TEST_F(RenderPixelsTest, WindowPanelButtonLabelsAndGroups) {
    ASSERT_TRUE(backend);
    // The window: a sliced panel 500 x 700 centred on the screen.
    SceneObject* window = Panel("window", canvas, {360, 640}, {500, 700});
    Image* panel = AddImage(window);
    panel->SetSprite(FramedSprite());
    panel->SetType(Image::Type::Sliced);
    // A rounded button near the bottom of the window.
    const Color buttonColor = Color::FromRGBA8(0x33, 0x99, 0xFF);
    SceneObject* button = Panel("button", window, {360, 420}, {300, 120});
    Image* face = AddImage(button, buttonColor);
    face->SetCornerRadius(40);
    button->AddComponent<Button>();
    // Two labels.
    const Color textColor = Color::FromRGBA8(0xD0, 0x10, 0x10);
    SceneObject* warn = Panel("warn", window, {360, 820}, {400, 80});
    auto* warnLabel = warn->AddComponent<Label>();
    warnLabel->SetText("钱不够!!!");
    warnLabel->SetFontSize(48);
    warnLabel->SetColor(textColor);
    SceneObject* rate = Panel("rate", window, {360, 720}, {400, 60});
    auto* rateLabel = rate->AddComponent<Label>();
    rateLabel->SetText("1.23<size=20>万元/秒</size>");
    rateLabel->SetFontSize(36);
    rateLabel->SetColor(textColor);
    // A half-transparent group with a white square, and a hidden one.
    SceneObject* half = Panel("half", window, {250, 560}, {80, 80});
    half->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    AddImage(half, Color::White());
    SceneObject* hidden = Panel("hidden", window, {470, 560}, {80, 80});
    hidden->AddComponent<CanvasGroup>()->SetAlpha(0);
    AddImage(hidden, Color(1, 0, 0));
    Step();

    Frame f = Draw("ui_panel.png");
    ASSERT_EQ(f.w, 720);
    ASSERT_EQ(f.h, 1280);
    const Color frameColor = Color::FromRGBA8(40, 60, 120), centreColor = Color::FromRGBA8(220, 200, 160);
    // Sliced: the frame keeps 8 pixels at the edges of a panel far bigger than the sprite.
    EXPECT_TRUE(Near(f.At(112, 640), frameColor)) << Describe(f.At(112, 640));
    EXPECT_TRUE(Near(f.At(360, 985), frameColor)) << Describe(f.At(360, 985));
    EXPECT_TRUE(Near(f.At(125, 640), centreColor)) << Describe(f.At(125, 640));
    EXPECT_TRUE(Near(f.At(100, 640), Color::FromRGBA8(20, 20, 20))) << "outside the window";
    // The button: its colour at the centre, the panel behind its rounded corner.
    EXPECT_TRUE(Near(f.At(360, 420), buttonColor)) << Describe(f.At(360, 420));
    EXPECT_TRUE(Near(f.At(212, 362), centreColor)) << Describe(f.At(212, 362));
    EXPECT_TRUE(Near(f.At(212, 420), buttonColor)) << Describe(f.At(212, 420));
    // Half-transparent white over the panel centre; the hidden group draws nothing.
    const Color halfWhite = Color::Lerp(centreColor, Color::White(), 0.5f);
    EXPECT_TRUE(Near(f.At(250, 560), halfWhite, 8)) << Describe(f.At(250, 560));
    EXPECT_TRUE(Near(f.At(470, 560), centreColor)) << Describe(f.At(470, 560));

    // Text: reddish pixels inside each label's rect, none in a band around it.
    if (!FontLibrary::Current()->Available()) GTEST_SKIP() << "no CJK font installed";
    auto reddish = [](Pixel p) { return p.r > 150 && p.g < 110 && p.b < 110; };
    for (SceneObject* o : {warn, rate}) {
        const Rect r = RectTransform::Of(*o).WorldRect();
        int inside = 0, outside = 0;
        for (int y = int(r.y) - 20; y < int(r.YMax()) + 20; ++y)
            for (int x = int(r.x) - 20; x < int(r.XMax()) + 20; ++x) {
                const bool in = x >= int(r.x) && x < int(r.XMax()) && y >= int(r.y) && y < int(r.YMax());
                if (reddish(f.At(x, y))) (in ? inside : outside)++;
            }
        EXPECT_GT(inside, 150) << o->Name();
        EXPECT_EQ(outside, 0) << o->Name();
    }
    // The rich span is smaller: the rate label's text is narrower than the warning's glyph height
    // would make it at one size.
    const Rect drawn = rateLabel->LastDrawnRect();
    EXPECT_GT(drawn.width, 60);
    EXPECT_LT(drawn.height, 60);
}

TEST_F(RenderPixelsTest, FilledImagesAndTheTextCache) {
    SceneObject* bar = Panel("bar", canvas, {360, 640}, {400, 40});
    Image* fill = AddImage(bar, Color(0, 1, 0));
    fill->SetType(Image::Type::Filled);
    fill->SetFillAmount(0.25f);
    SceneObject* ring = Panel("ring", canvas, {360, 300}, {200, 200});
    Image* radial = AddImage(ring, Color(0, 0, 1));
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(2);  // from the top, clockwise: a quarter covers the upper right
    radial->SetFillAmount(0.25f);
    SceneObject* l = Panel("label", canvas, {360, 1000}, {400, 60});
    auto* label = l->AddComponent<Label>();
    label->SetText("钱太多装不下");
    Step();
    Frame f = Draw("ui_fill.png");
    EXPECT_TRUE(Near(f.At(200, 640), Color(0, 1, 0)));
    EXPECT_TRUE(Near(f.At(300, 640), Color::FromRGBA8(20, 20, 20)));
    EXPECT_TRUE(Near(f.At(400, 350), Color(0, 0, 1))) << Describe(f.At(400, 350));
    EXPECT_TRUE(Near(f.At(320, 350), Color::FromRGBA8(20, 20, 20))) << Describe(f.At(320, 350));
    EXPECT_TRUE(Near(f.At(400, 250), Color::FromRGBA8(20, 20, 20))) << Describe(f.At(400, 250));
    // Glyphs are rasterised once: drawing again, a new colour and a new amount made of digits
    // already seen add no glyph image and no texture.
    if (!FontLibrary::Current()->Available()) GTEST_SKIP() << "no CJK font installed";
    label->SetText("1234.5万");
    Draw("ui_fill.png");
    const GlyphAtlas& glyphs = FontLibrary::Current()->Glyphs();
    const std::uint64_t rasterised = glyphs.Rasterised();
    const std::size_t textures = renderer->Stats().textures;
    Draw("ui_fill.png");
    label->SetColor(Color(1, 1, 0));
    Draw("ui_fill.png");
    for (const char* amount : {"4321.5万", "5.4321万", "12.345万"}) {
        label->SetText(amount);
        Draw("ui_fill.png");
    }
    EXPECT_EQ(glyphs.Rasterised(), rasterised);
    EXPECT_EQ(renderer->Stats().textures, textures);
    label->SetText("6万");
    Draw("ui_fill.png");
    EXPECT_EQ(glyphs.Rasterised(), rasterised + 1);
    // Labels one after another reach the backend as one batch.
    const int draws = renderer->Stats().drawCalls;
    for (int i = 0; i < 20; ++i)
        Panel("more", canvas, {100 + float(i % 5) * 120, 1100 + float(i / 5) * 40}, {100, 30})
            ->AddComponent<Label>()
            ->SetText("12.3万");
    Step();
    Draw("ui_fill.png");
    EXPECT_EQ(renderer->Stats().drawCalls, draws);
}

// Where the pixels of one kind lie inside a region, and how many there are.
struct Extent {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
};
template <typename Match>
Extent Find(const Frame& f, Rect region, Match match) {
    Extent e;
    for (int y = int(region.y); y < int(region.YMax()); ++y)
        for (int x = int(region.x); x < int(region.XMax()); ++x)
            if (match(f.At(x, y))) {
                e.x0 = std::min(e.x0, x);
                e.x1 = std::max(e.x1, x);
                e.y0 = std::min(e.y0, y);
                e.y1 = std::max(e.y1, y);
                ++e.count;
            }
    return e;
}

TEST_F(RenderPixelsTest, OutlineAndShadowStandAroundAndBelowTheText) {
    if (!FontLibrary::Current()->Available()) GTEST_SKIP() << "no CJK font installed";
    // Labels over the map: a grey camera background with blue sprites, a plain white label on
    // the left, the same text outlined in black with a red shadow to the lower right on the right.
    SceneObject* camObject = SceneObject::Create("map camera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(6.4f);
    cam->SetBackgroundColor(Color::FromRGBA8(128, 128, 128));
    auto tile = Sprite::FromRGBA(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255));
    for (Vector3 at : {Vector3{-2, 4, 0}, Vector3{0, 4, 0}, Vector3{2, 4, 0}, Vector3{1.8f, 0.5f, 0}}) {
        SceneObject* o = SceneObject::Create("tile");
        o->GetTransform().SetPosition(at);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(tile);
        sr->SetColor(Color::FromRGBA8(40, 90, 200));
    }
    auto addLabel = [&](const std::string& name, Vector2 at) {
        auto* label = Panel(name, canvas, at, {300, 200})->AddComponent<Label>();
        label->SetText("钱多");
        label->SetFontSize(80);
        label->SetColor(Color::White());
        return label;
    };
    addLabel("plain", {180, 640});
    Label* decorated = addLabel("decorated", {540, 640});
    decorated->SetOutline(Color::Black(), 4);
    decorated->SetShadow(Color(1, 0, 0), {10, -10});
    Step();
    Frame f = Draw("ui_outline_shadow.png");
    auto white = [](Pixel p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    auto black = [](Pixel p) { return p.r < 20 && p.g < 20 && p.b < 20; };
    auto red = [](Pixel p) { return p.r > 200 && p.g < 40 && p.b < 40; };
    const Rect left(30, 540, 300, 200), right(390, 540, 300, 200);

    const Extent plainFill = Find(f, left, white), fill = Find(f, right, white);
    const Extent outline = Find(f, right, black), shadow = Find(f, right, red);
    EXPECT_EQ(Find(f, left, black).count, 0) << "no outline unless asked";
    EXPECT_EQ(Find(f, left, red).count, 0) << "no shadow unless asked";
    // The fill is drawn last: the outline hides none of it.
    ASSERT_GT(plainFill.count, 500);
    EXPECT_NEAR(fill.count, plainFill.count, plainFill.count / 20);
    // The outline stands out by its width all round the fill.
    ASSERT_GT(outline.count, 300);
    EXPECT_NEAR(outline.x0, fill.x0 - 4, 1);
    EXPECT_NEAR(outline.x1, fill.x1 + 4, 1);
    EXPECT_NEAR(outline.y0, fill.y0 - 4, 1);
    EXPECT_NEAR(outline.y1, fill.y1 + 4, 1);
    // The shadow is the outlined text moved right and down, under it.
    ASSERT_GT(shadow.count, 100);
    EXPECT_NEAR(shadow.x1, outline.x1 + 10, 1);
    EXPECT_NEAR(shadow.y0, outline.y0 - 10, 1);
    EXPECT_GT(shadow.x0, outline.x0);
    EXPECT_LT(shadow.y1, outline.y1);
}

TEST_F(RenderPixelsTest, AMaskClipsSpritesDrawnStraightAndFadedOnes) {
    SceneObject* view = Panel("view", canvas, {360, 640}, {200, 200});
    view->AddComponent<RectMask2D>();
    auto sprite = Sprite::FromRGBA(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    Image* solid = AddImage(Panel("solid", view, {360, 700}, {400, 40}));
    solid->SetSprite(sprite);
    Image* faded = AddImage(Panel("faded", view, {360, 580}, {400, 40}), Color(1, 1, 1, 0.5f));
    faded->SetSprite(sprite);
    Step();
    Frame f = Draw("ui_mask.png");
    const Color bg = Color::FromRGBA8(20, 20, 20);
    EXPECT_TRUE(Near(f.At(360, 700), Color::White()));
    EXPECT_TRUE(Near(f.At(455, 700), Color::White()));
    EXPECT_TRUE(Near(f.At(465, 700), bg)) << Describe(f.At(465, 700));
    EXPECT_TRUE(Near(f.At(360, 580), Color::Lerp(bg, Color::White(), 0.5f), 8)) << Describe(f.At(360, 580));
    EXPECT_TRUE(Near(f.At(250, 580), bg)) << Describe(f.At(250, 580));
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// A picture zoomed to many screens wide: drawn without overflowing the software scaler, each
// screen pixel showing the texel that covers it.
TEST_F(RenderPixelsTest, APictureZoomedFarBeyondTheScreenDrawsItsVisibleTexels) {
    // 4 x 4: the left two columns red, the right two blue.
    std::vector<std::uint8_t> px(4 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = &px[std::size_t(y * 4 + x) * 4];
            p[0] = x < 2 ? 230 : 20;
            p[1] = 20;
            p[2] = x < 2 ? 20 : 230;
            p[3] = 255;
        }
    auto texture = Texture::FromRGBA(4, 4, px, "halves");
    // 40000 units wide, its middle 100 units left of the screen's centre: the red-blue border
    // stands at x = 260 on screen.
    SceneObject* zoomed = Panel("Zoomed", canvas, {260, 640}, {40000, 40000});
    AddImage(zoomed)->SetSprite(Sprite::Create(texture, Rect(0, 0, 4, 4)));
    const Frame f = Draw("ui_zoomed.png");
    EXPECT_TRUE(Near(f.At(250, 640), Color::FromRGBA8(230, 20, 20))) << Describe(f.At(250, 640));
    EXPECT_TRUE(Near(f.At(270, 640), Color::FromRGBA8(20, 20, 230))) << Describe(f.At(270, 640));
    EXPECT_TRUE(Near(f.At(700, 10), Color::FromRGBA8(20, 20, 230))) << Describe(f.At(700, 10));
}

}  // namespace
}  // namespace ui_test
