#pragma once
// The money layer's singletons: the first instance created keeps the slot; a later copy destroys
// its own object at once. The slot lives with the running engine, so two engines (two tests)
// never share it, and it reads null once its instance is gone.
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tarnwick {

template <typename T>
class SceneInstance {
public:
    static T* Instance() {
        Slot* slot = engine::Engine::CurrentScoped<Slot>();
        return slot ? slot->instance.Get() : nullptr;
    }

protected:
    // Call from Awake; false when this copy lost the slot and is being destroyed.
    static bool ClaimInstance(T* self) {
        Slot* slot = engine::Engine::CurrentScoped<Slot>();
        if (!slot) return false;
        if (slot->instance && slot->instance.Get() != self) {
            engine::SceneObject::Destroy(&self->GetSceneObject());
            return false;
        }
        slot->instance = self;
        return true;
    }

private:
    struct Slot {
        engine::Ref<T> instance;
    };
};

}  // namespace tarnwick
