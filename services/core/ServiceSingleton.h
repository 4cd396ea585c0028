#pragma once
// The SDK layer's service singleton: one behaviour on its own scene object, found or created on
// first use and kept across scene loads. A copy placed in a later scene removes its whole object
// when it is created, so the first instance serves for the life of the app. The slot is per engine.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "services/core/InstanceSlot.h"

namespace orvik {

// T names its object through `static constexpr const char* ObjectName`.
template <typename T>
class ServiceSingleton : public engine::Behaviour {
public:
    // The live instance; null only when no engine runs.
    static T* Instance() {
        return Slot::FindOrMake([]() -> T* {
            if (T* found = engine::Engine::Current()->Scenes().template FindFirstActiveOfType<T>())
                return found;
            engine::SceneObject* object = engine::SceneObject::Create(T::ObjectName);
            return object->AddComponent<T>();  // its creation hook fills the slot
        });
    }

protected:
    // Derived classes that need their own creation hook call this first and stop when it
    // answers false (this copy is being removed).
    bool ClaimSlot() {
        T* held = Slot::Find();
        if (held && held != this) {
            engine::SceneObject::Destroy(&GetSceneObject());
            return false;
        }
        if (!Slot::Hold(static_cast<T*>(this))) return false;
        engine::SceneObject::DontDestroyOnLoad(&GetSceneObject());
        return true;
    }
    void Awake() override { ClaimSlot(); }

private:
    using Slot = InstanceSlot<T>;
};

}  // namespace orvik
