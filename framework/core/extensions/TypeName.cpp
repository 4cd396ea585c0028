#include "framework/core/extensions/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quillon {

namespace {
// The compiler's own name is answered when demangling fails.
std::string Demangled(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return (status == 0 && demangled) ? demangled.get() : mangled;
}
}  // namespace

std::string FullTypeName(const std::type_info& type) {
    return Demangled(type.name());
}

std::string FullTypeName(std::type_index type) {
    return Demangled(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Template arguments have scopes of their own: look for the last scope before them.
    const auto angle = name.find('<');
    const std::string head = angle == std::string::npos ? name : name.substr(0, angle);
    const auto colon = head.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace quillon
