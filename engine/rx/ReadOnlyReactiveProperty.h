#pragma once
// The reading side of a reactive value: its current value, and a stream that hands each new
// subscriber the current value at once and then every change. A copy is a live view that shares
// the value with the ReactiveProperty it came from.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

template <typename T>
concept ReactiveValueType = std::copy_constructible<T> && requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};

template <ReactiveValueType T>
class ReadOnlyReactiveProperty {
public:
    const T& Value() const { return _core->value; }

    DisposablePtr Subscribe(Observer<T> observer) const { return SubscribeTo(_core, std::move(observer)); }
    template <NextCallback<T> F>
    DisposablePtr Subscribe(F&& onNext) const {
        return Subscribe(MakeObserver<T>(std::forward<F>(onNext)));
    }

    // The stream holds the value weakly: once every owner is gone it delivers nothing.
    Observable<T> AsObservable() const {
        std::weak_ptr<Core> weak = _core;
        return Observable<T>([weak](Observer<T> observer) -> DisposablePtr {
            auto core = weak.lock();
            if (!core) return Disposable::Empty();
            return SubscribeTo(std::move(core), std::move(observer));
        });
    }

    std::size_t ObserverCount() const { return _core->Count(); }

protected:
    struct Core : ObserverList<T> {
        explicit Core(T initial) : value(std::move(initial)) {}
        T value;
        std::uint64_t version = 0;  // counts the notifications started
    };

    explicit ReadOnlyReactiveProperty(T initial) : _core(std::make_shared<Core>(std::move(initial))) {}

    // Stores `value` and tells every subscriber. A subscriber that sets the value again starts a
    // newer notification, which reaches everyone; the older one then stops, so nobody ends on a
    // value older than the current one.
    void Store(T value) {
        std::shared_ptr<Core> core = _core;  // a callback may destroy the owner
        core->value = std::move(value);
        const std::uint64_t version = ++core->version;
        const T current = core->value;
        core->Deliver(current, [&core, version] { return core->version == version; });
    }

    std::shared_ptr<Core> _core;

private:
    static DisposablePtr SubscribeTo(std::shared_ptr<Core> core, Observer<T> observer) {
        DisposablePtr subscription;
        auto entry = ObserverList<T>::Add(core, std::move(observer), subscription);
        const T current = core->value;
        entry->observer.OnNext(current);
        return subscription;
    }
};

}  // namespace engine
