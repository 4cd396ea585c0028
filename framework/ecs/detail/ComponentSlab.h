#pragma once
// Storage for the ECS components of one exact type, in blocks of 64 side by side. From the
// general heap every component would sit among the scene object, entity and bookkeeping
// allocations made with it, and a system walking thousands of one type would read a new cache
// line, and often a new page, for each one; from a slab they lie one component apart. A freed
// slot goes to the next component of its type; blocks are kept for the run. Components are made
// on the main thread, but a lock keeps the slab sound wherever one is made.
//
// Sanitizer builds use the plain heap instead, so AddressSanitizer still reports any touch of a
// destroyed component.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_COMPONENTS_ON_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_COMPONENTS_ON_PLAIN_HEAP 1
#endif
#endif

namespace quillon {

template <typename T>
class ComponentSlab {
public:
    static void* Allocate() {
#ifdef QUILLON_COMPONENTS_ON_PLAIN_HEAP
        return ::operator new(sizeof(T));
#else
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        if (state.free.empty()) Grow(state);
        void* slot = state.free.back();
        state.free.pop_back();
        return slot;
#endif
    }

    static void Release(void* slot) {
#ifdef QUILLON_COMPONENTS_ON_PLAIN_HEAP
        ::operator delete(slot);
#else
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        state.free.push_back(slot);
#endif
    }

private:
    static constexpr std::size_t BlockSize = 64;
    struct State {
        std::mutex mutex;
        std::vector<void*> free;
    };
    // Never destroyed: blocks stay reachable until the process ends, whatever is torn down first.
    static State& Shared() {
        static State* state = new State;
        return *state;
    }
    static void Grow(State& state) {
        auto* block = static_cast<std::byte*>(::operator new(sizeof(T) * BlockSize));
        state.free.reserve(state.free.size() + BlockSize);
        for (std::size_t i = BlockSize; i-- > 0;)
            state.free.push_back(block + i * sizeof(T));  // lowest first out
    }
};

}  // namespace quillon
