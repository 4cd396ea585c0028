/*
 * Gives a developer's console access to the balance, the level and the save. Getters and setters
 * look MData up on each call: without it the getters return 0 and the setters do nothing and
 * notify nobody. ResetData waits for MData instead, then deactivates the scene, resets the data,
 * saves and requests the quit, in that order.
 */
#include "features/debug/DebugOptions.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/core/managers/Managers.h"
#include "game/app/managers/MData.h"
#include "services/storage/Prefstore.h"

namespace features {

DebugOptions& DebugOptions::Current() {
    // Needs a running engine, as the instance lives in that engine's scope.
    return engine::Engine::Current()->Scoped<DebugOptions>();
}

mpz_class DebugOptions::CurrentMoney() const {
    const tarnwick::MData* data = quillon::Managers::Resolve<tarnwick::MData>();
    return data ? data->Money.Value() : mpz_class(0);
}

void DebugOptions::SetCurrentMoney(const mpz_class& value) {
    tarnwick::MData* data = quillon::Managers::Resolve<tarnwick::MData>();
    if (!data) return;
    // A negative balance is stored as 0.
    data->Money.SetValue(value < 0 ? mpz_class(0) : value);
    Notify("CurrentMoney");
}

std::int32_t DebugOptions::CurrentLevel() const {
    const tarnwick::MData* data = quillon::Managers::Resolve<tarnwick::MData>();
    return data ? data->Level.Value() : 0;
}

void DebugOptions::SetCurrentLevel(std::int32_t value) {
    tarnwick::MData* data = quillon::Managers::Resolve<tarnwick::MData>();
    if (!data) return;
    data->Level.SetValue(value);
    // The indicator is a separate value and has to be set along with the level to stay equal to
    // it.
    data->LevelIndicator.SetValue(value);
    Notify("CurrentLevel");
}

engine::Task<void> DebugOptions::ResetData() {
    engine::Ref<tarnwick::MData> data = co_await quillon::Managers::ResolveAsync<tarnwick::MData>();
    engine::Engine* engine = engine::Engine::Current();
    if (!data || !engine) co_return;
    // The running game stops first, so none of its autosaves writes an old value back after the
    // store is emptied.
    std::vector<engine::SceneObject*> roots;
    // The root pointers are copied first, so code that reacts to a deactivation and changes the
    // scene's root list cannot disturb the loop.
    for (const auto& root : engine->Scenes().ActiveScene().Roots()) roots.push_back(root.get());
    for (engine::SceneObject* root : roots) root->SetActive(false);
    data->ResetData();
    orvik::Prefstore::Save();
    engine->RequestQuit();
}

void DebugOptions::Notify(const std::string& property) {
    for (const auto& listener : _listeners)
        if (listener) listener(property);
}

}  // namespace features
