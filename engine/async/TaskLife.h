#pragma once
// One life per started root task or routine, shared by every coroutine frame of its await chain.
// Once it reads dead, no frame of that chain is resumed again; the scheduler frees the frames.
#include <cstdint>
#include <memory>

namespace engine {

class Scheduler;

struct TaskLife {
    bool alive = true;
    Scheduler* scheduler = nullptr;
    std::uint64_t rootId = 0;
};
using TaskLifePtr = std::shared_ptr<TaskLife>;

}  // namespace engine
