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
    _items.push_back(std::move(item));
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
