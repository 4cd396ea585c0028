#pragma once
// A running engine with its ECS world, three plain component types and a journal systems write
// their hooks to (kept with the engine, so every test starts with an empty one).
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/ecs/EcsWorld.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/OnEntitySystem.h"
#include "support/EngineFixture.h"

namespace ecs_test {

using testing_support::Journal;

struct CA : quillon::EntityComponent<CA> {};
struct CB : quillon::EntityComponent<CB> {};
struct CC : quillon::EntityComponent<CC> {};

inline Journal& Notes() {
    return engine::Engine::Current()->Scoped<Journal>();
}

class EcsTest : public testing_support::EngineTest {
protected:
    EcsTest() { world = quillon::EcsWorld::Instance(); }

    // An entity object with components T... (the entity itself is added by the first one).
    template <typename... T>
    engine::SceneObject* MakeEntity(const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        object->AddComponent<quillon::Entity>();
        (object->AddComponent<T>(), ...);
        return object;
    }
    static quillon::Entity* EntityOf(engine::SceneObject* object) {
        return object->GetComponent<quillon::Entity>();
    }
    template <typename S>
    S* AddSystem(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<S>();
    }

    quillon::EcsWorld* world = nullptr;
};

// An entity system that writes "<name>.+<entity>" / "<name>.-<entity>" for its deliveries.
class RecordingEntitySystem : public quillon::OnEntitySystem {
protected:
    std::string Me() const { return GetSceneObject().Name(); }
    void OnEntityRegistered(quillon::Entity& e) override {
        Notes().push_back(Me() + ".+" + e.GetSceneObject().Name());
    }
    void OnEntityUnregistered(quillon::Entity& e) override {
        Notes().push_back(Me() + ".-" + e.GetSceneObject().Name());
    }
};

}  // namespace ecs_test
