#pragma once
// Base of every ECS system: a behaviour that joins the world's catalogue when created,
// initialises asynchronously each time it is enabled and then receives the world's ordered
// pre, main and post hooks of every frame, every physics step and the end of every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/bases/MBSystemWithLog.h"
#include "framework/ecs/SystemDeclaration.h"

namespace quillon {

class EcsWorld;

class BaseSystem : public MBSystemWithLog {
public:
    static constexpr int MinExecutionOrder = -100;
    static constexpr int MaxExecutionOrder = 100;

    // The declaration of the exact class, merged with its bases' (see SystemDeclaration.h).
    static void Declare(SystemDeclaration&) {}
    static const SystemDeclaration& StaticDeclaration();
    virtual const SystemDeclaration& Declaration() const { return StaticDeclaration(); }

    std::int8_t ExecutionOrder() const { return _executionOrder; }
    const std::vector<std::string>& Tags() const { return _tags; }
    // True once an enable sequence has finished; false again only for a new system.
    const engine::ReadOnlyReactiveProperty<bool>& Initialized() const { return _initialized; }
    engine::CompositeDisposable& LifetimeDisposables() { return _lifetimeDisposables; }
    // Unique within the world for the whole run: it keys this system's archetype.
    std::uint64_t SystemId() const { return _systemId; }

    // The world's way into the hooks.
    void i_OnSystemPreUpdate() { OnSystemPreUpdate(); }
    void i_OnSystemUpdate() { OnSystemUpdate(); }
    void i_OnSystemPostUpdate() { OnSystemPostUpdate(); }
    void i_OnSystemPreFixedUpdate() { OnSystemPreFixedUpdate(); }
    void i_OnSystemFixedUpdate() { OnSystemFixedUpdate(); }
    void i_OnSystemPostFixedUpdate() { OnSystemPostFixedUpdate(); }
    void i_OnSystemPreLateUpdate() { OnSystemPreLateUpdate(); }
    void i_OnSystemLateUpdate() { OnSystemLateUpdate(); }
    void i_OnSystemPostLateUpdate() { OnSystemPostLateUpdate(); }
    void i_UpdateEntitiesRegistration() { OnSystemUpdateEntitiesRegistration(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override {}
    virtual engine::Task<void> Initialization();
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    virtual void OnSystemUpdateEntitiesRegistration() {}
    virtual engine::Task<void> OnSystemEnable();
    virtual void OnSystemDisable() {}
    virtual void OnSystemPreUpdate() {}
    virtual void OnSystemUpdate() {}
    virtual void OnSystemPostUpdate() {}
    virtual void OnSystemPreFixedUpdate() {}
    virtual void OnSystemFixedUpdate() {}
    virtual void OnSystemPostFixedUpdate() {}
    virtual void OnSystemPreLateUpdate() {}
    virtual void OnSystemLateUpdate() {}
    virtual void OnSystemPostLateUpdate() {}

    // Logs every declared required system the world has not catalogued.
    void CheckForDependentSystems() const;
    // Whether the enable sequence that saw `serial` is still the current one.
    bool IsCurrentEnable(std::uint64_t serial) const { return serial == _enableSerial; }
    std::uint64_t EnableSerial() const { return _enableSerial; }

private:
    engine::Routine EnableSequence(std::uint64_t serial);

    std::int8_t _executionOrder = 0;
    std::vector<std::string> _tags;
    engine::ReactiveProperty<bool> _initialized{false};
    engine::CompositeDisposable _lifetimeDisposables;
    std::uint64_t _systemId = 0;
    std::uint64_t _enableSerial = 0;
};

}  // namespace quillon
