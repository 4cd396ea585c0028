// Creation order, placement by kind, duplicates, the missing configuration and registration.
#include "UITestFixture.h"

namespace uitest {
namespace {

using quillon::UIManager;

// Builds managers from small configurations and checks what gets made, in which frame, and where
// it lands. A test usually fills a UIConfig with templates, passes it to MakeManager and reads the
// result from the "built" journal lines, the scene hierarchy, the lookups and the captured log.
// Start-up entities exist as soon as MakeManager returns, whereas lazy ones arrive one per frame,
// so the number of Step calls before an assertion is part of what is tested.
class UIManagerCreation : public UITest {};

TEST_F(UIManagerCreation, TransitionsAndStartUpEntitiesInTheCreationHookThenOneLazyEntityPerFrame) {
    auto config = std::make_shared<quillon::UIConfig>();
    config->Transitions.Set("T1", Template<ScriptedTransition>("T1"));
    config->Transitions.Set("T2", Template<ScriptedTransition>("T2"));
    // The list order is A, C, B, D, but the expected build order is A, B, C, D: the start-up flag
    // decides first and list position only orders entities within each group.
    config->UIEntities = {Entity(Template<WindowA>("A"), true), Entity(Template<PanelP>("C"), false),
                          Entity(Template<WindowB>("B"), true), Entity(Template<PanelQ>("D"), false)};
    MakeManager(config);

    EXPECT_EQ(Lines("built"), (std::vector<std::string>{"built T1 frame=0", "built T2 frame=0",
                                                        "built A frame=0", "built B frame=0"}));
    // Both start-up entities are registered once the manager's enable hook has run.
    EXPECT_NE(manager->ResolveUIEntity<WindowA>(), nullptr);
    EXPECT_NE(manager->ResolveUIEntity<WindowB>(), nullptr);
    EXPECT_EQ(manager->ResolveUIEntity<PanelP>(), nullptr);
    EXPECT_NE(manager->FindTransition("T1"), nullptr);
    EXPECT_NE(manager->FindTransition("T2"), nullptr);

    Step();
    // C is the first lazy entity in the list, so it takes frame 1 and D has to wait for frame 2.
    EXPECT_EQ(Lines("built").back(), "built C frame=1");
    EXPECT_NE(manager->ResolveUIEntity<PanelP>(), nullptr);
    EXPECT_EQ(manager->ResolveUIEntity<PanelQ>(), nullptr);
    Step();
    EXPECT_EQ(Lines("built").back(), "built D frame=2");
    EXPECT_NE(manager->ResolveUIEntity<PanelQ>(), nullptr);
    // Three idle frames follow. Two transitions and four entities make six "built" lines, so a
    // seventh would mean that something was made twice.
    Step(3);
    EXPECT_EQ(Lines("built").size(), 6u);
}

TEST_F(UIManagerCreation, WithoutStartUpEntitiesTheFirstLazyEntityIsMadeInTheCreationHook) {
    auto config = std::make_shared<quillon::UIConfig>();
    config->UIEntities = {Entity(Template<WindowA>("A"), false), Entity(Template<WindowB>("B"), false)};
    MakeManager(config);
    // With no start-up work, frame 0 is not left empty: A is made in it and B follows in frame 1,
    // one frame earlier than if the lazy entities had waited for the first Step.
    EXPECT_EQ(Lines("built"), (std::vector<std::string>{"built A frame=0"}));
    Step();
    EXPECT_EQ(Lines("built").back(), "built B frame=1");
}

TEST_F(UIManagerCreation, EntitiesLandInTheLayerOfTheirKindAndStartHidden) {
    engine::LogCapture log;
    auto config = std::make_shared<quillon::UIConfig>();
    config->Transitions.Set("T", Template<ScriptedTransition>("T"));
    // Entity() defaults to loading at start-up, so the lookups below need no Step.
    config->UIEntities = {Entity(Template<WindowA>("A")), Entity(Template<PanelP>("WD")),
                          Entity(Template<PopUp>("Pop")), Entity(Template<PanelDefault>("Def")),
                          Entity(Template<OnTop>("Top")), Entity(Template<Bare>("BareTemplate"))};
    MakeManager(config);

    EXPECT_EQ(LayerOf(*manager->ResolveUIEntity<WindowA>()), "Windows");
    EXPECT_EQ(LayerOf(*manager->ResolveUIEntity<PanelP>()), "DefaultPanels");
    EXPECT_EQ(LayerOf(*manager->ResolveUIEntity<PopUp>()), "PopUpPanels");
    EXPECT_EQ(LayerOf(*manager->ResolveUIEntity<PanelDefault>()), "DefaultPanels");
    EXPECT_EQ(LayerOf(*manager->ResolveUIEntity<OnTop>()), "OnTopPanels");
    EXPECT_EQ(LayerOf(*manager->FindTransition("T")), "Transitions");

    // Neither a window nor a panel: the placement error, left in "DefaultParent", still registered.
    Bare* bare = manager->ResolveUIEntity<Bare>();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(LayerOf(*bare), "DefaultParent");
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Couldnt find hierarchy object for entity of type uitest::Bare. EntityName: BareTemplate"));

    auto* window = manager->ResolveUIEntity<WindowA>();
    EXPECT_FALSE(window->CanvasOn());
    EXPECT_FALSE(window->RaycasterOn());
    EXPECT_FALSE(manager->FindTransition("T")->GetSceneObject().GetComponent<engine::Canvas>()->Enabled());

    // The layers in drawing order, the overlay last.
    std::vector<std::string> layers;
    for (const auto& child : manager->GetSceneObject().Children()) layers.push_back(child->Name());
    EXPECT_EQ(layers,
              (std::vector<std::string>{"DefaultParent", "UnderWindowPanels", "Windows", "DefaultPanels",
                                        "PopUpPanels", "OnTopPanels", "Transitions", "FadeImage"}));
}

// An override list takes the place of the default layers; a transition goes to the first layer
// keyed by its own class or a base of it, before the appended "Transitions".
TEST_F(UIManagerCreation, AnOverrideListReplacesTheDefaultLayers) {
    // Each layer pairs a scene object with the class that keys it. Pop lands in "Low" because
    // UIPanel is a base of its class, and the transition lands in "Covers" because the key is its
    // own class. The objects are created without a parent and end up as children of the manager's
    // object.
    struct Override : quillon::UIHierarchyContainer {
        std::vector<Layer> GetHierarchyStructureOverride() override {
            return {{engine::SceneObject::Create("Low"), typeid(quillon::UIPanel)},
                    {engine::SceneObject::Create("Covers"), typeid(ScriptedTransition)}};
        }
    };
    auto config = std::make_shared<quillon::UIConfig>();
    config->Transitions.Set("T", Template<ScriptedTransition>("T"));
    config->UIEntities = {Entity(Template<PopUp>("Pop"))};
    quillon::UIManagerSettings settings;
    settings.UiHierarchyOverrideContainer = std::make_shared<Override>();
    MakeManager(config, settings);

    std::vector<std::string> layers;
    for (const auto& child : manager->GetSceneObject().Children()) layers.push_back(child->Name());
    // "DefaultParent", "Transitions" and "FadeImage" are present although the override does not
    // list them, so an override replaces only the layers between the first and the last two.
    EXPECT_EQ(layers,
              (std::vector<std::string>{"DefaultParent", "Low", "Covers", "Transitions", "FadeImage"}));
    EXPECT_EQ(LayerOf(*manager->ResolveUIEntity<PopUp>()), "Low");
    EXPECT_EQ(LayerOf(*manager->FindTransition("T")), "Covers");
}

TEST_F(UIManagerCreation, LookupsAreByExactType) {
    auto config = std::make_shared<quillon::UIConfig>();
    config->UIEntities = {Entity(Template<PanelP>("P"))};
    MakeManager(config);
    EXPECT_NE(manager->ResolveUIEntity<PanelP>(), nullptr);
    // PanelP derives from both of the classes asked for here, yet neither finds it: the lookup
    // does not search by base class.
    EXPECT_EQ(manager->ResolveUIEntity(typeid(quillon::UIPanel)), nullptr);
    EXPECT_EQ(manager->ResolveUIEntity(typeid(quillon::UIWindowDependentPanel)), nullptr);
}

TEST_F(UIManagerCreation, ASecondEntityOfAClassIsDestroyedAndTheFirstStays) {
    engine::LogCapture log;
    auto config = std::make_shared<quillon::UIConfig>();
    config->UIEntities = {Entity(Template<WindowA>("First")), Entity(Template<WindowA>("Second"))};
    MakeManager(config);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "<b>[UIManager]:</b> Couldn't register ui entity uitest::WindowA -> "
                             "Another instance of this entity is already registered."));
    // A frame passes before the children are counted, so that the duplicate's destruction has
    // finished and only "First" is left in the layer.
    Step();
    WindowA* registered = manager->ResolveUIEntity<WindowA>();
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->GetSceneObject().Name(), "First");
    EXPECT_EQ(manager->GetSceneObject().FindChild("Windows")->ChildCount(), 1u);
}

