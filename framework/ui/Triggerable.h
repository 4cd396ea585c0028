#pragma once
// Adds and removes entries of the event trigger on its own scene object. Its listeners end with
// it: on destruction every entry of the trigger is removed.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

namespace quillon {

class Triggerable : public engine::Behaviour {
public:
    using Callback = std::function<void(engine::PointerEventData&)>;
    using Command = std::shared_ptr<engine::ReactiveCommand<engine::PointerEventData>>;

    // An empty callback or a null command adds nothing. Entries accumulate per type.
    void SetTrigger(engine::EventTriggerType eventType, Callback onTriggered);
    void SetTrigger(engine::EventTriggerType eventType, Command onTriggered);
    void RemoveTrigger(engine::EventTriggerType eventType);
    void ReplaceTrigger(engine::EventTriggerType eventType, Callback onTriggered);
    void ReplaceTrigger(engine::EventTriggerType eventType, Command onTriggered);
    // Every entry of the trigger, whoever added it.
    void ResetTriggers();

protected:
    void OnDestroy() override;

private:
    // Null, with a logged error, when the scene object carries no event trigger.
    engine::EventTrigger* Trigger();

    engine::Ref<engine::EventTrigger> _trigger;
};

}  // namespace quillon
