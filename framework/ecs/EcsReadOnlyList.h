#pragma once
// The array-backed list the ECS hands out to game code, which only reads it (by index below
// `Count()` or by range-for). A removal moves the last item into the freed slot, so the order
// is insertion order only until the first removal; an index from item to slot makes removal and
// `Contains` constant-time. Iteration reads `Count()` at every step, so a
// walk survives items being added (and the array growing) while it runs.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace quillon {

class EcsWorld;
class EntitiesArchetype;
template <typename T>
class EntityComponent;
class OnEntitySystem;
template <typename T>
class OnComponentSystem;

template <typename T>
class EcsReadOnlyList {
public:
    EcsReadOnlyList() : EcsReadOnlyList(10) {}
    explicit EcsReadOnlyList(int capacity) : _items(static_cast<std::size_t>(capacity < 0 ? 0 : capacity)) {}

    int Count() const { return _count; }
    const T& operator[](int index) const {
        if (index < 0 || index >= _count) throw std::out_of_range("index");
        return _items[static_cast<std::size_t>(index)];
    }

    class Iterator {
    public:
        Iterator(const EcsReadOnlyList* list, int position) : _list(list), _position(position) {}
        const T& operator*() const { return (*_list)[_position]; }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        // Compared against end(): stops once the position reaches the live count.
        bool operator!=(const Iterator&) const { return _position < _list->_count; }
        bool operator==(const Iterator& o) const { return !(*this != o); }

    private:
        const EcsReadOnlyList* _list;
        int _position;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, 0); }

    // Framework side: game code never changes such a list.
    int Capacity() const { return static_cast<int>(_items.size()); }
    void Add(T item) {
        if (_count == Capacity()) IncreaseCapacity();
        Slot& slot = _slots[item];
        if (++slot.copies == 1) slot.index = _count;
        _items[static_cast<std::size_t>(_count++)] = std::move(item);
    }
    // By identity; the last live item takes the freed slot. Nothing when the item is not live.
    // The slot is found through the index, so removing N items costs O(N); only an item held
    // more than once falls back to a search for its first occurrence.
    bool Remove(const T& item) {
        const T key = item;  // `item` may live in the array, which the move below rewrites
        auto found = _slots.find(key);
        if (found == _slots.end()) return false;
        const bool repeated = found->second.copies > 1;
        const int slot = repeated ? FirstSlotOf(key) : found->second.index;
        if (repeated)
            --found->second.copies;
        else
            _slots.erase(found);
        const int last = _count - 1;
        if (slot != last) {
            _items[static_cast<std::size_t>(slot)] = std::move(_items[static_cast<std::size_t>(last)]);
            if (auto moved = _slots.find(_items[static_cast<std::size_t>(slot)]);
                moved != _slots.end() && moved->second.copies == 1)
                moved->second.index = slot;
        }
        _items[static_cast<std::size_t>(last)] = T{};
        --_count;
        if (repeated && found->second.copies == 1) found->second.index = FirstSlotOf(key);
        return true;
    }
    bool Contains(const T& item) const { return _slots.contains(item); }
    void Clear() {
        for (int i = 0; i < _count; ++i) _items[static_cast<std::size_t>(i)] = T{};
        _count = 0;
        _slots.clear();
    }
    // Doubles the array; a list made with capacity 0 grows to 1 rather than staying full for good.
    void IncreaseCapacity() { _items.resize(_items.empty() ? 1 : _items.size() * 2); }

private:
    // Where a live item sits; `index` is kept only while the item is held once.
    struct Slot {
        int index = -1;
        int copies = 0;
    };
    int FirstSlotOf(const T& item) const {
        for (int i = 0; i < _count; ++i)
            if (_items[static_cast<std::size_t>(i)] == item) return i;
        return -1;
    }

    std::vector<T> _items;
    int _count = 0;
    std::unordered_map<T, Slot> _slots;
};

}  // namespace quillon
