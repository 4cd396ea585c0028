#pragma once
// A weak handle to a scene object or component: reads null once its object is destroyed.
// Hold these across frames, never raw pointers.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: nullable like a pointer
    Ref(T* object) {        // NOLINT: taking a handle from a live object is the common case
        if (object) {
            _life = static_cast<const Object*>(object)->LifeHandle();
            _ptr = object;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        _life.reset();
        _ptr = nullptr;
    }

private:
    std::shared_ptr<LifeToken> _life;
    T* _ptr = nullptr;
};

}  // namespace engine
