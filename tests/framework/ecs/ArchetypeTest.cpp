// Archetype membership: which entities an archetype holds after each end-of-frame pass, and
// which of its three signals told of each change.
#include <gtest/gtest.h>

#include "EcsFixture.h"

using namespace ecs_test;
using quillon::EntitiesArchetype;
using quillon::Entity;

namespace {

// Changes components and entities, ends frames with Step and compares an archetype's members and
// signals with what is expected. Archetype asks the world for one under a fresh system id, so two
// calls give two archetypes. Some tests call Watch late, so that joins made during setup aren't
// recorded. Component changes are judged at the end of the frame, whereas disabling an entity
// takes it out at once. The subscriptions belong to the derived class and so end before the base
// fixture is torn down.
class ArchetypeTest : public EcsTest {
protected:
    // Subscribes to the three signals of `archetype`, writing "added x", "removed x", "forced x".
    void Watch(EntitiesArchetype& archetype) {
        _subscriptions.Add(archetype.OnEntityAdded.Subscribe(
            [this](Entity* const& e) { j.push_back("added " + e->GetSceneObject().Name()); }));
        _subscriptions.Add(archetype.OnEntityRemoved.Subscribe(
            [this](Entity* const& e) { j.push_back("removed " + e->GetSceneObject().Name()); }));
        _subscriptions.Add(archetype.OnEntityRemovedForced.Subscribe(
            [this](Entity* const& e) { j.push_back("forced " + e->GetSceneObject().Name()); }));
    }
    EntitiesArchetype& Archetype(quillon::ComponentTypes required, quillon::ComponentTypes excluded = {}) {
        return world->GetArchetype(world->NewSystemId(), required, excluded);
    }
    static bool Holds(const EntitiesArchetype& archetype, engine::SceneObject* object) {
        return archetype.SuitableEntities().Contains(EntityOf(object));
    }

