// Headless: the sample UI configuration boots, the fade overlay swallows a tap while it is
// raised, a tap on the main window's button opens the shop panel, and a screenshot shows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "framework/ui/UIM.h"
#include "framework/ui/UIPanelKinds.h"
#include "framework/ui/UIToolkitAccess.h"
#include "support/EngineFixture.h"

namespace e2e {
namespace {

// These two colours are sampled as pixels at the end of the test, so they must stay much further
// apart than the 0.03 tolerance used there; their red channels alone differ by 0.65.
const engine::Color kShopColour(0.85f, 0.2f, 0.2f, 1);
const engine::Color kBackground(0.2f, 0.45f, 0.8f, 1);

// It adds no behaviour of its own; the distinct type is what ShowPanel and ResolveUIEntity use to
// pick this panel.
class PShop : public quillon::UIPopUpPanel {};

// The main window: a full-screen background and a button that opens the shop while shown.
class WMain : public quillon::UIWindow {
public:
    // The catalog's builder for WMain fills this in, and OnShowEnd does nothing while it is empty.
    engine::Ref<engine::Button> OpenShop;

protected:
    // The click is bound only once the show has ended, and the subscription goes into the window's
    // own bag, which then decides how long it lives.
    void OnShowEnd() override {
        if (!OpenShop) return;
        // The handler holds a Ref rather than a bare this, so a click that arrives after the
        // window has gone is dropped by the check inside.
        engine::Ref<WMain> self(this);
        ButtonsBindingsDisposables().Add(quillon::ui::SubscribeClick(*OpenShop, [self] {
            if (self) self->RunTask(quillon::UIM::ShowPanel<PShop>());
        }));
    }
};

// Covers the screen, then lets the old window go and the new one come.
class TCrossFade : public quillon::UITransition {
protected:
    // The window arguments are unused because the two commands do the work. The await between them
    // keeps the next window from opening before the given task has completed.
    engine::Task<void> Transition(engine::Ref<quillon::UIWindow>, engine::Ref<quillon::UIWindow>,
                                  TaskFactory taskToAwait) override {
        CloseCurrentWindow.Execute();
        co_await taskToAwait();
        OpenNextWindow.Execute();
    }
};

// Builds the full-screen root that each template starts from. The object is returned so that
// children can be attached, while the component comes back through the pointer, which also lets T
// be deduced. That pointer is written unconditionally and must not be null.
template <typename T>
engine::SceneObject* Root(const std::string& name, engine::SceneObject& parent, T** component) {
    engine::SceneObject* root = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Of(*root).Stretch();
    *component = root->AddComponent<T>();
    return root;
}

// Each builder creates its objects under the given parent and returns the root. The shop's body
// and title are positioned so that the pixel checks hit plain colour, so moving them means moving
// the sampled points too.
quillon::UITemplateCatalog Catalog() {
    quillon::UITemplateCatalog catalog;
    catalog.Register("WMain", [](engine::SceneObject& parent) {
        WMain* window = nullptr;
        engine::SceneObject* root = Root("WMain", parent, &window);
        root->AddComponent<engine::Image>()->SetColor(kBackground);
        // Offsets run from the centre with y up, so on the 720 by 1280 canvas this button is
        // centred at (360, 240) from the bottom left and lies below the shop's body.
        engine::SceneObject* button = engine::CreateUIObject("OpenShop", root, {0, -400}, {300, 120});
        button->AddComponent<engine::Image>()->SetColor(engine::Color::White());
        window->OpenShop = button->AddComponent<engine::Button>();
        return root;
    });
    catalog.Register("PShop", [](engine::SceneObject& parent) {
        PShop* panel = nullptr;
        // This root gets no image, so the window's background stays visible around the body; the
        // second pixel check relies on that.
        engine::SceneObject* root = Root("PShop", parent, &panel);
        // Centred at (360, 740), the body covers x 110 to 610 and y 490 to 990 from the bottom.
        // The title inside it starts at y 880, clear of the sampled centre.
        engine::SceneObject* body = engine::CreateUIObject("Body", root, {0, 100}, {500, 500});
        body->AddComponent<engine::Image>()->SetColor(kShopColour);
        engine::SceneObject* title = engine::CreateUIObject("Title", body, {0, 180}, {400, 80});
        auto* label = title->AddComponent<engine::Label>();
        label->SetText("商店");
        label->SetFontSize(48);
        return root;
    });
    catalog.Register("TCrossFade", [](engine::SceneObject& parent) {
        TCrossFade* transition = nullptr;
        engine::SceneObject* root = Root("TCrossFade", parent, &transition);
        root->AddComponent<engine::Image>()->SetColor(engine::Color::Black());
        return root;
    });
    return catalog;
}

class UIFlow : public testing_support::EngineTest {
protected:
    // The pixel positions in the test assume this 720 by 1280 size.
    UIFlow() : backend(engine::RenderBackend::Create({true, 720, 1280, ""})) {
        renderer = std::make_unique<engine::SceneRenderer>(*backend);
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            backend->BeginFrame(0, 0, 0);
            renderer->Render();
        }
    }
    // The injected click is handled during the frame run here, so callers can check its effects as
    // soon as this returns.
    void Tap(engine::Vector2 at) {
        engine::Input::InjectClick(at);
        Frame();
    }

