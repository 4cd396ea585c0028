/*
 * Allocates index ranges first-fit from a sorted list of held ranges and frees them by exact
 * match, while the pool size comes in with each call.
 */
#include "game/ui/flying/ItemRanges.h"

#include <algorithm>

namespace tarnwick::ui {

int ItemRanges::ReservedCount() const {
    int reserved = 0;
    for (const quillon::Int2& r : _active) reserved += r.y - r.x;
    return reserved;
}

std::optional<quillon::Int2> ItemRanges::Reserve(int amount, int itemCount) {
    if (amount <= 0) return std::nullopt;
    std::optional<quillon::Int2> found;
    if (_active.empty()) {
        if (amount <= itemCount) found = quillon::Int2(0, amount);
    } else {
        // Each pass tries the gap before range i, then the one after it. With (0, 3) and (5, 8)
        // held in a pool of 10, a request for 2 gets (3, 5), but 3 finds nothing although 4 are
        // free.
        for (std::size_t i = 0; i < _active.size() && !found; ++i) {
            const int beforeStart = i == 0 ? 0 : _active[i - 1].y;
            if (_active[i].x - beforeStart >= amount) {
                found = quillon::Int2(beforeStart, beforeStart + amount);
                break;
            }
            const int afterEnd = i + 1 < _active.size() ? _active[i + 1].x : itemCount;
            if (afterEnd - _active[i].y >= amount) found = quillon::Int2(_active[i].y, _active[i].y + amount);
        }
    }
    if (!found) return std::nullopt;
    const auto at =
        std::lower_bound(_active.begin(), _active.end(), *found,
                         [](const quillon::Int2& a, const quillon::Int2& b) { return a.x < b.x; });
    // Inserting at the sorted place keeps the gap arithmetic above valid.
    _active.insert(at, *found);
    return found;
}

bool ItemRanges::Release(quillon::Int2 range) {
    const auto it = std::find(_active.begin(), _active.end(), range);
    if (it == _active.end()) return false;
    _active.erase(it);
    return true;
}

int PoolGrowth(int amount) {
    // An amount of 5 gives 8. The cap at 2^30 ends the doubling before the int overflows.
    int size = 1;
    while (size < amount && size < (1 << 30)) size <<= 1;
    return size;
}

}  // namespace tarnwick::ui
