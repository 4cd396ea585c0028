/*
 * Keeps a pool of subscription groups that it owns for its whole life and lends out as raw
 * pointers. A group moves from the front of the free queue to the used list and, once returned and
 * cleared, to the back of the queue. A map from group to slot in the used list is kept in step
 * with both moves.
 */
#include "framework/ecs/DisposablesPool.h"

#include <stdexcept>

namespace quillon {

DisposablesPool::DisposablesPool(int initCapacity) : _capacity(initCapacity < 0 ? 0 : initCapacity) {
    _usedDisposables.reserve(static_cast<std::size_t>(_capacity));
    for (int i = 0; i < _capacity; ++i) {
        _owned.push_back(std::make_unique<engine::CompositeDisposable>());
        _freeDisposables.push_back(_owned.back().get());
    }
}

engine::CompositeDisposable* DisposablesPool::GetDisposable() {
    if (_freeDisposables.empty()) IncreaseCapacity();
    engine::CompositeDisposable* container = _freeDisposables.front();
    _freeDisposables.pop_front();
    // The slot is the list's size before the push, which is the index the group is about to take.
    _usedSlots[container] = _usedDisposables.size();
    _usedDisposables.push_back(container);
    return container;
}

void DisposablesPool::ReturnDisposable(engine::CompositeDisposable* container) {
    if (!container) throw std::invalid_argument("container");
    // Clearing comes before the ownership check, so a group from elsewhere, or one returned twice,
    // is emptied too.
    container->Clear();
    auto used = _usedSlots.find(container);
    if (used == _usedSlots.end()) return;  // not handed out by this pool: never hand it out twice
    const std::size_t slot = used->second;
    _usedSlots.erase(used);
    // The last group fills the gap and its recorded slot is corrected: with used groups A, B, C,
    // returning A leaves C, B with C at slot 0. Returning the last one needs no move.
    if (slot + 1 != _usedDisposables.size()) {
        _usedDisposables[slot] = _usedDisposables.back();
        _usedSlots[_usedDisposables[slot]] = slot;
    }
    _usedDisposables.pop_back();
    _freeDisposables.push_back(container);
}

void DisposablesPool::IncreaseCapacity() {
    // A pool made with capacity 0 still grows.
    const int next = _capacity == 0 ? 1 : _capacity * 2;
    // Growing from 4 to 8 makes four new groups; pointers already lent out stay valid, because
    // each group is allocated on its own.
    for (int i = _capacity; i < next; ++i) {
        _owned.push_back(std::make_unique<engine::CompositeDisposable>());
        _freeDisposables.push_back(_owned.back().get());
    }
    _capacity = next;
}

}  // namespace quillon
