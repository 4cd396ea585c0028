/*
 * Hands out component type ids from a table scoped to the running engine, and throws when there is
 * none.
 */
#include "framework/ecs/ComponentTypeIds.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace quillon {

ComponentTypeIds::Table& ComponentTypeIds::Current() {
    Table* table = engine::Engine::CurrentScoped<Table>();
    if (!table) throw std::logic_error("component type ids need a running engine");
    return *table;
}

int ComponentTypeIds::IdOf(std::type_index type) {
    Table& table = Current();
    // The size is read before the insertion, so the first type gets 0, the next 1; a known type
    // keeps its id.
    auto [it, added] = table.ids.try_emplace(type, static_cast<int>(table.ids.size()));
    return it->second;
}

int ComponentTypeIds::Count() {
    return static_cast<int>(Current().ids.size());
}

}  // namespace quillon
