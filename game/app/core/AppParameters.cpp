/*
 * Copies the switches set on a scene object into flags kept per engine, which the static getters
 * read without needing the object.
 */
#include "game/app/core/AppParameters.h"

#include "engine/core/Engine.h"

namespace tarnwick {

namespace {
struct Flags {
    bool loadLevelInMenu = false;
    bool disableMultitouch = false;
};
}  // namespace

bool AppParameters::LoadLevelInMenu() {
    // With no flags to read, the getter answers false, the same as an unset switch.
    Flags* flags = engine::Engine::CurrentScoped<Flags>();
    return flags && flags->loadLevelInMenu;
}
bool AppParameters::DisableMultitouch() {
    Flags* flags = engine::Engine::CurrentScoped<Flags>();
    return flags && flags->disableMultitouch;
}

void AppParameters::Awake() {
    if (Flags* flags = engine::Engine::CurrentScoped<Flags>()) {
        flags->loadLevelInMenu = _loadLevelInMenu;
        flags->disableMultitouch = _disableMultitouch;
    }
}

}  // namespace tarnwick
