#pragma once
// Runs tasks side by side and completes when all have completed, or at once with the first
// failure (a cancellation included). Every task is started, also when an earlier one failed at
// once. Each runs as its own root owned by `owner`, so the ones still running after an early end
// go on until they finish or the owner is destroyed.
#include <vector>

#include "engine/async/Task.h"

namespace engine {
class Behaviour;
}

namespace quillon {

engine::Task<void> WhenAllOrFirstFailure(engine::Behaviour& owner, std::vector<engine::Task<void>> tasks);

}  // namespace quillon
