#pragma once
// A stream described by what subscribing to it does. Sources (subjects, reactive values, commands)
// hand one out through AsObservable(); operators wrap one in another.
//
// Writing a new source is writing a subscribe function: it keeps the observer somewhere, calls
// observer.OnNext / OnCompleted later, and returns the handle that lets go of the observer again.
// The handle must stay harmless once the source is gone. For example, a stream ticking every frame:
//
//     Observable<Unit>([loop](Observer<Unit> o) { return loop->AddTicker(std::move(o)); });
//
// A default-constructed Observable never delivers anything.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace engine {

template <typename T>
class Observable {
public:
    using SubscribeFn = std::function<DisposablePtr(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    // Never null. Disposing the handle ends the deliveries to this observer.
    DisposablePtr Subscribe(Observer<T> observer) const {
        if (!_subscribe) return Disposable::Empty();
        DisposablePtr handle = _subscribe(std::move(observer));
        return handle ? handle : Disposable::Empty();
    }
    template <NextCallback<T> F>
    DisposablePtr Subscribe(F&& onNext) const {
        return Subscribe(MakeObserver<T>(std::forward<F>(onNext)));
    }
    template <NextCallback<T> F, std::invocable C>
    DisposablePtr Subscribe(F&& onNext, C&& onCompleted) const {
        return Subscribe(MakeObserver<T>(std::forward<F>(onNext), std::forward<C>(onCompleted)));
    }

    // Lets through the values for which `predicate` holds.
    template <std::predicate<const T&> P>
    Observable<T> Where(P predicate) const {
        return Observable<T>([self = *this, predicate](Observer<T> down) {
            return self.Subscribe(Observer<T>(
                [down, predicate](const T& value) {
                    if (predicate(value)) down.OnNext(value);
                },
                [down] { down.OnCompleted(); }));
        });
    }

    // Delivers `selector(value)` in place of each value.
    template <std::invocable<const T&> F>
    auto Select(F selector) const {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Observable<U>([self = *this, selector](Observer<U> down) {
            return self.Subscribe(
                Observer<T>([down, selector](const T& value) { down.OnNext(selector(value)); },
                            [down] { down.OnCompleted(); }));
        });
    }

    // Drops the first `count` values of each subscription. On a reactive value, Skip(1) drops the
    // value handed over on subscription and leaves the changes.
    Observable<T> Skip(std::size_t count) const {
        return Observable<T>([self = *this, count](Observer<T> down) {
            auto remaining = std::make_shared<std::size_t>(count);
            return self.Subscribe(Observer<T>(
                [down, remaining](const T& value) {
                    if (*remaining > 0) {
                        --*remaining;
                        return;
                    }
                    down.OnNext(value);
                },
                [down] { down.OnCompleted(); }));
        });
    }

    // Delivers the first value, then completes and lets go of the source. A value that the source
    // hands over while subscribing (a reactive value's current one) counts as the first.
    Observable<T> First() const {
        return Observable<T>([self = *this](Observer<T> down) {
            struct State {
                bool done = false;     // the one value has passed, or the source completed
                bool stopped = false;  // the subscriber let go
                DisposablePtr upstream;
            };
            auto state = std::make_shared<State>();
            auto releaseUpstream = [](State& s) {
                if (auto upstream = std::exchange(s.upstream, nullptr)) upstream->Dispose();
            };
            DisposablePtr upstream = self.Subscribe(Observer<T>(
                [down, state, releaseUpstream](const T& value) {
                    if (state->done || state->stopped) return;
                    state->done = true;
                    down.OnNext(value);
                    if (!state->stopped) down.OnCompleted();
                    releaseUpstream(*state);
                },
                [down, state] {
                    if (state->done || state->stopped) return;
                    state->done = true;
                    down.OnCompleted();
                }));
            // The first value may have come while subscribing, before the handle existed.
            if (state->done || state->stopped)
                upstream->Dispose();
            else
                state->upstream = std::move(upstream);
            return Disposable::Create([state, releaseUpstream] {
                state->stopped = true;
                releaseUpstream(*state);
            });
        });
    }

private:
    SubscribeFn _subscribe;
};

}  // namespace engine
