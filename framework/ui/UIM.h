/*
 * Gives game code calls keyed by window or panel class, without a manager at hand. A waiting
 * member awaits the manager, leaves on null, and then awaits the manager's own task, so its caller
 * resumes when that work ends. Type lookups are made after the wait and so see what was registered
 * in the meantime. The templates live here because they are instantiated per class; the rest is
 * defined in the source file.
 */
#pragma once
// The static road from game code to the one UI manager. Immediate members find the manager at
// once and log "[MUI]: Action failed. UI Manager is not initialized yet." without one; waiting
// members first wait (up to 30 s) for its registration and do nothing when none comes.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "framework/core/managers/Managers.h"
#include "framework/ui/UIManager.h"

namespace quillon {

// Keeps no state: the manager is looked up afresh on each call, so one that was replaced between
// two calls is picked up without any reset.
class UIM {
public:
    using TaskFactory = UIManager::TaskFactory;

    template <typename T>
    static T* ResolveUIEntity() {
        UIManager* manager = Immediate();
        return manager ? manager->ResolveUIEntity<T>() : nullptr;
    }
    static UIEntity* ResolveUIEntity(std::type_index entityType);
    // The time-out starts only once the manager is found and comes on top of the wait for it. With
    // the default, that is up to 30 s for the manager and another 30 s for the entity.
    template <typename T>
    static engine::Task<engine::Ref<T>> ResolveUIEntityAsync(float timeOut = DEFAULT_TIMEOUT) {
        engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
        if (!manager) co_return nullptr;
        co_return co_await manager->ResolveUIEntityAsync<T>(timeOut);
    }
    static engine::Task<engine::Ref<UIEntity>> ResolveUIEntityAsync(std::type_index entityType,
                                                                    float timeOut = DEFAULT_TIMEOUT);

    static void HideAllUI();
    static void SetAllUiInteractable(bool interactable);
    static void SetFadeColor(engine::Color newColor);

    static engine::Task<void> ShowTransition(std::string transitionKey, TaskFactory taskToAwait = nullptr);
    template <typename T>
    static engine::Task<void> ShowWindowWithTransition(std::string transitionKey,
                                                       TaskFactory taskToAwait = nullptr) {
        engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
        if (!manager) co_return;
        co_await manager->ShowWindowWithTransition<T>(std::move(transitionKey), std::move(taskToAwait));
    }
    template <typename T>
    static engine::Task<void> ShowWindow(bool withPreviousWindowCloseAnimation = true) {
        engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
        if (!manager) co_return;
        co_await manager->ShowWindow<T>(withPreviousWindowCloseAnimation);
    }
    // A class with no registered instance ends in the manager's warning, not in an error or a wait
    // for the window to appear.
    template <typename T>
    static engine::Task<void> HideWindow(bool withAnimation = true) {
        engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
        if (!manager) co_return;
        T* window = manager->ResolveUIEntity<T>();
        if (!window) {
            manager->WarnWindowNotOpened(typeid(T));
            co_return;
        }
        co_await manager->HideWindow(window, withAnimation);
    }
    static engine::Task<void> HideCurrentWindow(bool withAnimation = true);
    template <typename T>
    static engine::Task<void> ShowPanel(bool withAnimation = true) {
        engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
        if (!manager) co_return;
        co_await manager->ShowPanel<T>(withAnimation);
    }
    // The lookup yields null for a panel that is not registered, and the answer to that is left to
    // the manager's HidePanel.
    template <typename T>
    static engine::Task<void> HidePanel(bool withAnimation = true) {
        engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
        if (!manager) co_return;
        co_await manager->HidePanel(manager->ResolveUIEntity<T>(), withAnimation);
    }
    // Returns at once; the hides begin once the manager is found.
    template <typename T>
    static void HideAllPanelsOfType(const std::vector<UIPanel*>& exceptions = {}) {
        // The caller's raw pointers could dangle during the wait for the manager, so they become
        // Refs before the task starts.
        std::vector<engine::Ref<UIPanel>> kept(exceptions.begin(), exceptions.end());
        StartDetached(HideAllPanelsOfTypeAsync<T>(std::move(kept)));
    }

    static engine::Task<void> Fade(float duration);
    static engine::Task<void> FadeOut(float duration);
    static engine::Task<void> FadeTo(float targetAlpha, float duration);

private:
    static constexpr float DEFAULT_TIMEOUT = 30.0f;

    // The registered manager, or null after logging the facade's error.
    static UIManager* Immediate();
    static void StartDetached(engine::Task<void> task);

    template <typename T>
    static engine::Task<void> HideAllPanelsOfTypeAsync(std::vector<engine::Ref<UIPanel>> exceptions) {
        engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
        if (!manager) co_return;
        // Panels destroyed during the wait drop out here: of three exceptions with one destroyed,
        // two are passed on. Raw pointers will do again, since there is no further wait before the
        // call.
        std::vector<UIPanel*> alive;
        for (const auto& panel : exceptions)
            if (panel) alive.push_back(panel.Get());
        manager->HideAllPanelsOfType<T>(alive);
    }
};

}  // namespace quillon
