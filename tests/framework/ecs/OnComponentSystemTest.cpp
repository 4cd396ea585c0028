// The old component system: it keeps the T component of each registered entity, also when that
// component is destroyed before the entity leaves.
#include <gtest/gtest.h>

#include "EcsFixture.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include "framework/ecs/OnComponentSystem.h"

using namespace ecs_test;

namespace {

class CSA : public quillon::OnComponentSystem<CA> {
public:
    int unregisteredGone = 0;

protected:
    void OnComponentUnregistered(CA* component) override {
        if (!component) ++unregisteredGone;
    }
};

class OnComponentSystemTest : public EcsTest {};

TEST_F(OnComponentSystemTest, KeepsTheComponentsOfItsEntitiesAndDropsDestroyedOnes) {
    auto* system = AddSystem<CSA>("cs");
    auto* a = MakeEntity<CA>("a");
    auto* b = MakeEntity<CA, CB>("b");
    Step();
    ASSERT_EQ(system->AffectedComponents().Count(), 2);
    engine::SceneObject::Destroy(b->GetComponent<CA>());
    Step(2);
    ASSERT_EQ(system->AffectedComponents().Count(), 1);
    EXPECT_EQ(system->AffectedComponents()[0], a->GetComponent<CA>());
    EXPECT_EQ(system->unregisteredGone, 1);
    system->SetEnabled(false);
    EXPECT_EQ(system->AffectedComponents().Count(), 0);
}

}  // namespace
#pragma GCC diagnostic pop
