#pragma once
// The one instance of a service per running engine. A plain object is owned by the slot and ends
// with its engine; a behaviour is owned by its scene object, so the slot only points at it and
// reads empty once the engine has destroyed it. Without a running engine there is no slot.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace orvik {

template <typename T>
class InstanceSlot {
public:
    static constexpr bool HeldByScene = std::is_base_of_v<engine::Component, T>;
    using Holder = std::conditional_t<HeldByScene, engine::Ref<T>, std::unique_ptr<T>>;

    // The instance of the running engine; null when none is held or no engine runs.
    static T* Find() {
        State* state = Current();
        return state ? Raw(state->held) : nullptr;
    }

    // The instance of the running engine, made by `make` when none is held. `make` answers a
    // Holder (or what converts to one); a behaviour may also put itself in the slot while it is
    // made. Null only when no engine runs.
    template <typename Make>
    static T* FindOrMake(Make&& make) {
        State* state = Current();
        if (!state) return nullptr;
        if (!Raw(state->held)) {
            Holder made = std::forward<Make>(make)();
            if (!Raw(state->held)) state->held = std::move(made);
        }
        return Raw(state->held);
    }

    // As above, with a plain object made by its default constructor.
    static T* FindOrMake() requires(!HeldByScene) {
        return FindOrMake([] { return std::make_unique<T>(); });
    }

    // Puts a behaviour in the slot of the running engine; false when no engine runs.
    static bool Hold(T* instance) requires HeldByScene {
        State* state = Current();
        if (!state) return false;
        state->held = instance;
        return true;
    }

private:
    struct State {
        Holder held;
    };
    static State* Current() { return engine::Engine::CurrentScoped<State>(); }
    static T* Raw(const Holder& held) {
        if constexpr (HeldByScene)
            return held.Get();
        else
            return held.get();
    }
};

}  // namespace orvik
