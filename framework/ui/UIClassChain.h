#pragma once
// The class chain of a UI object, most derived first: its exact class, then the framework
// classes it derives from, down to engine::Object. C++ cannot walk base classes at run time, so
// a game class between the exact class and the framework's is not in the chain.
#include <typeindex>
#include <vector>

namespace engine {
class Component;
}

namespace quillon {

std::vector<std::type_index> UIClassChain(const engine::Component& object);

}  // namespace quillon
