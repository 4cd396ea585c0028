/*
 * Builds the log line from the system's run-time type and the logged object's name, and passes
 * that object on as the line's context.
 */
#include "framework/core/bases/MBSystemWithLog.h"

#include "engine/core/SceneObject.h"

namespace quillon {

void MBSystemWithLog::EWrite(engine::LogLevel level, const std::string& message,
                             const engine::Behaviour& o) const {
    const engine::SceneObject& object = o.GetSceneObject();
    std::string line = "<b>[" + ShortTypeName(typeid(*this)) + ", " + object.Name() + "]:</b> " + message;
    engine::Log::Write(level, line, &object);
}

}  // namespace quillon
