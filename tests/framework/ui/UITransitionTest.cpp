// Window switches under a transition, and a transition played over the current window.
#include "UITestFixture.h"

namespace uitest {
namespace {

// Gives the panel-set test a window-dependent type that SetUp registers but never shows, so it can
// turn up among the panels to open.
class PanelR : public Recording<quillon::UIWindowDependentPanel> {};
// Derives from a listed type, which does not make it listed.
class PanelQChild : public PanelQ {};

class UITransitions : public UITest {
protected:
    // The config is filled before the manager is built from it, and the pointers are resolved
    // before anything is shown. Each test then starts with A current, its panel P visible and Pop
    // on screen.
    void SetUp() override {
        auto config = std::make_shared<quillon::UIConfig>();
        config->Transitions.Set("Cross", Template<ScriptedTransition>("Cross"));
        config->UIEntities = {
            Entity(Template<WindowA>("A", [](WindowA& w) { w.SetAccompanyingPanels({typeid(PanelP)}); })),
            Entity(Template<WindowB>("B", [](WindowB& w) { w.SetAccompanyingPanels({typeid(PanelQ)}); })),
            Entity(Template<PanelP>("P")),
            Entity(Template<PanelQ>("Q")),
            Entity(Template<PopUp>("Pop")),
            Entity(Template<PanelR>("R")),
            Entity(Template<PanelQChild>("QChild"))};
        MakeManager(config);
        a = manager->ResolveUIEntity<WindowA>();
        b = manager->ResolveUIEntity<WindowB>();
        p = manager->ResolveUIEntity<PanelP>();
        q = manager->ResolveUIEntity<PanelQ>();
        pop = manager->ResolveUIEntity<PopUp>();
        // The cast is unchecked: it holds only while "Cross" is registered above as a
        // ScriptedTransition.
        transition = static_cast<ScriptedTransition*>(manager->FindTransition("Cross"));
        Start(manager->ShowWindow<WindowA>());
        Start(manager->ShowPanel<PopUp>());
    }
    // Tests compare this address with a and b, so it tells which resolved instance is current, not
    // just which type.
    quillon::UIWindow* Current() const { return manager->CurrentWindow().Value().Get(); }

