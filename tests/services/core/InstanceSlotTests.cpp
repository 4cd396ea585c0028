/*
 * Checks the per-engine slot that holds one instance of a type. A plain object is created and
 * owned by the slot and dies with the engine, while a behaviour belongs to its scene object and
 * the slot merely refers to it. An engine must exist before a slot can be filled, so each test
 * creates its own.
 */
#include "services/core/InstanceSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

using orvik::InstanceSlot;

// The static count shows from outside when the slot creates and destroys its object.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};

class Held : public engine::Behaviour {};

std::unique_ptr<engine::Engine> NewEngine() {
    return std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
}

TEST(InstanceSlotTest, APlainObjectIsMadeOncePerEngineAndEndsWithIt) {
    EXPECT_EQ(InstanceSlot<Counted>::FindOrMake(), nullptr);  // no engine, no slot
    EXPECT_EQ(Counted::alive, 0);
    {
        // The inner scope ends this engine, and the count must be back at zero straight after it.
        auto first = NewEngine();
        EXPECT_EQ(InstanceSlot<Counted>::Find(), nullptr);
        Counted* made = InstanceSlot<Counted>::FindOrMake();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(InstanceSlot<Counted>::FindOrMake(), made);
        EXPECT_EQ(InstanceSlot<Counted>::Find(), made);
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
    auto second = NewEngine();
    EXPECT_EQ(InstanceSlot<Counted>::Find(), nullptr);  // a new engine starts without one
}

// The factory runs only when the slot reads empty: once at first, not on the repeated request, and
// again after the scene object is destroyed.
TEST(InstanceSlotTest, ABehaviourIsOnlyPointedAtAndReadsEmptyOnceDestroyed) {
    engine::Log::SetStderr(false);
    auto game = NewEngine();
    int made = 0;
    auto make = [&]() -> Held* {
        ++made;
        return engine::SceneObject::Create("Held")->AddComponent<Held>();
    };
    Held* first = InstanceSlot<Held>::FindOrMake(make);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(InstanceSlot<Held>::FindOrMake(make), first);
    EXPECT_EQ(made, 1);

    engine::SceneObject::DestroyImmediate(&first->GetSceneObject());
    EXPECT_EQ(InstanceSlot<Held>::Find(), nullptr);
    Held* second = InstanceSlot<Held>::FindOrMake(make);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(InstanceSlot<Held>::Find(), second);

    // A behaviour that puts itself in the slot while it is made is the one kept.
    engine::SceneObject::DestroyImmediate(&second->GetSceneObject());
    Held* self = nullptr;
    // The factory returns null here, so the result can only come from the Hold call made inside
    // it.
    Held* kept = InstanceSlot<Held>::FindOrMake([&]() -> Held* {
        self = engine::SceneObject::Create("Self")->AddComponent<Held>();
        InstanceSlot<Held>::Hold(self);
        return nullptr;
    });
    EXPECT_EQ(kept, self);
    engine::Log::SetStderr(true);
}

}  // namespace
