/*
 * Rebuilds the list of ragdoll bodies by a depth-first walk; without a root the list ends up
 * empty.
 */
#include "game/kit/character/CCharacterRagdoll.h"

namespace tarnwick {

namespace {
void Collect(const engine::SceneObject& node, std::vector<engine::Ref<engine::Rigidbody>>& out) {
    for (engine::Rigidbody* body : node.GetComponents<engine::Rigidbody>()) out.emplace_back(body);
    for (const auto& child : node.Children()) Collect(*child, out);
}
}  // namespace

void CCharacterRagdoll::ListAllRBs() {
    // Cleared first, so repeated calls add no duplicates.
    AllRagdollRBs.clear();
    if (engine::SceneObject* root = RagdollRoot.Get()) Collect(*root, AllRagdollRBs);
}

}  // namespace tarnwick
