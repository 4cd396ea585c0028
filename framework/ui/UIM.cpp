/*
 * Forwards the facade's non-template calls to the UI manager. Calls that need an answer now go
 * through Immediate and turn into a logged no-op or null without a manager; the coroutines await
 * the manager first and then await its own task, so the caller resumes when the manager's work is
 * done.
 */
#include "framework/ui/UIM.h"

#include "engine/core/Log.h"

namespace quillon {

UIManager* UIM::Immediate() {
    UIManager* manager = Managers::Resolve<UIManager>();
    if (!manager) engine::Log::Error("[MUI]: Action failed. UI Manager is not initialized yet.");
    return manager;
}

// Without a running engine there is nothing to start the task on, and it is dropped silently.
void UIM::StartDetached(engine::Task<void> task) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->Tasks().Start(std::move(task));
}

UIEntity* UIM::ResolveUIEntity(std::type_index entityType) {
    UIManager* manager = Immediate();
    return manager ? manager->ResolveUIEntity(entityType) : nullptr;
}

// Answers null both when no manager comes and when the entity fails to register in time; only the
// second case is logged by the manager.
engine::Task<engine::Ref<UIEntity>> UIM::ResolveUIEntityAsync(std::type_index entityType, float timeOut) {
    engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
    if (!manager) co_return nullptr;
    co_return co_await manager->ResolveUIEntityAsync(entityType, timeOut);
}

void UIM::HideAllUI() {
    if (UIManager* manager = Immediate()) manager->HideAllUI();
}

void UIM::SetAllUiInteractable(bool interactable) {
    if (UIManager* manager = Immediate()) manager->SetAllUiInteractable(interactable);
}

void UIM::SetFadeColor(engine::Color newColor) {
    if (UIManager* manager = Immediate()) manager->SetFadeColor(newColor);
}

engine::Task<void> UIM::ShowTransition(std::string transitionKey, TaskFactory taskToAwait) {
    engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
    if (!manager) co_return;
    co_await manager->ShowTransition(std::move(transitionKey), std::move(taskToAwait));
}

engine::Task<void> UIM::HideCurrentWindow(bool withAnimation) {
    engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
    if (!manager) co_return;
    co_await manager->HideCurrentWindow(withAnimation);
}

// Alpha 1 is the fully covered screen, 0 the clear one.
engine::Task<void> UIM::Fade(float duration) {
    return FadeTo(1, duration);
}
engine::Task<void> UIM::FadeOut(float duration) {
    return FadeTo(0, duration);
}

engine::Task<void> UIM::FadeTo(float targetAlpha, float duration) {
    engine::Ref<UIManager> manager = co_await Managers::ResolveAsync<UIManager>();
    if (!manager) co_return;
    co_await manager->FadeTo(targetAlpha, duration);
}

}  // namespace quillon
