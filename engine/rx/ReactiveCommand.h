#pragma once
// A stream without a current value: each Execute reaches the current subscribers at once, and a
// later subscriber hears only later executions. ReactiveCommand<> carries no payload.
#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace engine {

template <typename T = Unit>
class ReactiveCommand {
public:
    ReactiveCommand() = default;
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    void Execute(T payload) { _subject.OnNext(std::move(payload)); }
    void Execute() requires std::same_as<T, Unit> { _subject.OnNext(Unit{}); }

    DisposablePtr Subscribe(Observer<T> observer) { return _subject.Subscribe(std::move(observer)); }
    template <NextCallback<T> F>
    DisposablePtr Subscribe(F&& onNext) {
        return _subject.Subscribe(std::forward<F>(onNext));
    }

    Observable<T> AsObservable() const { return _subject.AsObservable(); }
    std::size_t ObserverCount() const { return _subject.ObserverCount(); }

private:
    Subject<T> _subject;
};

}  // namespace engine
