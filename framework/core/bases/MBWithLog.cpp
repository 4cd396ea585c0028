#include "framework/core/bases/MBWithLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quillon {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments before looking for the last scope.
    auto angle = name.find('<');
    std::string head = angle == std::string::npos ? name : name.substr(0, angle);
    auto colon = head.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string MBWithLog::LogPrefix() const {
    return "<b>[" + ShortTypeName(typeid(*this)) + "]:</b> ";
}

void MBWithLog::Write(engine::LogLevel level, const std::string& message) const {
    std::string line = LogPrefix() + message;
    // The owner may already be gone (a line written from a destruction path): log without context.
    const engine::SceneObject* context = IsAlive() ? &GetSceneObject() : nullptr;
    engine::Log::Write(level, line, context);
}

}  // namespace quillon
