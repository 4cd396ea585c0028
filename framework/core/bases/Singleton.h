#pragma once
// One reachable instance of T: found in the loaded scenes or created on first access (and then
// kept across scene loads). `Initialization` runs once per run; once any T is destroyed or the
// app quits, `Instance` warns and answers null for the rest of the run. The class-level state
// lives with the running engine, so a new engine (a new test) starts afresh.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/bases/MBWithLog.h"
#include "framework/core/extensions/TypeName.h"

namespace quillon {

template <typename T>
class Singleton : public MBWithLog {
public:
    static T* Instance() {
        State* state = engine::Engine::CurrentScoped<State>();
        if (!state) return nullptr;
        if (state->shuttingDown) {
            engine::Log::Warning("[Singleton] Instance '" + FullTypeName(typeid(T)) +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        if (!state->instance) {
            state->instance = engine::Engine::Current()->Scenes().template FindFirstActiveOfType<T>();
            if (!state->instance) {
                auto* object = engine::SceneObject::Create(ShortTypeName(typeid(T)));
                T* created = object->AddComponent<T>();
                state->instance = created;
                engine::SceneObject::DontDestroyOnLoad(object);
            }
            if (!state->initialized && state->instance) {
                state->initialized = true;
                static_cast<Singleton*>(state->instance.Get())->Initialization();
            }
        }
        return state->instance.Get();
    }

protected:
    virtual void Initialization() {}

    void OnApplicationQuit() override { MarkShuttingDown(); }
    void OnDestroy() override { MarkShuttingDown(); }
    void Awake() override {
        State* state = engine::Engine::CurrentScoped<State>();
        if (state && !state->initialized) {
            state->initialized = true;
            Initialization();
        }
    }

private:
    struct State {
        bool initialized = false;
        bool shuttingDown = false;
        engine::Ref<T> instance;
    };
    static void MarkShuttingDown() {
        if (State* state = engine::Engine::CurrentScoped<State>()) state->shuttingDown = true;
    }
};

}  // namespace quillon
