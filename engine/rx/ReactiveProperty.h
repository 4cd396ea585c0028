#pragma once
// A reactive value: holds a current value, hands it to each new subscriber at once, and tells its
// subscribers of every change. Setting the value it already holds tells nobody.
#include <concepts>
#include <utility>

#include "engine/rx/ReadOnlyReactiveProperty.h"

namespace engine {

template <ReactiveValueType T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReadOnlyReactiveProperty<T>(T{}) {}
    explicit ReactiveProperty(T initial) : ReadOnlyReactiveProperty<T>(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    void SetValue(T value) {
        if (this->_core->value == value) return;
        this->Store(std::move(value));
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    // Tells the subscribers even when the value is unchanged.
    void SetValueAndForceNotify(T value) { this->Store(std::move(value)); }

    const ReadOnlyReactiveProperty<T>& AsReadOnly() const { return *this; }
};

}  // namespace engine