    // Borrowed pointers, filled by SetUp from the manager; nothing here deletes them.
    WindowA* a = nullptr;
    WindowB* b = nullptr;
    PanelP* p = nullptr;
    PanelQ* q = nullptr;
    PopUp* pop = nullptr;
    ScriptedTransition* transition = nullptr;
};

TEST_F(UITransitions, CloseThenOpenSwitchesUnderCover) {
    // Start runs "close" and stops at the first "wait". The first Step runs "task" and "open" and
    // stops at the second "wait"; the second Step ends the transition.
    transition->script = {"close", "wait", "task", "open", "wait"};
    bool taskRan = false;
    auto outcome = Start(manager->ShowWindowWithTransition<WindowB>("Cross", [&]() -> engine::Task<void> {
        taskRan = true;
        co_return;
    }));
    // Covered; the first signal removed A and P at once, without animation.
    EXPECT_TRUE(transition->CanvasOn());
    EXPECT_TRUE(transition->RaycasterOn());
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_FALSE(p->CanvasOn());
    EXPECT_FALSE(b->CanvasOn());
    // Hiding A does not make it stop being current; that changes only at "open".
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(pop->CanvasOn());  // another kind is untouched
    Step();
    EXPECT_TRUE(taskRan);
    EXPECT_EQ(Current(), b);
    EXPECT_TRUE(b->CanvasOn());
    EXPECT_TRUE(q->CanvasOn());
    // B is already current, but the call finishes only when the script does, after the second
    // "wait".
    EXPECT_FALSE(outcome->done);
    Step();
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(transition->CanvasOn());
    EXPECT_FALSE(transition->RaycasterOn());
    // A stays on the stack below B.
    Start(manager->HideCurrentWindow(false));
    EXPECT_EQ(Current(), a);
}

// Shown: P (with A), Q and QChild (window-dependent) and Pop (a pop-up). The next window lists
// Q, R (registered, not shown) and a type without an instance.
TEST_F(UITransitions, PanelSetsSplitTheShownWindowDependentPanelsByTheNextWindowsExactList) {
    Start(manager->ShowPanel<PanelQ>(false));
    Start(manager->ShowPanel<PanelQChild>(false));
    // Replaces the list {Q} from SetUp, and must do so before the switch starts. Q is shown and
    // listed, so it stays; P and QChild are shown but unlisted, so they close; R is listed but not
    // shown, so it opens. PanelDefault has no instance and lands in no set.
    b->SetAccompanyingPanels({typeid(PanelQ), typeid(PanelR), typeid(PanelDefault)});
    // "sets" comes before "close", while the old panels are still up.
    transition->script = {"sets", "close", "task", "open"};
    Start(manager->ShowWindowWithTransition<WindowB>("Cross"));
    // Comparing vectors pins the order too: P before QChild.
    EXPECT_EQ(transition->closing, (std::vector<std::string>{"P", "QChild"}));
    EXPECT_EQ(transition->staying, (std::vector<std::string>{"Q"}));
    EXPECT_EQ(transition->opening, (std::vector<std::string>{"R"}));
}

TEST_F(UITransitions, ATransitionThatNeverOpensLeavesTheOldWindowCurrent) {
    // Without "open" the script still completes, leaving A hidden yet current.
    transition->script = {"close", "wait"};
    auto outcome = Start(manager->ShowWindowWithTransition<WindowB>("Cross"));
    Step(2);
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(a->CanvasOn());
    EXPECT_FALSE(b->CanvasOn());
    EXPECT_EQ(Current(), a);
    // A signal after the end does nothing.
    transition->OpenNextWindow.Execute();
    EXPECT_FALSE(b->CanvasOn());
}

TEST_F(UITransitions, AFailingTransitionStillUncoversTheScreen) {
    // The "wait" puts the failure in a later frame, when the cover is already up.
    transition->script = {"close", "wait", "fail"};
    auto outcome = Start(manager->ShowWindowWithTransition<WindowB>("Cross"));
    Step();
    ASSERT_TRUE(outcome->done);
    EXPECT_TRUE(outcome->error);
    EXPECT_FALSE(transition->CanvasOn());
    EXPECT_FALSE(transition->RaycasterOn());
}

TEST_F(UITransitions, AnUnknownKeyLogsAndSwitchesPlainly) {
    engine::LogCapture log;
    // With no transition to play, the switch completes inside Start, without a Step.
    auto outcome = Start(manager->ShowWindowWithTransition<WindowB>("crossfade"));
    EXPECT_TRUE(outcome->done);
    EXPECT_EQ(log.Count("<b>[UIManager]:</b> Transition with key=\"crossfade\" not found in UIConfig!"), 1);
    EXPECT_EQ(Current(), b);
    log.Clear();
    // No window is requested here, so an unknown key just finishes at once and B stays current.
    EXPECT_TRUE(Start(manager->ShowTransition("nope"))->done);
    EXPECT_EQ(log.Count("Transition with key=\"nope\" not found in UIConfig!"), 1);
    EXPECT_EQ(Current(), b);
}

TEST_F(UITransitions, ShowTransitionCoversWhileTheTaskRunsAndChangesNothing) {
    // The same signals are sent as in a window switch, but there is no next window, so A and P
    // must remain visible.
    transition->script = {"close", "task", "open"};
    // Start reaches the first NextFrame and the first Step the second, so the cover is still up.
    // The second Step ends the task, and the script runs out in that same frame.
    auto outcome = Start(manager->ShowTransition("Cross", []() -> engine::Task<void> {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }));
    Step();
    EXPECT_TRUE(transition->CanvasOn());
    EXPECT_FALSE(outcome->done);
    Step();
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(transition->CanvasOn());
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(a->CanvasOn());
    EXPECT_TRUE(p->CanvasOn());
}

}  // namespace
}  // namespace uitest
