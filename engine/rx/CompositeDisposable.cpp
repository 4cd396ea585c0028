#include "engine/rx/CompositeDisposable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {
// The members are taken out before any of them runs: a member's dispose action may add to, clear or
// even destroy this group, so nothing here touches the group once the first member runs.
void DisposeAll(std::vector<DisposablePtr> items) {
    for (auto& item : items) item->Dispose();
}
}  // namespace

void CompositeDisposable::Add(DisposablePtr item) {
    if (!item) throw std::invalid_argument("disposable");
    if (_disposed) {
        item->Dispose();
        return;
    }
    if (_items.size() >= _sweepAt) SweepEnded();
    _items.push_back(std::move(item));
}

void CompositeDisposable::SweepEnded() {
    // Only handles are dropped: a member that is already ended runs nothing when it leaves.
    std::erase_if(_items, [](const DisposablePtr& member) { return member->IsDisposed(); });
    // The next sweep waits until the group has doubled, so sweeping costs O(1) per Add.
    _sweepAt = std::max(MinimumSweepSize, _items.size() * 2);
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it == _items.end()) return false;
    DisposablePtr removed = std::move(*it);
    _items.erase(it);
    removed->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    _sweepAt = MinimumSweepSize;
    DisposeAll(std::exchange(_items, {}));
}

void CompositeDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    DisposeAll(std::exchange(_items, {}));
}

bool CompositeDisposable::Contains(const DisposablePtr& item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
}

}  // namespace engine
