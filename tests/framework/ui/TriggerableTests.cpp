// Entries a Triggerable adds to, replaces in and removes from its object's event trigger.
#include "framework/ui/Triggerable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "support/EngineFixture.h"

namespace {

using engine::EventTriggerType;
using engine::PointerEventData;

// Puts an EventTrigger and a Triggerable on one object. Tests add entries through the Triggerable,
// or straight on the trigger to stand for other code, and then raise events on the trigger to see
// which entries run.
class TriggerableTest : public testing_support::EngineTest {
protected:
    TriggerableTest() {
        object = engine::SceneObject::Create("clickable");
        trigger = object->AddComponent<engine::EventTrigger>();
        triggerable = object->AddComponent<quillon::Triggerable>();
    }
    // Calls the trigger's handler directly, without input or hit testing, so entries have run by
    // the time this returns. The pointer id lets a test see that the data reached them.
    void Click(int pointerId = 0) {
        PointerEventData data;
        data.pointerId = pointerId;
        trigger->OnPointerClick(data);
    }

    engine::SceneObject* object;
    engine::EventTrigger* trigger;
    quillon::Triggerable* triggerable;
};

TEST_F(TriggerableTest, EntriesAccumulateAndPassThePointerData) {
    std::vector<int> seen;
    triggerable->SetTrigger(EventTriggerType::PointerClick,
                            [&](PointerEventData& d) { seen.push_back(d.pointerId); });
    triggerable->SetTrigger(EventTriggerType::PointerClick,
                            [&](PointerEventData& d) { seen.push_back(100 + d.pointerId); });
    auto command = std::make_shared<engine::ReactiveCommand<PointerEventData>>();
    auto sub = command->Subscribe([&](const PointerEventData& d) { seen.push_back(200 + d.pointerId); });
    // A command is run like a callback and hands the same pointer data to its subscribers. With id
    // 7 the three entries record 7, 107 and 207, in the order they were added.
    triggerable->SetTrigger(EventTriggerType::PointerClick, command);
    Click(7);
    EXPECT_EQ(seen, (std::vector<int>{7, 107, 207}));

    // An empty callback and a null command are ignored: no entry is added that would fail when the
    // event comes.
    triggerable->SetTrigger(EventTriggerType::PointerDown, quillon::Triggerable::Callback{});
    triggerable->SetTrigger(EventTriggerType::PointerDown, quillon::Triggerable::Command{});
    EXPECT_EQ(trigger->ListenerCount(EventTriggerType::PointerDown), 0u);
}

TEST_F(TriggerableTest, RemoveAndResetTakeEveryEntryWhoeverAddedIt) {
    int clicks = 0, downs = 0;
    triggerable->SetTrigger(EventTriggerType::PointerClick, [&](PointerEventData&) { ++clicks; });
    // Added behind the Triggerable's back. Removal goes by event type, not by who added the entry,
    // so this one disappears as well.
    trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { ++clicks; });
    triggerable->SetTrigger(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });

    triggerable->RemoveTrigger(EventTriggerType::PointerClick);
    Click();
    EXPECT_EQ(clicks, 0);
    // Removing one type leaves the entries of other types alone.
    EXPECT_EQ(trigger->ListenerCount(EventTriggerType::PointerDown), 1u);

    triggerable->SetTrigger(EventTriggerType::PointerClick, [&](PointerEventData&) { ++clicks; });
    triggerable->ReplaceTrigger(EventTriggerType::PointerClick, [&](PointerEventData&) { clicks += 10; });
    Click();
    // Had the earlier entry survived the replacement, the total would be 11.
    EXPECT_EQ(clicks, 10);

    // The Triggerable never set anything for Drag, yet the reset must clear this type too.
    trigger->AddListener(EventTriggerType::Drag, [](PointerEventData&) {});
    triggerable->ResetTriggers();
    for (auto type : {EventTriggerType::PointerClick, EventTriggerType::PointerDown, EventTriggerType::Drag})
        EXPECT_EQ(trigger->ListenerCount(type), 0u);
}

TEST_F(TriggerableTest, ReplacingFromInsideTheEventRunsTheNewEntryFromTheNextEventOn) {
    std::vector<int> seen;
    triggerable->SetTrigger(EventTriggerType::PointerClick, [&](PointerEventData&) {
        seen.push_back(1);
        // Changes the entries while the trigger is running them. The first click records 1 and
        // stops there: the entry that records 3 is already removed, and the new one waits. The
        // second click records 2.
        triggerable->ReplaceTrigger(EventTriggerType::PointerClick,
                                    [&](PointerEventData&) { seen.push_back(2); });
    });
    triggerable->SetTrigger(EventTriggerType::PointerClick, [&](PointerEventData&) { seen.push_back(3); });
    Click();
    Click();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(TriggerableTest, DestructionClearsTheTrigger) {
    trigger->AddListener(EventTriggerType::PointerUp, [](PointerEventData&) {});
    triggerable->SetTrigger(EventTriggerType::PointerClick, [](PointerEventData&) {});
    engine::SceneObject::Destroy(triggerable);
    // The destruction, and with it the clearing, happens during this step. The trigger itself
    // stays alive, so its counts can still be read.
    Step();
    EXPECT_EQ(trigger->ListenerCount(EventTriggerType::PointerClick), 0u);
    EXPECT_EQ(trigger->ListenerCount(EventTriggerType::PointerUp), 0u);

    // Both go at once: whichever goes first, nothing destroyed is touched (checked under ASan).
    auto* other = engine::SceneObject::Create("other");
    other->AddComponent<engine::EventTrigger>();
    other->AddComponent<quillon::Triggerable>()->SetTrigger(EventTriggerType::PointerClick,
                                                            [](PointerEventData&) {});
    engine::SceneObject::DestroyImmediate(other);
}

TEST_F(TriggerableTest, TheTriggerIsFetchedAgainOnceTheHeldOneIsGone) {
    triggerable->SetTrigger(EventTriggerType::PointerClick, [](PointerEventData&) {});
    engine::SceneObject::Destroy(trigger);
    // After this step the trigger held by the Triggerable is gone, and the object has no other to
    // fetch. The next call must log an error instead of using the dead one.
    Step();
    engine::LogCapture log;
    triggerable->SetTrigger(EventTriggerType::PointerClick, [](PointerEventData&) {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EventTrigger"));

    auto* fresh = object->AddComponent<engine::EventTrigger>();
    int clicks = 0;
    triggerable->SetTrigger(EventTriggerType::PointerClick, [&](PointerEventData&) { ++clicks; });
    PointerEventData data;
    // Click() would go through the fixture's pointer to the destroyed trigger, so the event is
    // raised on the new one directly.
    fresh->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