TEST_F(UIManagerCreation, WithoutAConfigurationItRemovesItselfAndBuildsNothing) {
    engine::LogCapture log;
    MakeManager(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "<b>[UIManager]:</b> UIConfig should be stated!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "<b>[UIManager]:</b> Self destructed."));
    // The manager object can still be read here, but it has no layers and is no longer resolvable
    // through Managers. The reference becomes empty only after the next Step.
    EXPECT_EQ(manager->GetSceneObject().ChildCount(), 0u);
    EXPECT_EQ(quillon::Managers::Resolve<UIManager>(), nullptr);
    Step();
    EXPECT_FALSE(manager);
}

// The registration subscription lives as long as the manager: an entity created while the
// manager is disabled registers, and so does one created after it is enabled again.
TEST_F(UIManagerCreation, EntitiesAnnouncedWhileDisabledOrAfterReEnableStillRegister) {
    // A takes the creation hook, which leaves P for frame 1 and Q for frame 2. That timing puts P
    // inside the disabled period and Q after it.
    auto config = std::make_shared<quillon::UIConfig>();
    config->UIEntities = {Entity(Template<WindowA>("A"), true), Entity(Template<PanelP>("P"), false),
                          Entity(Template<PanelQ>("Q"), false)};
    MakeManager(config);
    // Disabling takes the manager out of Managers, but lookups made directly on it keep working,
    // as the check on P shows.
    manager->SetEnabled(false);
    EXPECT_EQ(quillon::Managers::Resolve<UIManager>(), nullptr);
    Step();  // P is created while the manager is disabled
    EXPECT_NE(manager->ResolveUIEntity<PanelP>(), nullptr);
    manager->SetEnabled(true);
    EXPECT_EQ(quillon::Managers::Resolve<UIManager>(), manager.Get());
    Step();  // Q after the re-enable
    EXPECT_NE(manager->ResolveUIEntity<PanelQ>(), nullptr);
}

TEST_F(UIManagerCreation, TraceLinesOnlyWhenEnabled) {
    for (bool enabled : {false, true}) {
        // The capture is local to the pass, so lines logged in one pass cannot satisfy the
        // expectations of the other.
        engine::LogCapture log;
        auto config = std::make_shared<quillon::UIConfig>();
        config->UIEntities = {Entity(Template<WindowA>("A"))};
        quillon::UIManagerSettings settings;
        settings.LogEnabled = enabled;
        MakeManager(config, settings);
        // Comparing with the flag checks both directions: the line must be absent in the first
        // pass and present in the second.
        EXPECT_EQ(log.Contains("A => instantiated at "), enabled);
        EXPECT_EQ(log.Contains("A => registered at "), enabled);
        EXPECT_EQ(log.Contains("-> frame = 0"), enabled);
        // The manager is removed at once, because it would otherwise still exist when the second
        // pass creates its own.
        engine::SceneObject::DestroyImmediate(&manager->GetSceneObject());
    }
}

}  // namespace
}  // namespace uitest
