/*
 * Stores a group's settings and answers whether the groups from an object upwards allow
 * interaction. Changes that can alter that answer are pushed to the selectables below, which are
 * told even if a parent group still decides the outcome.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    NotifySelectables();
}

// Needs no notification, because AllowsInteraction does not read this flag.
void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    _blocksRaycasts = blocks;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (_ignoreParentGroups == ignore) return;
    _ignoreParentGroups = ignore;
    NotifySelectables();
}

// The nearest groups are asked first. Disabled or inactive groups have no say, and an object with
// no group above it is allowed.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            // Tested before the ignore flag: a group that ignores its parents still blocks when it
            // is not interactable itself, and otherwise ends the walk so that a blocking parent is
            // not reached.
            if (!group->_interactable) return false;
            if (group->_ignoreParentGroups) return true;
        }
    }
    return true;
}

void CanvasGroup::NotifySelectables() {
    std::vector<Selectable*> found;
    GetSceneObject().GetComponentsInChildren<Selectable>(found, true);
    // A state hook may destroy controls of the same tree.
    std::vector<Ref<Selectable>> selectables(found.begin(), found.end());
    for (auto& s : selectables)
        if (s) s->OnCanvasGroupChanged();
}

}  // namespace engine
