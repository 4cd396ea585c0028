#pragma once
// A group of subscriptions ended together. Clear() ends every member and leaves the group usable;
// Dispose() ends every member and every later Add ends its item at once. Destroying the group
// disposes it, so a group held as a field ends its subscriptions with its owner.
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
    // Members ended on their own stay counted until the group is cleared.
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<DisposablePtr> _items;
    bool _disposed = false;
};

}  // namespace engine
