#pragma once
// Reusable subscription groups, so an entity entering an archetype does not allocate one until
// the pool runs dry. A returned group is cleared (its subscriptions end) and stays usable.
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/rx/CompositeDisposable.h"

namespace quillon {

class DisposablesPool {
public:
    explicit DisposablesPool(int initCapacity);

    engine::CompositeDisposable* GetDisposable();
    void ReturnDisposable(engine::CompositeDisposable* container);
    // Doubles the number of groups made; a pool made with capacity 0 cannot grow.
    void IncreaseCapacity();

    int Capacity() const { return _capacity; }
    int FreeCount() const { return static_cast<int>(_freeDisposables.size()); }
    int UsedCount() const { return static_cast<int>(_usedDisposables.size()); }

private:
    int _capacity;
    std::vector<std::unique_ptr<engine::CompositeDisposable>> _owned;
    std::vector<engine::CompositeDisposable*> _usedDisposables;
    // Slot of each handed-out group in `_usedDisposables`, so a return costs no search.
    std::unordered_map<const engine::CompositeDisposable*, std::size_t> _usedSlots;
    std::deque<engine::CompositeDisposable*> _freeDisposables;
};

}  // namespace quillon
