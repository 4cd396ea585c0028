/*
 * Ties a manager's life to the shared container through the engine's hooks. Awake catalogues the
 * runtime class, OnEnable starts the initialisation task, and a finished initialisation registers
 * the object under T. OnDisable withdraws that registration and empties LifetimeDisposables;
 * OnDestroy takes the class out of the catalogue. Three private fields decide whether an
 * initialisation that ends late may still register.
 */
#pragma once
// Manager bases. `Manager<>` is the plain base (the UI manager derives from it and registers by
// hand); `Manager<T>` names its concrete class, enters the managers' catalogue when created,
// runs `ManagerInitialization` on every enable and registers under T when it completes.
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/core/bases/MBWithLog.h"
#include "framework/core/managers/ManagersContainer.h"
#include "framework/core/bases/Singleton.h"

namespace quillon {

template <typename T = void>
class Manager;

template <>
class Manager<void> : public MBWithLog {
protected:
    void Awake() override {}
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
};

namespace detail {
// Left undefined, so a static function of that name has no owner type and the concepts below come
// out false.
template <typename P>
struct MemberOwner;
// The type of &T::name keeps the declaring class: for an inherited Awake it is a member pointer of
// Manager<T>, so the owner found here is Manager<T> and not T.
template <typename C, typename M>
struct MemberOwner<M C::*> {
    using type = C;
};
// True when T itself (not a base) declares an accessible member of that name.
#define QUILLON_DECLARES_OWN(T, name) \
    requires {                        \
        &T::name;                     \
    }                                 \
    &&std::is_same_v<typename ::quillon::detail::MemberOwner<decltype(&T::name)>::type, T>
template <typename T>
concept DeclaresAwake = QUILLON_DECLARES_OWN(T, Awake);
template <typename T>
concept DeclaresStart = QUILLON_DECLARES_OWN(T, Start);
template <typename T>
concept DeclaresOnEnable = QUILLON_DECLARES_OWN(T, OnEnable);
template <typename T>
concept DeclaresOnDisable = QUILLON_DECLARES_OWN(T, OnDisable);
template <typename T>
concept DeclaresOnDestroy = QUILLON_DECLARES_OWN(T, OnDestroy);
#undef QUILLON_DECLARES_OWN
}  // namespace detail

template <typename T>
class Manager : public Manager<> {
public:
    static engine::Task<engine::Ref<T>> ResolveAsync() {
        ManagersContainer* container = ManagersContainer::Instance();
        if (!container) throw std::runtime_error("[ManagersContainer]: the managers container is shut down");
        co_return co_await container->template ResolveAsync<T>(ManagersContainer::DEFAULT_TIMEOUT);
    }
    static T* Resolve() {
        ManagersContainer* container = ManagersContainer::Instance();
        return container ? container->template Resolve<T>() : nullptr;
    }

protected:
    // The checks sit in the constructor body because that is instantiated once T is complete; the
    // class itself is instantiated earlier, as T's base. An override with the same signature is
    // already refused by final, so what is left to report is a hiding one such as Awake(int).
    Manager() {
        // The engine's hooks belong to this class; a subclass that declares one of them hides it.
        if constexpr (detail::DeclaresAwake<T>) ReportProhibited("Awake");
        if constexpr (detail::DeclaresStart<T>) ReportProhibited("Start");
        if constexpr (detail::DeclaresOnEnable<T>) ReportProhibited("OnEnable");
        if constexpr (detail::DeclaresOnDisable<T>) ReportProhibited("OnDisable");
        if constexpr (detail::DeclaresOnDestroy<T>) ReportProhibited("OnDestroy");
    }

    virtual engine::Task<void> ManagerInitialization() { co_return; }
    virtual void OnManagerDisable() {}

    // Makes the manager resolvable before its initialisation ends. OnEnable resets the flag, so
    // call this after that, for example from ManagerInitialization; the automatic registration
    // then stays out.
    void ForceRegistration() {
        _skipRegistrationOnEnable = true;
        ManagersContainer* container = ManagersContainer::Instance();
        if (!container) return;
        if (container->template Resolve<T>()) {
            engine::Log::Info("[Manager]: Manager " + FullTypeName(typeid(T)) + " is already registered.",
                              &GetSceneObject());
            return;
        }
        container->RegisterManager(Self());
    }

    // During initialisation the flag keeps the pending task from registering; it holds until the
    // next enable.
    void AbortRegistration() {
        _skipRegistrationOnEnable = true;
        LifetimeDisposables.Clear();
        if (ManagersContainer* container = ManagersContainer::Instance())
            container->UnregisterManager(Self());
    }

    engine::CompositeDisposable LifetimeDisposables;

    void Awake() final {
        ManagersContainer* container = ManagersContainer::Instance();
        if (!container) {
            engine::Log::Error("[Manager]: " + FullTypeName(typeid(T)) +
                                   " can't be catalogued: the managers container is shut down",
                               &GetSceneObject());
            return;
        }
        // typeid(*this) is the most derived class, possibly a subclass of T; OnDestroy removes by
        // the same key.
        container->AddManagerToCatalog(typeid(*this), this);
    }
    void Start() final {}
    void OnEnable() final {
        _skipRegistrationOnEnable = false;
        _enabled = true;
        // Example: the first enable takes 1, then a disable and a second enable follow, which
        // takes 2. When the first task ends, _enabled is true again, and only 1 != 2 stops it from
        // registering ahead of the second.
        const std::uint64_t generation = ++_enableGeneration;
        RunTask(InitializeAndRegister(generation));
    }
    void OnDisable() final {
        // Cleared first, so an initialisation still in flight gives up. The object leaves the
        // registry before its subscriptions are dropped, and OnManagerDisable runs with
        // LifetimeDisposables already emptied.
        _enabled = false;
        if (ManagersContainer* container = ManagersContainer::Instance())
            container->UnregisterManager(Self());
        LifetimeDisposables.Clear();
        OnManagerDisable();
    }
    void OnDestroy() final {
        if (ManagersContainer* container = ManagersContainer::Instance())
            container->RemoveManagerFromCatalog(typeid(*this), this);
    }

private:
    T* Self() { return static_cast<T*>(this); }

    void ReportProhibited(const char* methodName) const {
        engine::Log::Error("[Manager]: Prohibited method declared! Manager = " + FullTypeName(typeid(T)) +
                           "; methodName = " + methodName);
    }

    engine::Task<void> InitializeAndRegister(std::uint64_t generation) {
        co_await ManagerInitialization();
        // A disable (or a later enable) while initialising supersedes this registration.
        if (_skipRegistrationOnEnable || !_enabled || generation != _enableGeneration) co_return;
        if (ManagersContainer* container = ManagersContainer::Instance()) container->RegisterManager(Self());
    }

    bool _skipRegistrationOnEnable = false;
    bool _enabled = false;
    std::uint64_t _enableGeneration = 0;
};

}  // namespace quillon
