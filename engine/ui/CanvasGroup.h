#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree, multiplied down the tree
// (a group that ignores its parents starts afresh).
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup final : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // Whether the groups above `object` (itself included) allow interaction.
    static bool AllowsInteraction(const SceneObject& object);

protected:
    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }

private:
    void NotifySelectables();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
