// The window stack, accompanying and window-dependent panels, and panels on their own.
#include "UITestFixture.h"

namespace uitest {
namespace {

// Shows and hides windows and panels in sequence, checking the current window, the list of shown
// panels and the canvases along the way. SetUp registers five start-up entities, of which only A
// names an accompanying panel, P, so P follows A as A is covered and uncovered. The entities have
// no animation of their own by default, so a started call finishes without a Step and can be
// asserted on directly. Steps within a test build on each other, because a hide acts on the window
// that is on top at that moment.
class UINavigation : public UITest {
protected:
    void SetUp() override {
        auto config = std::make_shared<quillon::UIConfig>();
        config->UIEntities = {
            Entity(Template<WindowA>("A", [](WindowA& w) { w.SetAccompanyingPanels({typeid(PanelP)}); })),
            Entity(Template<WindowB>("B")), Entity(Template<PanelP>("P")), Entity(Template<PopUp>("Pop")),
            Entity(Template<OnTop>("Top"))};
        MakeManager(config);
        a = manager->ResolveUIEntity<WindowA>();
        b = manager->ResolveUIEntity<WindowB>();
        p = manager->ResolveUIEntity<PanelP>();
        pop = manager->ResolveUIEntity<PopUp>();
    }
    // Gives null when no window is open, otherwise the top of the stack.
    quillon::UIWindow* Current() const { return manager->CurrentWindow().Value().Get(); }
    std::vector<quillon::UIPanel*> Shown() const {
        std::vector<quillon::UIPanel*> out;
        for (const auto& panel : manager->ShowedPanels()) out.push_back(panel.Get());
        return out;
    }
    int Count(const std::string& line) const {
        // Matches by prefix because a journal line goes on with the open and canvas state:
        // "Pop.OnShowBegin" has to match "Pop.OnShowBegin open=...".
        return static_cast<int>(
            std::count_if(j.begin(), j.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; }));
    }

