/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name when that fails.
 */
#include "framework/ui/UITypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quillon {

std::string UITypeName(std::type_index type) {
    int status = 0;
    // `__cxa_demangle` allocates with malloc, hence `std::free`.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return (status == 0 && demangled) ? demangled.get() : type.name();
}

}  // namespace quillon
