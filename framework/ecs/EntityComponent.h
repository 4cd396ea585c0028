#pragma once
// The typed half of an ECS component: `class CCar : public EntityComponent<CCar>`. Each type
// has its id and the list of its enabled components across all entities.
#include <typeindex>

#include "engine/core/Engine.h"
#include "framework/ecs/ComponentTypeIds.h"
#include "framework/ecs/EcsReadOnlyList.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponentBase.h"

namespace quillon {

template <typename T>
class EntityComponent : public EntityComponentBase {
public:
    static int ID() { return ComponentTypeIds::IdOf(std::type_index(typeid(T))); }
    // Every enabled T: appended on enable; a removal moves the last one into the freed slot.
    static const EcsReadOnlyList<T*>& GetAllComponents() { return Active().list; }
    static T* GetFromEntity(const Entity& entity) { return entity.EComponent<T>(); }

private:
    struct ActiveComponents {
        EcsReadOnlyList<T*> list{64};
    };
    static ActiveComponents& Active() {
        ActiveComponents* active = engine::Engine::CurrentScoped<ActiveComponents>();
        if (!active) throw std::logic_error("ECS components need a running engine");
        return *active;
    }
    void ListAsActive() override { Active().list.Add(static_cast<T*>(this)); }
    void UnlistAsActive() override { Active().list.Remove(static_cast<T*>(this)); }
};

}  // namespace quillon