    WindowA* a = nullptr;
    WindowB* b = nullptr;
    PanelP* p = nullptr;
    PopUp* pop = nullptr;
};

TEST_F(UINavigation, StackOfTwoWindowsWithAWindowDependentPanel) {
    engine::LogCapture log;
    EXPECT_TRUE(Start(manager->ShowWindow<WindowA>())->done);
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(a->CanvasOn());
    EXPECT_EQ(Shown(), (std::vector<quillon::UIPanel*>{p}));
    EXPECT_TRUE(p->CanvasOn());

    // B does not list P: A is hidden but stays below B, and P closes.
    EXPECT_TRUE(Start(manager->ShowWindow<WindowB>())->done);
    EXPECT_EQ(Current(), b);
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_TRUE(b->CanvasOn());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(p->CanvasOn());

    // A can't be hidden while B is on top.
    Start(manager->HideWindow(a, true));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Couldn't hide uitest::WindowA window. It is not opened."));
    EXPECT_EQ(Current(), b);

    // Hiding B brings A back, and P with it.
    EXPECT_TRUE(Start(manager->HideWindow(b, true))->done);
    EXPECT_EQ(Current(), a);
    EXPECT_FALSE(b->CanvasOn());
    EXPECT_TRUE(a->CanvasOn());
    EXPECT_EQ(Shown(), (std::vector<quillon::UIPanel*>{p}));
    EXPECT_TRUE(p->CanvasOn());

    // Hiding A leaves no window and closes every window-dependent panel.
    EXPECT_TRUE(Start(manager->HideCurrentWindow(true))->done);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(p->CanvasOn());
    Start(manager->HideCurrentWindow(true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Nothing to hide. There is no open window."));
}

TEST_F(UINavigation, ShowingTheCurrentWindowAgainStacksItTwice) {
    Start(manager->ShowWindow<WindowA>());
    Start(manager->ShowWindow<WindowA>());
    // The stack holds A twice. This hide removes one entry and uncovers the other, so it takes a
    // second hide to empty the stack.
    Start(manager->HideCurrentWindow(false));
    EXPECT_EQ(Current(), a);  // the first hide shows A again
    EXPECT_TRUE(a->CanvasOn());
    Start(manager->HideCurrentWindow(false));
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(UINavigation, AShownPanelIsNeitherShownAgainNorMoved) {
    auto* top = manager->ResolveUIEntity<OnTop>();
    Start(manager->ShowPanel<PopUp>());
    Start(manager->ShowPanel<OnTop>());
    const int index = pop->GetSceneObject().SiblingIndex();
    Start(manager->ShowPanel<PopUp>());
    EXPECT_EQ(Count("Pop.OnShowBegin"), 1);
    EXPECT_EQ(pop->GetSceneObject().SiblingIndex(), index);
    // The list keeps the order of showing. Had the repeated show been carried out, Pop would have
    // been entered again or moved behind Top.
    EXPECT_EQ(Shown(), (std::vector<quillon::UIPanel*>{pop, top}));
    // A hide of a panel that is not shown is ignored as well.
    Start(manager->HidePanel(pop, false));
    Start(manager->HidePanel(pop, false));
    EXPECT_EQ(Count("Pop.OnHideBegin"), 1);
}

TEST_F(UINavigation, ShowingAPanelPutsItLastInItsLayer) {
    auto* layer = pop->GetSceneObject().Parent();
    auto* other = engine::SceneObject::Create("Other");
    // "Other" joins the layer after Pop, which leaves Pop at index 0. Showing Pop must then move
    // it to index 1, the last of two.
    other->SetParent(layer);
    EXPECT_EQ(pop->GetSceneObject().SiblingIndex(), 0);
    Start(manager->ShowPanel<PopUp>());
    EXPECT_EQ(pop->GetSceneObject().SiblingIndex(), 1);
}

TEST_F(UINavigation, HideAllUIWithTwoStackedWindowsLeavesTheLowerOneShown) {
    Start(manager->ShowWindow<WindowA>());
    Start(manager->ShowWindow<WindowB>());
    Start(manager->ShowPanel<PopUp>());
    manager->HideAllUI();
    // Only the top window is taken off: B goes and A comes back. P stays closed even though A
    // lists it, unlike after a plain hide of B.
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(a->CanvasOn());
    EXPECT_FALSE(b->CanvasOn());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(p->CanvasOn());
    EXPECT_FALSE(pop->CanvasOn());
}

TEST_F(UINavigation, HideAllPanelsOfTypeSparesTheExceptionsAndOtherKinds) {
    auto* top = manager->ResolveUIEntity<OnTop>();
    Start(manager->ShowWindow<WindowA>());
    Start(manager->ShowPanel<PopUp>());
    Start(manager->ShowPanel<OnTop>());
    // P is the only shown panel of the window-dependent kind, so it alone closes.
    manager->HideAllPanelsOfType<quillon::IWindowDependentPanel>();
    EXPECT_EQ(Shown(), (std::vector<quillon::UIPanel*>{pop, top}));
    // UIPanel matches both remaining panels, so only the exception list keeps Top open.
    manager->HideAllPanelsOfType<quillon::UIPanel>({top});
    EXPECT_EQ(Shown(), (std::vector<quillon::UIPanel*>{top}));
}

TEST_F(UINavigation, HidingNoWindowLogsAndChangesNothing) {
    engine::LogCapture log;
    Start(manager->ShowWindow<WindowA>());
    // The task for a null window still completes, so a caller awaiting it is not left hanging, and
    // A remains current.
    EXPECT_TRUE(Start(manager->HideWindow(nullptr, true))->done);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "<b>[UIManager]:</b> Couldn't hide a window: no window was given."));
    EXPECT_EQ(Current(), a);
}

TEST_F(UINavigation, AnEntityThatIsNeitherWindowNorPanelIsRefused) {
    engine::LogCapture log;
    // This object is created by hand and not through the configuration, so the error comes from
    // Show() and not from placement in a layer.
    auto* object = engine::SceneObject::Create("Loose");
    auto* bare = object->AddComponent<Bare>();
    Start(bare->Show());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[Loose] uitest::Bare is neither UIWindow nor UIPanel!"));
    EXPECT_FALSE(bare->IsOpen.Value());
}

}  // namespace
}  // namespace uitest
