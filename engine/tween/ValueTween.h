#pragma once
// A tween of one value type with a start, an end and a setter that receives each new value.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
class ValueTween final : public Tween {
public:
    using Setter = std::function<void(const T&)>;
    ValueTween(T from, T to, float duration, Setter setter)
        : Tween(duration), _from(from), _to(to), _setter(std::move(setter)) {}

    const T& From() const { return _from; }
    const T& To() const { return _to; }

protected:
    void ApplyProgress(float eased, int loop, float /*raw*/) override {
        if (!_setter) return;
        if (Looping() == LoopType::Incremental) {
            _setter(_from + (_to - _from) * (float(loop) + eased));
            return;
        }
        _setter(_from + (_to - _from) * eased);
    }

private:
    T _from;
    T _to;
    Setter _setter;
};

}  // namespace engine
