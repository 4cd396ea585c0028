#pragma once
// The subscriber list behind subjects, reactive values and commands.
//
// Delivery walks a snapshot of the list, so subscribing or disposing inside a callback never
// disturbs the walk: a subscriber added during a delivery does not get the value being delivered,
// and one disposed during a delivery gets nothing more, later in the same delivery included. The
// list is copy-on-write: changes (rare) copy it, deliveries (every frame, for some) copy nothing.
//
// A subscription holds the list and its entry weakly, so disposing it after the source is gone is
// harmless, and an entry's callbacks are released with the entry, which only the list owns.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace engine {

template <typename T>
class ObserverList {
public:
    struct Entry {
        explicit Entry(Observer<T> o) : observer(std::move(o)) {}
        Observer<T> observer;
        bool disposed = false;
    };

    ObserverList() : _entries(std::make_shared<const Entries>()) {}
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    // Adds `observer` to `list`. The entry is returned so that a source can hand it a first value.
    static std::shared_ptr<Entry> Add(const std::shared_ptr<ObserverList>& list, Observer<T> observer,
                                      DisposablePtr& subscription) {
        auto entry = std::make_shared<Entry>(std::move(observer));
        auto next = std::make_shared<Entries>(*list->_entries);
        next->push_back(entry);
        list->_entries = std::move(next);
        subscription = std::make_shared<Subscription>(list, entry);
        return entry;
    }

    // Delivers to every subscriber present now, in subscription order.
    void Deliver(const T& value) const {
        Deliver(value, [] { return true; });
    }

    // As Deliver, but stops as soon as `goOn()` answers false before the next subscriber.
    template <typename GoOn>
    void Deliver(const T& value, GoOn&& goOn) const {
        std::shared_ptr<const Entries> snapshot = _entries;
        for (const auto& entry : *snapshot) {
            if (!goOn()) return;
            if (!entry->disposed) entry->observer.OnNext(value);
        }
    }

    // Tells every subscriber present now that the stream has ended, and forgets them all.
    void Complete() {
        std::shared_ptr<const Entries> snapshot = std::exchange(_entries, std::make_shared<const Entries>());
        for (const auto& entry : *snapshot) {
            if (entry->disposed) continue;
            entry->disposed = true;
            entry->observer.OnCompleted();
        }
    }

    std::size_t Count() const { return _entries->size(); }

private:
    using Entries = std::vector<std::shared_ptr<Entry>>;

    class Subscription final : public IDisposable {
    public:
        Subscription(const std::shared_ptr<ObserverList>& list, const std::shared_ptr<Entry>& entry)
            : _list(list), _entry(entry) {}
        void Dispose() override {
            if (_disposed) return;
            _disposed = true;
            auto entry = _entry.lock();
            if (!entry) return;
            entry->disposed = true;
            if (auto list = _list.lock()) list->Remove(entry);
        }
        bool IsDisposed() const override { return _disposed; }

    private:
        std::weak_ptr<ObserverList> _list;
        std::weak_ptr<Entry> _entry;
        bool _disposed = false;
    };

    void Remove(const std::shared_ptr<Entry>& entry) {
        auto next = std::make_shared<Entries>();
        next->reserve(_entries->size());
        std::copy_if(_entries->begin(), _entries->end(), std::back_inserter(*next),
                     [&](const std::shared_ptr<Entry>& e) { return e != entry; });
        _entries = std::move(next);
    }

    std::shared_ptr<const Entries> _entries;
};

}  // namespace engine