    engine::CompositeDisposable _subscriptions;
};

TEST_F(ArchetypeTest, RequiredAndExcludedTypesDecideMembershipAtEachEndOfFrame) {
    auto& archetype = Archetype({typeid(CA), typeid(CB)}, {typeid(CC)});
    Watch(archetype);
    auto* e = MakeEntity<CA>("e");
    Step();
    EXPECT_FALSE(Holds(archetype, e));
    e->AddComponent<CB>();
    EXPECT_FALSE(Holds(archetype, e));  // additions wait for the end of the frame
    Step();
    EXPECT_TRUE(Holds(archetype, e));
    e->AddComponent<CC>();
    EXPECT_TRUE(Holds(archetype, e));  // an ordinary removal waits as well
    Step();
    EXPECT_FALSE(Holds(archetype, e));
    e->GetComponent<CC>()->Disable();
    Step();
    EXPECT_TRUE(Holds(archetype, e));
    e->GetComponent<CB>()->Disable();  // a required component switched off
    Step();
    EXPECT_FALSE(Holds(archetype, e));
    // One line for each of the four passes that changed the membership; none is forced, because
    // the entity itself stayed enabled.
    EXPECT_EQ(j, (Journal{"added e", "removed e", "added e", "removed e"}));
}

TEST_F(ArchetypeTest, AnEntityDisabledLeavesAtOnceThroughTheForcedSignal) {
    auto& archetype = Archetype({typeid(CA)});
    auto& anything = Archetype({});
    auto* e = MakeEntity<CA>("e");
    Step();
    ASSERT_TRUE(Holds(archetype, e));
    ASSERT_TRUE(Holds(anything, e));
    Watch(archetype);
    EntityOf(e)->SetEnabled(false);
    EXPECT_EQ(j, (Journal{"forced e"}));
    EXPECT_FALSE(Holds(archetype, e));
    EXPECT_FALSE(Holds(anything, e));  // the filter without any type lets it go too
    // Membership and the entity's disposable end together, so callers must expect null for an
    // entity that has left.
    EXPECT_EQ(archetype.GetEntityDisposable(EntityOf(e)), nullptr);
    Step();
    EXPECT_FALSE(Holds(archetype, e));  // a disabled entity joins nothing
}

TEST_F(ArchetypeTest, AnEntitySwitchedOffAndOnByItselfRejoinsItsArchetypes) {
    auto& archetype = Archetype({typeid(CA), typeid(CB)});
    auto* e = MakeEntity<CA, CB>("e");
    Step();
    ASSERT_TRUE(Holds(archetype, e));
    EntityOf(e)->SetEnabled(false);
    Step();
    // Only the entity's own flag changes here, so rejoining can't rely on an enable from a
    // component.
    EntityOf(e)->SetEnabled(true);  // its components stayed enabled all along
    Step();
    EXPECT_TRUE(Holds(archetype, e));
    e->SetActive(false);  // the whole object: every component goes off and comes back
    e->SetActive(true);
    Step();
    EXPECT_TRUE(Holds(archetype, e));
}

TEST_F(ArchetypeTest, AComponentSwitchedOffAndOnInOneFrameChangesNothing) {
    auto& archetype = Archetype({typeid(CA)});
    auto* e = MakeEntity<CA>("e");
    Step();
    Watch(archetype);
    e->GetComponent<CA>()->Disable();
    e->GetComponent<CA>()->Enable();
    Step();
    EXPECT_TRUE(Holds(archetype, e));
    // The pass looks at the state at the end of the frame, where the component is enabled as
    // before, so no signal fires.
    EXPECT_TRUE(j.empty());
}

TEST_F(ArchetypeTest, ANewArchetypeIsFilledAtOnceInRegistrationOrder) {
    auto* a = MakeEntity<CA>("a");
    MakeEntity<CB>("b");
    auto* c = MakeEntity<CA>("c");
    Step();
    auto& archetype = Archetype({typeid(CA)});
    // No Step lies between creating the archetype and this check: existing entities are taken in
    // by GetArchetype itself, and the one that doesn't match is passed over.
    ASSERT_EQ(archetype.SuitableEntities().Count(), 2);
    EXPECT_EQ(archetype.SuitableEntities()[0], EntityOf(a));
    EXPECT_EQ(archetype.SuitableEntities()[1], EntityOf(c));
}

TEST_F(ArchetypeTest, ArchetypesAreKeptByKeyNotByContents) {
    const quillon::ComponentTypes required{typeid(CA)};
    const auto key = world->NewSystemId();
    auto& first = world->GetArchetype(key, required, {});
    EXPECT_EQ(&world->GetArchetype(key, required, {}), &first);
    // The types are the same but the id is new, so a second archetype is made; the repeated lookup
    // above made none, which leaves the count at 2.
    EXPECT_NE(&world->GetArchetype(world->NewSystemId(), required, {}), &first);
    EXPECT_EQ(world->ArchetypeCount(), 2u);
}

TEST_F(ArchetypeTest, The257thMemberDoublesTheListAndThePool) {
    auto& archetype = Archetype({typeid(CA)});
    for (int i = 0; i < 257; ++i) MakeEntity<CA>("e" + std::to_string(i));
    Step();
    EXPECT_EQ(archetype.SuitableEntities().Count(), 257);
    EXPECT_EQ(archetype.CurrentCapacity(), 512);
    EXPECT_EQ(archetype.SuitableEntities().Capacity(), 512);
    // Capacity doubled from 256 to 512, and 512 - 257 = 255 entries of the pool are left.
    EXPECT_EQ(archetype.Pool().FreeCount(), 255);
}

TEST_F(ArchetypeTest, MemberSubscriptionsEndWhenTheEntityLeaves) {
    auto& archetype = Archetype({typeid(CA)});
    auto* e = MakeEntity<CA>("e");
    Step();
    int ended = 0;
    // Whatever is added to this disposable lasts as long as the membership: it ends in the pass
    // that drops the entity, not at Disable.
    archetype.GetEntityDisposable(EntityOf(e))->Add(engine::Disposable::Create([&] { ++ended; }));
    e->GetComponent<CA>()->Disable();
    EXPECT_EQ(ended, 0);
    Step();
    EXPECT_EQ(ended, 1);
}

TEST_F(ArchetypeTest, EnabledComponentsOfATypeAreListedAcrossEntities) {
    auto* a = MakeEntity<CA>("a");
    auto* b = MakeEntity<CA>("b");
    auto* c = MakeEntity<CA>("c");
    const auto& all = CA::GetAllComponents();
    ASSERT_EQ(all.Count(), 3);
    // The list changes at once, without a Step, and goes from a, b, c to c, b, so indexes don't
    // stay valid across a Disable.
    a->GetComponent<CA>()->Disable();
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all[0], c->GetComponent<CA>());  // the last one took the freed slot
    EXPECT_EQ(all[1], b->GetComponent<CA>());
}

TEST_F(ArchetypeTest, EnableComponentAddsOnceAndThenReusesIt) {
    auto* e = MakeEntity<CA>("e");
    Entity* entity = EntityOf(e);
    entity->EnableComponent<CB>();
    CB* added = entity->EComponent<CB>();
    ASSERT_NE(added, nullptr);
    added->Disable();
    // The component exists but is off, so this call switches it back on; a second copy would make
    // the count below 2.
    entity->EnableComponent<CB>();
    EXPECT_EQ(e->GetComponents<CB>().size(), 1u);
    EXPECT_TRUE(added->Enabled());
    EXPECT_EQ(CB::GetFromEntity(*entity), added);
    entity->DisableComponent<CC>();  // absent: nothing
    EXPECT_EQ(entity->EComponent<CC>(), nullptr);
    EXPECT_EQ(e->GetComponents<Entity>().size(), 1u);
}

TEST_F(ArchetypeTest, AComponentAddedToAnInactiveObjectIsRecordedOnceItWakes) {
    auto* e = MakeEntity<CA>("e");
    e->SetActive(false);
    CB* added = EntityOf(e)->AddEComponent<CB>();
    // The lookup works before the object wakes, while the bit for the type is checked only after.
    EXPECT_EQ(EntityOf(e)->EComponent<CB>(), added);
    e->SetActive(true);
    EXPECT_EQ(EntityOf(e)->EComponent<CB>(), added);
    EXPECT_TRUE(EntityOf(e)->ComponentsBitSet().IsSet(CB::ID()));
}

}  // namespace
