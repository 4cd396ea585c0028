#pragma once
// The receiving end of a stream: a value callback and an optional completion callback. Calling
// through OnNext/OnCompleted is what keeps a throwing callback away from the code that delivers:
// the failure is logged and the delivery goes on.
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/rx/CallbackFailure.h"
#include "engine/rx/Unit.h"

namespace engine {

template <typename T>
class Observer {
public:
    using NextFn = std::function<void(const T&)>;
    using CompletedFn = std::function<void()>;

    Observer() = default;
    explicit Observer(NextFn onNext, CompletedFn onCompleted = {})
        : _onNext(std::move(onNext)), _onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) const {
        if (!_onNext) return;
        try {
            _onNext(value);
        } catch (...) {
            detail::ReportCallbackFailure("onNext");
        }
    }

    void OnCompleted() const {
        if (!_onCompleted) return;
        try {
            _onCompleted();
        } catch (...) {
            detail::ReportCallbackFailure("onCompleted");
        }
    }

private:
    NextFn _onNext;
    CompletedFn _onCompleted;
};

// A value callback: takes the value, or, for a stream of Unit, may take nothing.
template <typename F, typename T>
concept NextCallback = std::invocable<F&, const T&> ||(std::same_as<T, Unit>&& std::invocable<F&>);

namespace detail {
template <typename T, typename F>
typename Observer<T>::NextFn ToNextFn(F&& onNext) {
    if constexpr (std::invocable<F&, const T&>) {
        return typename Observer<T>::NextFn(std::forward<F>(onNext));
    } else {
        return [f = std::forward<F>(onNext)](const T&) mutable { f(); };
    }
}
}  // namespace detail

template <typename T, NextCallback<T> F>
Observer<T> MakeObserver(F&& onNext) {
    return Observer<T>(detail::ToNextFn<T>(std::forward<F>(onNext)));
}

template <typename T, NextCallback<T> F, std::invocable C>
Observer<T> MakeObserver(F&& onNext, C&& onCompleted) {
    return Observer<T>(detail::ToNextFn<T>(std::forward<F>(onNext)),
                       typename Observer<T>::CompletedFn(std::forward<C>(onCompleted)));
}

}  // namespace engine
