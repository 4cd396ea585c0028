#pragma once
// The ECS world. Entity side: component masks, the enabled entities and the archetypes, brought
// up to date once a frame. System side: the catalogue of systems by exact type, the active
// systems sorted by execution order (equal orders keep their activation order), and the frame
// loop: on every frame, every physics step and the end of every frame it runs all active
// systems' pre hooks, then all main hooks, then all post hooks; after the end-of-frame hooks it
// updates the archetypes and has every active system deliver its entity changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "framework/core/bases/Singleton.h"
#include "framework/ecs/BaseSystem.h"
#include "framework/ecs/ComponentTypeIds.h"
#include "framework/ecs/EcsReadOnlyList.h"
#include "framework/ecs/EntitiesArchetype.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/OnEntitySystem.h"

namespace quillon {

class EcsWorld : public Singleton<EcsWorld> {
public:
    // Real seconds `AllSystemsInitializationAwaiter` waits for one system before it logs and
    // goes on with the next: the managers' limit.
    static constexpr double SystemInitializationTimeOut = 30.0;

    // The world, or null once it has shut down (without the warning `Instance` writes then).
    static EcsWorld* Available();

    // Entity side.
    static int GetEntityComponentID(std::type_index type) { return ComponentTypeIds::IdOf(type); }
    template <typename T>
    static int GetEntityComponentID() {
        return ComponentTypeIds::IdOf(std::type_index(typeid(T)));
    }
    void RegisterEntity(Entity* entity);
    void UnregisterEntity(Entity* entity);
    // The archetype kept under `key` (a system's id), made and filled with the matching
    // registered entities on the first call; the sets are read only then.
    EntitiesArchetype& GetArchetype(std::uint64_t key, const ComponentTypes& requiredComponentsTypes,
                                    const ComponentTypes& excludedComponentsTypes);
    const EcsReadOnlyList<Entity*>& RegisteredEntities() const { return _registeredEntities; }
    bool NeedToUpdateEntitiesRegistration() const { return _needToUpdateEntitiesRegistration; }
    void SetNeedToUpdateEntitiesRegistration() { _needToUpdateEntitiesRegistration = true; }
    std::size_t ArchetypeCount() const { return _archetypes.size(); }

    // System side, called by the systems.
    std::uint64_t NewSystemId() { return ++_lastSystemId; }
    void AddSystemToCatalog(BaseSystem* system, std::type_index systemType);
    void RemoveSystemFromCatalog(std::type_index systemType);
    bool CheckIfSystemCataloged(std::type_index systemType) const;
    bool CheckIfSystemEnabled(std::type_index systemType) const;
    void AddSystemToActive(BaseSystem* system);
    void RemoveSystemFromActive(BaseSystem* system);
    const std::vector<BaseSystem*>& ActiveSystems() const { return _activeSystems; }

    void DisableSystemsWithTag(const std::string& tag);
    void EnableSystemsWithTag(const std::string& tag);
    void DisableAllRegisteredSystems();
    void EnableAllRegisteredSystems();

    template <typename T>
    static engine::Task<void> SystemInitializationAwaiter() {
        return AwaitSystem(std::type_index(typeid(T)), FullTypeName(typeid(T)));
    }
    static engine::Task<void> SystemsWithTagInitializationAwaiter(std::string tag);
    // Each catalogued system is waited for up to SystemInitializationTimeOut real seconds; one
    // that does not initialise by then is logged and passed over.
    static engine::Task<void> AllSystemsInitializationAwaiter();

protected:
    void Initialization() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Shutdown {
        bool done = false;
    };
    struct CatalogEntry {
        std::type_index type;
        BaseSystem* system;
    };
    using Hook = void (BaseSystem::*)();

    bool IsShutDown() const;
    void MarkShutDown();
    void RunPass(Hook hook);
    void RunFixedStep();
    void RunEndOfFrame();
    void CheckEntitiesRegistrationUpdates();
    void UpdateEntity(Entity* entity, bool forced);
    void SetEnabledWhere(bool enabled, const std::optional<std::string>& tag);
    BaseSystem* CatalogedSystem(std::type_index systemType) const;
    std::vector<engine::Ref<BaseSystem>> CatalogSnapshot(const std::optional<std::string>& tag) const;
    static engine::Task<void> AwaitSystem(std::type_index type, std::string fullName);
    static engine::Task<void> AwaitSnapshot(std::optional<std::string> tag, double timeOut);

    int _registeredEntitiesCacheSize = 512;
    int _entitiesArchetypesDefaultCacheSize = 256;
    EcsReadOnlyList<Entity*> _registeredEntities{512};
    std::vector<std::unique_ptr<EntitiesArchetype>> _archetypes;  // creation order
    std::unordered_map<std::uint64_t, EntitiesArchetype*> _existingArchetypes;
    bool _needToUpdateEntitiesRegistration = false;

    std::vector<CatalogEntry> _systemsCatalog;  // catalogue order
    std::vector<BaseSystem*> _activeSystems;
    std::uint64_t _lastSystemId = 0;

    engine::Engine::HookHandle _fixedStepHook;
    engine::Engine::HookHandle _endOfFrameHook;
};

}  // namespace quillon
