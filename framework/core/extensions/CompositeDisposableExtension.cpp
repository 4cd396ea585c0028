/*
 * Schedules a container's clearing as an engine task and puts a disposable that kills the task
 * into that same container.
 */
#include "framework/core/extensions/CompositeDisposableExtension.h"

#include <memory>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/rx/AddTo.h"

namespace quillon {

namespace {
engine::Task<void> ClearLater(engine::CompositeDisposable* container, double seconds) {
    // The task holds a bare pointer and does not own the container.
    co_await engine::Delay(seconds);
    // Still alive: the container's disposal would have stopped this task.
    container->Clear();
}
}  // namespace

void CompositeDisposableExtension::ClearWithDelay(engine::CompositeDisposable& container,
                                                  double clearDelaySeconds) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    // The disposable is made before the task exists, so both share this slot, which is filled once
    // Start returns. Until then it is null, hence the check in the lambda.
    auto life = std::make_shared<engine::TaskLifePtr>();
    engine::AddTo(engine::Disposable::Create([life] {
                      const engine::TaskLifePtr& l = *life;
                      if (l && l->alive && l->scheduler) l->scheduler->Kill(l);
                  }),
                  container);
    *life = engine->Tasks().Start(ClearLater(&container, clearDelaySeconds));
}

}  // namespace quillon
