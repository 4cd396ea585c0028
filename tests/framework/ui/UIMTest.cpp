// The static facade before and after the UI manager registers.
#include "UITestFixture.h"
#include "framework/ui/UIM.h"

namespace uitest {
namespace {

using quillon::UIM;

// Drives the static UIM calls on both sides of the manager's registration. Where no manager exists
// yet, immediate calls log and return while show tasks stay pending until MakeManager() runs. The
// remaining tests build the manager first, from a Config() whose window A and panel Pop load at
// start-up, and then compare the effect of a UIM call with state read from the manager itself.
class UIMFacade : public UITest {
protected:
    std::shared_ptr<quillon::UIConfig> Config() {
        auto config = std::make_shared<quillon::UIConfig>();
        config->UIEntities = {Entity(Template<WindowA>("A")), Entity(Template<PopUp>("Pop"))};
        return config;
    }
};

TEST_F(UIMFacade, ImmediateMembersBeforeTheManagerLogOneLineEach) {
    engine::LogCapture log;
    UIM::HideAllUI();
    UIM::SetFadeColor(engine::Color::Red());
    UIM::SetAllUiInteractable(false);
    EXPECT_EQ(UIM::ResolveUIEntity<WindowA>(), nullptr);
    // Three void calls and the resolve give one line each; the total below rules out a second
    // message from any of them.
    EXPECT_EQ(log.Count("[MUI]: Action failed. UI Manager is not initialized yet."), 4);
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(UIMFacade, WaitingMembersGoOnOnceTheManagerRegisters) {
    engine::LogCapture log;
    auto shown = Start(UIM::ShowPanel<PopUp>());
    auto window = Start(UIM::ShowWindow<WindowA>());
    // No Step follows MakeManager, so both pending shows must finish inside that call.
    EXPECT_FALSE(shown->done);
    MakeManager(Config());
    EXPECT_TRUE(shown->done);
    EXPECT_TRUE(window->done);
    EXPECT_TRUE(manager->ResolveUIEntity<PopUp>()->CanvasOn());
    EXPECT_EQ(manager->CurrentWindow().Value().Get(), manager->ResolveUIEntity<WindowA>());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[MUI]"));
}

// The facade's wait is answered before the entity's own: the show must still reach the
// manager's signals.
TEST_F(UIMFacade, AShowWokenBeforeTheEntitysOwnWaitRaisesTheShowSignals) {
    auto shown = Start(UIM::ShowPanel<PopUp>());
    std::vector<std::string> signals;
    engine::CompositeDisposable subscriptions;
    // The handlers are attached before the creation hook releases the waiting show. Subscribing
    // after MakeManager returned would miss both signals.
    MakeManager(Config(), {}, [&](quillon::UIManager& m) {
        auto note = [&signals](const char* what) {
            return [&signals, what](const engine::Ref<quillon::UIEntity>& entity) {
                signals.push_back(std::string(what) + " " + entity->GetSceneObject().Name());
            };
        };
        subscriptions.Add(m.UiEntityShowBegin.Subscribe(note("ShowBegin")));
        subscriptions.Add(m.UiEntityShowEnd.Subscribe(note("ShowEnd")));
    });
    ASSERT_TRUE(shown->done);
    EXPECT_TRUE(manager->ResolveUIEntity<PopUp>()->IsOpen.Value());
    EXPECT_EQ(signals, (std::vector<std::string>{"ShowBegin Pop", "ShowEnd Pop"}));
}

TEST_F(UIMFacade, TheInteractableSwitchReachesTheRootGroupBothWays) {
    MakeManager(Config());
    for (bool interactable : {false, true, false}) {
        UIM::SetAllUiInteractable(interactable);
        EXPECT_EQ(manager->MainCG()->Interactable(), interactable);
    }
}

TEST_F(UIMFacade, HidingAnUnregisteredClassNamesIt) {
    engine::LogCapture log;
    MakeManager(Config());
    // PanelP is not in Config(). Hiding such a panel completes silently, while the window hide
    // below completes with a warning.
    EXPECT_TRUE(Start(UIM::HidePanel<PanelP>())->done);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Start(UIM::HideWindow<WindowB>())->done);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Couldn't hide uitest::WindowB window. It is not opened."));
}

TEST_F(UIMFacade, FadeThroughTheFacade) {
    MakeManager(Config());
    auto fade = Start(UIM::FadeOut(0.5f));
    // 40 steps of 0.02 s make 0.8 s, well past the 0.5 s fade.
    Step(40, 0.02);
    EXPECT_TRUE(fade->done);
    EXPECT_EQ(manager->GetSceneObject().FindChild("FadeImage")->GetComponent<engine::CanvasGroup>()->Alpha(),
              0.0f);
}

}  // namespace
}  // namespace uitest
