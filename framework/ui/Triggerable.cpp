/*
 * Routes adding and removing listeners through one lazily found event trigger. When the object has
 * none, the calls log an error and otherwise do nothing.
 */
#include "framework/ui/Triggerable.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quillon {

engine::EventTrigger* Triggerable::Trigger() {
    // Looked up again whenever the cached reference is empty, so a trigger added after a failed
    // call is still found.
    if (!_trigger) _trigger = GetSceneObject().GetComponent<engine::EventTrigger>();
    if (!_trigger) engine::Log::Error("Triggerable needs an EventTrigger on its object", &GetSceneObject());
    return _trigger.Get();
}

void Triggerable::SetTrigger(engine::EventTriggerType eventType, Callback onTriggered) {
    // Tested before Trigger(), so an empty callback logs no error on an object without a trigger.
    if (!onTriggered) return;
    if (auto* trigger = Trigger()) trigger->AddListener(eventType, std::move(onTriggered), this);
}

void Triggerable::SetTrigger(engine::EventTriggerType eventType, Command onTriggered) {
    if (!onTriggered) return;
    if (auto* trigger = Trigger())
        trigger->AddListener(
            eventType,
            [command = std::move(onTriggered)](engine::PointerEventData& data) { command->Execute(data); },
            this);
}

void Triggerable::RemoveTrigger(engine::EventTriggerType eventType) {
    if (auto* trigger = Trigger()) trigger->RemoveAllListeners(eventType);
}

// Removal covers every listener of this type, not just those added here; an empty callback
// therefore leaves the type with none.
void Triggerable::ReplaceTrigger(engine::EventTriggerType eventType, Callback onTriggered) {
    RemoveTrigger(eventType);
    SetTrigger(eventType, std::move(onTriggered));
}

void Triggerable::ReplaceTrigger(engine::EventTriggerType eventType, Command onTriggered) {
    RemoveTrigger(eventType);
    SetTrigger(eventType, std::move(onTriggered));
}

void Triggerable::ResetTriggers() {
    if (auto* trigger = Trigger()) trigger->RemoveAllListeners();
}

// Does its own lookup instead of calling Trigger(), which would log an error for a missing
// trigger.
void Triggerable::OnDestroy() {
    // The trigger may already be gone with the object; there is nothing to clear then.
    if (auto* trigger =
            _trigger.Get() ? _trigger.Get() : GetSceneObject().GetComponent<engine::EventTrigger>())
        trigger->RemoveAllListeners();
}

}  // namespace quillon