    // The renderer is built on the backend, so the backend is declared first and destroyed last.
    std::unique_ptr<engine::RenderBackend> backend;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

TEST_F(UIFlow, ASampleConfigurationBootsAndATapOpensThePanel) {
    // Capturing starts before the configuration loads, so errors from loading, booting and tapping
    // all count in the final check.
    engine::LogCapture log;
    auto config = quillon::UIConfig::Load(std::string(RICH_ASSET_DIR) + "/config/ui.json", Catalog());
    ASSERT_TRUE(config);

    engine::SceneObject* canvas = engine::CreateCanvas("Canvas");
    canvas->AddComponent<engine::CanvasGroup>();
    quillon::UIManagerSettings settings;
    settings.UiConfig = config;
    engine::Ref<quillon::UIManager> manager = canvas->AddComponent<quillon::UIManager>(settings);
    ASSERT_TRUE(manager);
    int clicks = 0;
    engine::CompositeDisposable subscriptions;
    subscriptions.Add(manager->UiButtonClicked.Subscribe([&] { ++clicks; }));

    // The boot: the main window behind the raised overlay, then the overlay clears.
    engine.Tasks().Start(quillon::UIM::ShowWindow<WMain>());
    // This starts alongside the window's task without waiting for it, so after one frame the
    // window is already open behind an overlay that is still up.
    engine.Tasks().Start(quillon::UIM::FadeOut(0.5f));
    Frame();
    WMain* window = manager->ResolveUIEntity<WMain>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen.Value());
    const engine::Vector2 button =
        engine::RectTransform::Of(window->OpenShop->GetSceneObject()).WorldRect().Center();

    // Still raised: the overlay takes the tap.
    EXPECT_EQ(engine::RaycastUI(button)->Name(), "FadeImage");
    Tap(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(manager->ShowedPanels().empty());

    // These frames have to outlast the 0.5 s fade, or the next tap would hit the overlay again.
    Frame(40);
    EXPECT_NE(engine::RaycastUI(button)->Name(), "FadeImage");
    // The panel can be resolved while still closed. Keeping the pointer lets the later check prove
    // that the tap opened this same instance rather than a second one.
    auto* shop = manager->ResolveUIEntity<PShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->IsOpen.Value());
    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(shop->IsOpen.Value());
    ASSERT_EQ(manager->ShowedPanels().size(), 1u);
    EXPECT_EQ(manager->ShowedPanels()[0].Get(), shop);

    Frame();
    const std::filesystem::path artifact =
        std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / "ui_flow.png";
    std::filesystem::create_directories(artifact.parent_path());
    EXPECT_TRUE(backend->SavePng(artifact));
    int w = 0, h = 0;
    const std::vector<std::uint8_t> rgba = backend->ReadPixels(w, h);
    // Pixel rows are stored top first, so the height from the bottom is flipped. For (360, 740)
    // the row is 1280 - 1 - 740 = 539 and the byte index is (539 * 720 + 360) * 4 = 1553760.
    auto at = [&](int x, int yFromBottom) {
        const std::size_t i = (std::size_t(h - 1 - yFromBottom) * std::size_t(w) + std::size_t(x)) * 4;
        return engine::Color::FromRGBA8(rgba[i], rgba[i + 1], rgba[i + 2]);
    };
    // The tolerance is about 7 steps of 255, more than rounding to 8 bits can cause. Alpha is not
    // compared.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    };
    EXPECT_TRUE(near(at(360, 640 + 100), kShopColour));  // the shop panel's body
    EXPECT_TRUE(near(at(40, 1240), kBackground));        // the window around it
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace e2e
