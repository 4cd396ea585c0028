// Renders the motion pieces headless and keeps the pictures: a window switch halfway through
// each transition, and the four hand widgets mid-gesture. The pixels checked are the ones a
// broken transition or a still widget would get wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UITestFixture.h"
#include "game/GameFixture.h"
#include "game/app/curves/CurvesConfig.h"
#include "game/ui/MotionTemplates.h"
#include "game/ui/flying/UIPFlyingItems.h"
#include "game/ui/gestures/UIElementTutor8.h"
#include "game/ui/gestures/UIElementTutorDragTo.h"
#include "game/ui/gestures/UIElementTutorHoldTo.h"
#include "game/ui/gestures/UIElementTutorSwipeTo.h"
#include "game/ui/pointers/UIPOffScreenObjectPointers.h"

namespace {

// These colours paint the scene and also serve as expected values in the pixel checks. kInk has to
// match what the iris and the wipe draw, since the covered corners are compared with it.
const engine::Color kMapBlue = engine::Color::FromRGBA8(0x20, 0x34, 0x4f);
const engine::Color kPanelCream = engine::Color::FromRGBA8(0xff, 0xf8, 0xea);
const engine::Color kAccent = engine::Color::FromRGBA8(0xff, 0x9f, 0x1c);
const engine::Color kInk = engine::Color::FromRGBA8(0x3a, 0x2e, 0x24);

// Empty types are enough, because the manager is asked for a window by its C++ type.
class Map : public quillon::UIWindow {};
class Shop : public quillon::UIWindow {};

// The title sits 300 units above the middle and is 120 high, which leaves the middle and the
// corners in the plain background colour for the tests to sample.
engine::SceneObject* Titled(const std::string& name, engine::SceneObject& parent, engine::Color background,
                            const std::string& title, engine::Color ink) {
    engine::SceneObject* root = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Of(*root).Stretch();
    root->AddComponent<engine::Image>()->SetColor(background);
    engine::SceneObject* text = engine::CreateUIObject("Title", root, {0, 300}, {600, 120});
    auto* label = text->AddComponent<engine::Label>();
    label->SetText(title);
    label->SetFontSize(72);
    label->SetColor(ink);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return root;
}

// Joins the UI fixture to a 720 x 1280 renderer. A test builds its scene, advances it with Frame,
// takes a picture with Keep and then inspects pixels with At, which reads the copy made by the
// latest Keep.
class MotionScreenshots : public uitest::UITest {
protected:
    MotionScreenshots() : backend(engine::RenderBackend::Create({true, 720, 1280, ""})) {
        renderer = std::make_unique<engine::SceneRenderer>(*backend);
        curves = tarnwick::CurvesConfig::Load(game_test::ConfigDir() / "curves.json");
    }
    // Steps first and draws afterwards, so a picture shows the state after the last step. At the
    // default dt, 30 frames are half a second.
    void Frame(int frames = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            backend->BeginFrame(0, 0, 0);
            renderer->Render();
        }
    }
    void Keep(const std::string& file) {
        const std::filesystem::path artifact =
            std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / file;
        std::filesystem::create_directories(artifact.parent_path());
        EXPECT_TRUE(backend->SavePng(artifact));
        rgba = backend->ReadPixels(w, h);
    }
    // The top row is stored first, with four bytes to a pixel, so y is flipped: at 720 x 1280,
    // At(40, 40) reads row 1239, at byte (1239 * 720 + 40) * 4 = 3568480. Call it after Keep, with
    // x below w and yFromBottom below h.
    engine::Color At(int x, int yFromBottom) const {
        const std::size_t i = (std::size_t(h - 1 - yFromBottom) * std::size_t(w) + std::size_t(x)) * 4;
        return engine::Color::FromRGBA8(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
    // The default tolerance of 0.04 is about 10 steps out of 255 in a channel. Alpha is not
    // compared.
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.04f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    }
    // t runs from 0 for a to 1 for b, and the result is opaque.
    static engine::Color Mix(engine::Color a, engine::Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    }

    void BuildWindows() {
        quillon::UITemplateCatalog catalog;
        tarnwick::ui::RegisterMotionTemplates(catalog);
        auto config = std::make_shared<quillon::UIConfig>();
        // The keys are the names that ShowWindowWithTransition is called with; the templates come
        // from the catalog under their own names.
        config->Transitions.Set("CrossFade", catalog.Find("TCrossFade"));
        config->Transitions.Set("EmptyCenter", catalog.Find("TImageWithEmptyCenter"));
        config->Transitions.Set("Wipe", catalog.Find("TTransitionEffect"));
        // Makes a template whose builder puts a window component of type T on a titled root. The
        // tag is a null pointer that carries just the type and is not dereferenced. The builder
        // captures by value because it is stored in the template and can run after this call has
        // returned.
        auto window = [](const std::string& name, engine::Color bg, const std::string& title,
                         engine::Color ink, auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            return std::make_shared<quillon::UITemplate>(
                quillon::UITemplate{name, [=](engine::SceneObject& parent) {
                                        engine::SceneObject* root = Titled(name, parent, bg, title, ink);
                                        root->AddComponent<T>();
                                        return root;
                                    }});
        };
        config->UIEntities = {
            Entity(window("Map", kMapBlue, "城市地图", kPanelCream, static_cast<Map*>(nullptr))),
            Entity(window("Shop", kPanelCream, "商店", kInk, static_cast<Shop*>(nullptr)))};
        MakeManager(config);
        Start(manager->FadeOut(0));  // the overlay that covers a boot
        // Map is the starting point, and the frame lets it appear before a test begins its first
        // switch.
        Start(manager->ShowWindow<Map>(false));
        Frame();
    }

    // The renderer is built on a reference to the backend. Members are destroyed in reverse order,
    // so the backend is declared first in order to outlive it.
    std::unique_ptr<engine::RenderBackend> backend;
    std::unique_ptr<engine::SceneRenderer> renderer;
    std::shared_ptr<const tarnwick::CurvesConfig> curves;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
};

TEST_F(MotionScreenshots, WindowSwitchesHalfwayThroughEachTransition) {
    BuildWindows();
    // Cross-fade (0.5 s): halfway, the two windows' backgrounds blend.
    auto fade = Start(manager->ShowWindowWithTransition<Shop>("CrossFade"));
    // 14 frames are 0.233 s of the 0.5 s fade, a little before the midpoint, hence the wide
    // tolerance of 0.2 on the blend. The two checks ahead of it catch a fade that has not started
    // or has already jumped to its end.
    Frame(14);
    Keep("transition_crossfade_mid.png");
    EXPECT_FALSE(Near(At(40, 40), kMapBlue));
    EXPECT_FALSE(Near(At(40, 40), kPanelCream));
    EXPECT_TRUE(Near(At(40, 40), Mix(kMapBlue, kPanelCream, 0.5f), 0.2f));
    // With these frames the fade has had 44, about 0.73 s, so its task must be done before the
    // next switch starts.
    Frame(30);
    EXPECT_TRUE(fade->done);

    // The iris: the hole has shrunk around the middle; the corners are inked.
    auto iris = Start(manager->ShowWindowWithTransition<Map>("EmptyCenter"));
    Frame(12);
    Keep("transition_iris_mid.png");
    EXPECT_TRUE(Near(At(20, 20), kInk));
    // The hole still shows Shop, the window being left.
    EXPECT_TRUE(Near(At(360, 640), kPanelCream));
    Frame(60);
    EXPECT_TRUE(iris->done);

    // The wipe, half round: the left half of the screen is covered, the right half not yet.
    auto wipe = Start(manager->ShowWindowWithTransition<Shop>("Wipe"));
    // After 10 frames, about 0.17 s, both samples at x = 700 must be inked while the one at x = 20
    // still shows Map, the window being left. A sweep in the opposite direction would fail these
    // checks.
    Frame(10);
    Keep("transition_wipe_mid.png");
    EXPECT_TRUE(Near(At(700, 1270), kInk));     // the sweep has passed the top right
    EXPECT_TRUE(Near(At(700, 10), kInk));       // and the bottom right
    EXPECT_TRUE(Near(At(20, 1270), kMapBlue));  // not yet the top left
    Frame(60);
    EXPECT_TRUE(wipe->done);
}

TEST_F(MotionScreenshots, TheFourHandWidgetsMidGesture) {
    // This test uses no manager, so it sets the screen size itself, equal to the backend's, before
    // the canvas is created.
    engine::Screen::SetSize(720, 1280);
    engine::SceneObject* canvas = engine::CreateCanvas("Gestures");
    engine::SceneObject* back = engine::CreateUIObject("Back", canvas);
    engine::RectTransform::Of(*back).Stretch();
    back->AddComponent<engine::Image>()->SetColor(kMapBlue);

    struct Finger {
        engine::SceneObject* object;
        engine::Image* first;
        engine::Image* second;
    };
    // The dot is a child of the ring, so moving or scaling the ring carries it along. Corner radii
    // of half the side, 45 of 90 and 32 of 64, make both round. Both images are returned because
    // the hold and swipe widgets take them separately. Equal minimum and maximum anchors pin the
    // finger to one point of its parent.
    auto finger = [&](engine::SceneObject* parent, engine::Vector2 anchor) {
        engine::SceneObject* f = engine::CreateUIObject("Finger", parent, {0, 0}, {90, 90});
        engine::RectTransform::Of(*f).SetAnchors(anchor, anchor);
        auto* ring = f->AddComponent<engine::Image>();
        ring->SetColor(kPanelCream);
        ring->SetCornerRadius(45);
        engine::SceneObject* tip = engine::CreateUIObject("Tip", f, {0, 0}, {64, 64});
        auto* dot = tip->AddComponent<engine::Image>();
        dot->SetColor(kAccent);
        dot->SetCornerRadius(32);
        return Finger{f, ring, dot};
    };
    // The caption hangs 30 units below the panel's lower edge. Its offset counts from the middle,
    // so a panel 300 high puts it at -150 - 30 = -180.
    auto area = [&](const std::string& name, engine::Vector2 at, engine::Vector2 size,
                    const std::string& caption) {
        engine::SceneObject* a = engine::CreateUIObject(name, canvas, at, size);
        a->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0.08f));
        engine::SceneObject* text = engine::CreateUIObject("Caption", a, {0, -size.y / 2 - 30}, {400, 50});
        auto* label = text->AddComponent<engine::Label>();
        label->SetText(caption);
        label->SetFontSize(34);
        label->SetColor(kPanelCream);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        return a;
    };
    // A widget goes on an inactive holder so that its fields can be set before activation starts
    // the gesture.
    auto inactive = [](engine::SceneObject* o) {
        o->SetActive(false);
        return o;
    };

    engine::SceneObject* eightArea = area("Eight", {0, 420}, {620, 300}, "画8字");
    Finger eight = finger(eightArea, {0.5f, 0.5f});
    auto* eightHolder = inactive(engine::CreateUIObject("EightWidget", eightArea));
    eightHolder->AddComponent<tarnwick::ui::UIElementTutor8>()->_fingerRT =
        &engine::RectTransform::Of(*eight.object);

    engine::SceneObject* dragArea = area("Drag", {0, 80}, {600, 60}, "拖动");
    // Anchored to the left edge, so the finger's x is its distance from there, in an area 600
    // wide.
    Finger drag = finger(dragArea, {0, 0.5f});
    auto* dragHolder = inactive(engine::CreateUIObject("DragWidget", dragArea));
    dragHolder->AddComponent<tarnwick::ui::UIElementTutorDragTo>()->_fingerRT =
        &engine::RectTransform::Of(*drag.object);

    engine::SceneObject* holdArea = area("Hold", {-170, -300}, {260, 260}, "长按");
    Finger hold = finger(holdArea, {0.5f, 0.5f});
    auto* holdHolder = inactive(engine::CreateUIObject("HoldWidget", holdArea));
    auto* holdWidget = holdHolder->AddComponent<tarnwick::ui::UIElementTutorHoldTo>();
    holdWidget->_fingerRT = &engine::RectTransform::Of(*hold.object);
    holdWidget->_fingerImage1 = hold.first;
    holdWidget->_fingerImage2 = hold.second;

    engine::SceneObject* swipeArea = area("Swipe", {170, -300}, {260, 260}, "滑动");
    Finger swipe = finger(swipeArea, {0.5f, 0.5f});
    // Starting lower left of the middle, a swipe towards {1, 1} leads across the middle of the
    // area.
    engine::RectTransform::Of(*swipe.object).SetAnchoredPosition({-60, -60});
    auto* swipeHolder = inactive(engine::CreateUIObject("SwipeWidget", swipeArea));
    auto* swipeWidget = swipeHolder->AddComponent<tarnwick::ui::UIElementTutorSwipeTo>();
    swipeWidget->_fingerRT = &engine::RectTransform::Of(*swipe.object);
    swipeWidget->_fingerImage1 = swipe.first;
    swipeWidget->_fingerImage2 = swipe.second;
    swipeWidget->_swipeDistance = 150;
    // The swipe, the delay and the disappearing add up to 0.4 + 0.3 + 0.2 = 0.9 s, so a picture at
    // 1.0 s falls after the first pass.
    swipeWidget->_swipeDuration = 0.4f;
    swipeWidget->_disappearDelay = 0.3f;
    swipeWidget->_disappearDuration = 0.2f;
    swipeWidget->_swipeDirections = {{1, 1}};

    // Activated together once the wiring is complete, so the four gestures share one starting
    // time.
    for (engine::SceneObject* holder : {eightHolder, dragHolder, holdHolder, swipeHolder})
        holder->SetActive(true);
    // 1.0 s in: the eight on its way round, the drag heading back, the finger pressed, the swipe
    // fading in.
    Frame(60);
    Keep("gesture_widgets.png");
    const engine::Vector2 eightAt = engine::RectTransform::Of(*eight.object).AnchoredPosition();
    EXPECT_GT(std::abs(eightAt.y), 5);  // off the horizontal line: it is tracing the loop
    // The press shrinks the finger to about 0.7 of its size, so a widget that had not started
    // would still read 1 here.
    EXPECT_NEAR(hold.object->GetTransform().LocalScale().x, 0.7f, 0.05f);
    EXPECT_GT(hold.first->GetColor().a, 0.95f);
    const engine::Vector2 dragAt = engine::RectTransform::Of(*drag.object).AnchoredPosition();
    // A finger that had not moved would stand at 0. The wide range checks that it is under way
    // without fixing its exact place on the curve.
    EXPECT_GT(dragAt.x, 100);
    EXPECT_LT(dragAt.x, 500);
}

}  // namespace

