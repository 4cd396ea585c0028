#pragma once
// The index ranges of one image pool that running bursts hold. A range (x, y) covers x up to
// y - 1. Ranges are kept in index order, so the gaps between neighbours are the free runs and
// two bursts never drive the same images.
#include <optional>
#include <vector>

#include "framework/core/types/Int2.h"

namespace tarnwick::ui {

class ItemRanges {
public:
    const std::vector<quillon::Int2>& Active() const { return _active; }
    int ReservedCount() const;
    int FreeCount(int itemCount) const { return itemCount - ReservedCount(); }

    // The first free run of `amount` indices in a pool of `itemCount`, taken; none when no gap
    // is large enough (the pool must grow first).
    std::optional<quillon::Int2> Reserve(int amount, int itemCount);
    // Gives a range back; false when it was not held.
    bool Release(quillon::Int2 range);

private:
    std::vector<quillon::Int2> _active;
};

// The smallest power of two that is at least `amount` (1 for 1 or less).
int PoolGrowth(int amount);

}  // namespace tarnwick::ui
