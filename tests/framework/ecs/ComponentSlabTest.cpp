// Components of one type come from their own slab: they lie side by side, a destroyed one's slot
// is reused without its handles coming back to life, and a subclass of another size still works.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EcsFixture.h"
#include "framework/ecs/detail/ComponentSlab.h"

using namespace ecs_test;

namespace {

struct CCounter : quillon::EntityComponent<CCounter> {
    int value = 7;
};
// A subclass with more state than its slab's slots hold.
struct CWideCounter : CCounter {
    std::string label = std::string(64, 'w');
    double extra[8] = {};
};

// Used by one test only, so its slab starts empty.
struct CUntouched : quillon::EntityComponent<CUntouched> {
    float x = 0;
};

class ComponentSlabTest : public EcsTest {};

TEST_F(ComponentSlabTest, ReusedSlotsStartFreshAndOldHandlesStayDead) {
    std::vector<engine::SceneObject*> objects;
    std::vector<engine::Ref<CCounter>> oldRefs;
    for (int i = 0; i < 100; ++i) {
        objects.push_back(MakeEntity<CCounter>("c" + std::to_string(i)));
        auto* counter = objects.back()->GetComponent<CCounter>();
        counter->value = i;
        oldRefs.emplace_back(counter);
    }
    auto* wide = engine::SceneObject::Create("wide");
    wide->AddComponent<CWideCounter>()->value = -1;
    Step();
    for (int i = 0; i < 100; i += 2) engine::SceneObject::Destroy(objects[static_cast<std::size_t>(i)]);
    Step();
    std::vector<CCounter*> fresh;
    for (int i = 0; i < 60; ++i)
        fresh.push_back(MakeEntity<CCounter>("n" + std::to_string(i))->GetComponent<CCounter>());
    Step();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(static_cast<bool>(oldRefs[static_cast<std::size_t>(i)]), i % 2 == 1) << i;
    for (auto* counter : fresh) EXPECT_EQ(counter->value, 7);
    for (int i = 1; i < 100; i += 2) EXPECT_EQ(oldRefs[static_cast<std::size_t>(i)]->value, i);
    EXPECT_EQ(CCounter::GetAllComponents().Count(), 50 + 60 + 1);
    EXPECT_EQ(wide->GetComponent<CWideCounter>()->label, std::string(64, 'w'));
    engine::SceneObject::Destroy(wide);
    Step();
}

#ifndef QUILLON_COMPONENTS_ON_PLAIN_HEAP
TEST_F(ComponentSlabTest, ComponentsOfATypeLieOneSlotApartWhateverIsMadeBetweenThem) {
    std::vector<std::uintptr_t> addresses;
    for (int i = 0; i < 64; ++i) {
        auto* object = MakeEntity<CA, CUntouched, CB>("e" + std::to_string(i));
        addresses.push_back(reinterpret_cast<std::uintptr_t>(object->GetComponent<CUntouched>()));
    }
    int adjacent = 0;
    for (std::size_t i = 1; i < addresses.size(); ++i)
        if (addresses[i] - addresses[i - 1] == sizeof(CUntouched)) ++adjacent;
    EXPECT_EQ(adjacent, 63);  // one block of 64, handed out in order
}
#endif

}  // namespace