namespace {

// Adds nothing to the fixture; the separate name gives the panel tests a suite of their own.
class PanelScreenshots : public MotionScreenshots {};

TEST_F(PanelScreenshots, CoinsMidFlightAndPointersToTargetsOffScreen) {
    engine::SceneObject* cameraObject = engine::SceneObject::Create("MapCamera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // With a view size of 5, a target 12 units to the right and one 15 units down both lie outside
    // the picture, which is the case the pointers are for.
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor(kMapBlue);
    engine::SceneObject* east = engine::SceneObject::Create("East");
    east->GetTransform().SetPosition({12, 2, 0});
    engine::SceneObject* south = engine::SceneObject::Create("South");
    south->GetTransform().SetPosition({-1, -15, 0});

    quillon::UITemplateCatalog catalog;
    tarnwick::ui::RegisterMotionTemplates(catalog);
    auto config = std::make_shared<quillon::UIConfig>();
    config->UIEntities = {Entity(catalog.Find("PFlyingItems")), Entity(catalog.Find("POffScreenPointers"))};
    MakeManager(config);
    // The canvas is laid out before the panels are resolved, so it has its size by the time they
    // are placed.
    manager->MainCanvas()->Layout();
    Start(manager->FadeOut(0));
    auto* flying = manager->ResolveUIEntity<tarnwick::ui::UIPFlyingItems>();
    auto* pointers = manager->ResolveUIEntity<tarnwick::ui::UIPOffScreenObjectPointers>();
    // Both panels are dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(pointers, nullptr);
    Start(manager->ShowPanel<tarnwick::ui::UIPFlyingItems>(false));
    Start(manager->ShowPanel<tarnwick::ui::UIPOffScreenObjectPointers>(false));
    Frame();

    engine::SpritePtr coin =
        engine::Sprite::Load(std::filesystem::path(RICH_ASSET_DIR) / "sprites" / "coin.png");
    ASSERT_NE(coin, nullptr);
    pointers->ActivatePointerTo(*east, tarnwick::ui::PointerData{coin, std::nullopt, "上海"});
    pointers->ActivatePointerTo(
        *south, tarnwick::ui::PointerData{coin, engine::Color::FromRGBA8(0x3b, 0xb2, 0x73), "广州"});
    // Declared before the command and the subscription holder, so the counter is still alive while
    // those are destroyed and the lambda's reference stays valid.
    int landed = 0;
    auto reached = std::make_shared<engine::ReactiveCommand<>>();
    engine::CompositeDisposable subscriptions;
    subscriptions.Add(reached->Subscribe([&landed] { ++landed; }));
    // The command runs once for each coin that lands. None has arrived after 30 frames, or 0.5 s,
    // and all 16 have after 70 frames, about 1.17 s.
    flying->AnimateItemsFly(coin, 16, 1.0f, 0.12f, engine::Vector2{0.3f, 0.25f},
                            engine::Vector2{0.75f, 0.85f}, reached);
    Frame(30);
    Keep("panels_flying_and_pointers.png");
    EXPECT_EQ(landed, 0);
    // The east pointer's badge stands at the right edge of the pointer area, level with the target.
    const auto* pointer = pointers->PointerOf(*east);
    ASSERT_NE(pointer, nullptr);
    EXPECT_FLOAT_EQ(pointer->_visiblePartCG->Alpha(), 1);
    // The position counts from the middle of the 720 wide canvas. Keeping 60 units free on both
    // sides puts the right edge of the pointer area at (720 - 120) / 2 = 300.
    EXPECT_NEAR(pointer->PointerRT()->AnchoredPosition().x, (720 - 120) / 2.0f, 0.5f);
    Frame(40);
    EXPECT_EQ(landed, 16);
}

}  // namespace
