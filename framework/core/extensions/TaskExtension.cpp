/*
 * Hands a task over to the running engine's scheduler and returns at once; without an engine it
 * logs an error and drops the task.
 */
#include "framework/core/extensions/TaskExtension.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace quillon {

void TaskExtension::RunParallel(engine::Task<void> source) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Error("[TaskExtension]: no engine is running; the task was not started");
        return;
    }
    engine->Tasks().Start(std::move(source));
}

}  // namespace quillon
