#include "framework/core/bases/MBWithLog.h"

namespace quillon {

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
