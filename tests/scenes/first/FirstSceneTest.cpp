// The first scene's start: its title, and the systems' start-up hook run once per run.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "framework/ecs/EcsWorld.h"
#include "scenes/first/FirstScene.h"
#include "support/EngineFixture.h"

namespace {

class SAuto : public quillon::BaseSystem {
    QUILLON_SYSTEM(SAuto, quillon::BaseSystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.RegisterAutomatically(); }
};
class SByHand : public quillon::BaseSystem {};

class FirstSceneTest : public testing_support::EngineTest {};

TEST_F(FirstSceneTest, LoadingTheFirstSceneAddsTheAutomaticSystemsOncePerRun) {
    engine::LogCapture log;
    scenes::RegisterScenes(engine.Scenes(),
                           {quillon::SystemClassOf<SAuto>(), quillon::SystemClassOf<SByHand>()});
    Step();
    auto* title = engine.Scenes().FindFirstActiveOfType<engine::Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "我要当首富");
    quillon::EcsWorld* world = quillon::EcsWorld::Available();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetSceneObject().GetComponents<SAuto>().size(), 1u);
    EXPECT_TRUE(world->CheckIfSystemCataloged(typeid(SAuto)));
    EXPECT_FALSE(world->CheckIfSystemCataloged(typeid(SByHand)));
    Step();
    ASSERT_EQ(world->ActiveSystems().size(), 1u);  // its enable sequence has run
    EXPECT_EQ(world->ActiveSystems()[0], world->GetSceneObject().GetComponent<SAuto>());

    // Loading the scene again keeps the one system and logs nothing about it.
    engine.Scenes().LoadScene("Loading");
    Step();
    EXPECT_EQ(world->GetSceneObject().GetComponents<SAuto>().size(), 1u);
    EXPECT_FALSE(log.Contains("is already registered"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
