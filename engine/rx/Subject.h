#pragma once
// A stream pushed by hand: OnNext delivers to the current subscribers at once; OnCompleted ends the
// stream for good. Destroying a subject lets go of its subscribers without completing them.
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

template <typename T>
class Subject {
public:
    Subject() : _core(std::make_shared<Core>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Taken by value so that no callback can change or destroy the value under the later ones.
    void OnNext(T value) {
        std::shared_ptr<Core> core = _core;  // a callback may destroy this subject
        if (core->completed) return;
        core->Deliver(value);
    }

    void OnCompleted() {
        std::shared_ptr<Core> core = _core;
        if (core->completed) return;
        core->completed = true;
        core->Complete();
    }

    // A subscriber that comes after completion is completed at once.
    DisposablePtr Subscribe(Observer<T> observer) { return SubscribeTo(_core, std::move(observer)); }
    template <NextCallback<T> F>
    DisposablePtr Subscribe(F&& onNext) {
        return Subscribe(MakeObserver<T>(std::forward<F>(onNext)));
    }
    template <NextCallback<T> F, std::invocable C>
    DisposablePtr Subscribe(F&& onNext, C&& onCompleted) {
        return Subscribe(MakeObserver<T>(std::forward<F>(onNext), std::forward<C>(onCompleted)));
    }

    // The stream holds the subject weakly: once the subject is gone it delivers nothing.
    Observable<T> AsObservable() const {
        std::weak_ptr<Core> weak = _core;
        return Observable<T>([weak](Observer<T> observer) -> DisposablePtr {
            auto core = weak.lock();
            if (!core) return Disposable::Empty();
            return SubscribeTo(std::move(core), std::move(observer));
        });
    }

    std::size_t ObserverCount() const { return _core->Count(); }
    bool IsCompleted() const { return _core->completed; }

private:
    struct Core : ObserverList<T> {
        bool completed = false;
    };

    static DisposablePtr SubscribeTo(std::shared_ptr<Core> core, Observer<T> observer) {
        if (core->completed) {
            observer.OnCompleted();
            return Disposable::Empty();
        }
        DisposablePtr subscription;
        ObserverList<T>::Add(core, std::move(observer), subscription);
        return subscription;
    }

    std::shared_ptr<Core> _core;
};

}  // namespace engine
