#pragma once
// Small integer ids of component types, in the order types are first asked for. Ids are never
// removed or reused while the engine runs, and every world of that engine shares them; a new
// engine (a new test) starts again from 0.
#include <typeindex>
#include <unordered_map>

namespace quillon {

class ComponentTypeIds {
public:
    // The id of `type`; a type asked for the first time gets the next free id.
    static int IdOf(std::type_index type);
    static int Count();

private:
    struct Table {
        std::unordered_map<std::type_index, int> ids;
    };
    static Table& Current();
};

}  // namespace quillon
