/*
 * Keeps the list in a slot of the current engine; without one, a report is dropped, Any answers
 * false and List is empty. Entries stay in report order, repeats included, and List returns a
 * copy.
 */
#include "game/app/configs/DamagedAssets.h"

#include "engine/core/Engine.h"

namespace tarnwick {

namespace {
struct DamagedAssetsSlot {
    std::vector<std::string> files;
};
}  // namespace

void DamagedAssets::Report(const std::string& what) {
    if (auto* slot = engine::Engine::CurrentScoped<DamagedAssetsSlot>()) slot->files.push_back(what);
}

bool DamagedAssets::Any() {
    auto* slot = engine::Engine::CurrentScoped<DamagedAssetsSlot>();
    return slot && !slot->files.empty();
}

std::vector<std::string> DamagedAssets::List() {
    auto* slot = engine::Engine::CurrentScoped<DamagedAssetsSlot>();
    return slot ? slot->files : std::vector<std::string>{};
}

}  // namespace tarnwick
