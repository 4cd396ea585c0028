#pragma once
// The full (demangled) class name of a type key, as log lines name it.
#include <string>
#include <typeindex>

namespace quillon {

std::string UITypeName(std::type_index type);

}  // namespace quillon
