#pragma once
// A group of subscriptions ended together. Clear() ends every member and leaves the group usable;
// Dispose() ends every member and every later Add ends its item at once. Destroying the group
// disposes it, so a group held as a field ends its subscriptions with its owner. Members ended
// elsewhere (a subscription that is also in a shorter-lived group) leave the group on a later Add,
// so a long-lived group holds only a bounded multiple of its live members.
#include <cstddef>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Throws std::invalid_argument naming "disposable" for a null item.
    void Add(DisposablePtr item);
    // Takes the first occurrence out and disposes it; false when the item is not a member.
    bool Remove(const DisposablePtr& item);
    void Clear();
    void Dispose() override;
    bool IsDisposed() const override { return _disposed; }

    bool Contains(const DisposablePtr& item) const;
    // Members ended on their own stay counted until the next sweep (on a growing Add) or Clear.
    std::size_t Count() const { return _items.size(); }

private:
    static constexpr std::size_t MinimumSweepSize = 32;
    void SweepEnded();

    std::vector<DisposablePtr> _items;
    std::size_t _sweepAt = MinimumSweepSize;
    bool _disposed = false;
};

}  // namespace engine
