// The static facade before and after the UI manager registers.
#include "UITestFixture.h"
#include "framework/ui/UIM.h"

namespace uitest {
namespace {

using quillon::UIM;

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
    EXPECT_EQ(log.Count("[MUI]: Action failed. UI Manager is not initialized yet."), 4);
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(UIMFacade, WaitingMembersGoOnOnceTheManagerRegisters) {
    engine::LogCapture log;
    auto shown = Start(UIM::ShowPanel<PopUp>());
    auto window = Start(UIM::ShowWindow<WindowA>());
    EXPECT_FALSE(shown->done);
    MakeManager(Config());
    EXPECT_TRUE(shown->done);
    EXPECT_TRUE(window->done);
    EXPECT_TRUE(manager->ResolveUIEntity<PopUp>()->CanvasOn());
    EXPECT_EQ(manager->CurrentWindow().Value().Get(), manager->ResolveUIEntity<WindowA>());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[MUI]"));
}

TEST_F(UIMFacade, HidingAnUnregisteredClassNamesIt) {
    engine::LogCapture log;
    MakeManager(Config());
    EXPECT_TRUE(Start(UIM::HidePanel<PanelP>())->done);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Start(UIM::HideWindow<WindowB>())->done);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Couldn't hide uitest::WindowB window. It is not opened."));
}

TEST_F(UIMFacade, FadeThroughTheFacade) {
    MakeManager(Config());
    auto fade = Start(UIM::FadeOut(0.5f));
    Step(40, 0.02);
    EXPECT_TRUE(fade->done);
    EXPECT_EQ(manager->GetSceneObject().FindChild("FadeImage")->GetComponent<engine::CanvasGroup>()->Alpha(),
              0.0f);
}

}  // namespace
}  // namespace uitest
