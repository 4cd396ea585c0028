#pragma once
// The typed half of an ECS component: `class CCar : public EntityComponent<CCar>`. Each type
// has its id and the list of its enabled components across all entities.
#include <cstddef>
#include <new>
#include <typeindex>

#include "engine/core/Engine.h"
#include "framework/ecs/ComponentTypeIds.h"
#include "framework/ecs/EcsReadOnlyList.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponentBase.h"
#include "framework/ecs/detail/ComponentSlab.h"

namespace quillon {

template <typename T>
class EntityComponent : public EntityComponentBase {
public:
    static int ID() { return ComponentTypeIds::IdOf(std::type_index(typeid(T))); }
    // Every enabled T: appended on enable; a removal moves the last one into the freed slot.
    static const EcsReadOnlyList<T*>& GetAllComponents() { return Active().list; }
    static T* GetFromEntity(const Entity& entity) { return entity.EComponent<T>(); }

    // The components of one type lie side by side (ComponentSlab.h); a subclass of T of another
    // size goes to the plain heap.
    static void* operator new(std::size_t size) {
        return size == sizeof(T) ? ComponentSlab<T>::Allocate() : ::operator new(size);
    }
    static void operator delete(void* component, std::size_t size) {
        if (size == sizeof(T))
            ComponentSlab<T>::Release(component);
        else
            ::operator delete(component);  // unsized: clang does not enable sized deallocation by default
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* component, std::size_t, std::align_val_t alignment) {
        ::operator delete(component, alignment);
    }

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
