/*
 * Builds the first-run chat, then hands the tutorial the scene objects of three buttons found on
 * the active bottom bar.
 */
#include "scenes/main/FirstRun.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/economy/bars/UI_DowShow.h"
#include "game/economy/firstrun/FirstRunChat.h"
#include "scenes/main/Tutorial.h"

namespace scenes {

namespace {
// A reference whose button is gone gives an empty object reference, so one absent button leaves
// the other targets usable.
engine::Ref<engine::SceneObject> ObjectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b ? &b->GetSceneObject() : nullptr;
}
}  // namespace

void BuildFirstRun() {
    tarnwick::BuildFirstRunChat();
    // The finger points at the bottom bar's purchases, built before.
    TutorButtons buttons;
    if (auto* bar = engine::Engine::Current()->Scenes().FindFirstActiveOfType<tarnwick::UI_DowShow>()) {
        buttons.addCar = ObjectOf(bar->m_AddCarBtn);
        buttons.merge = ObjectOf(bar->m_MergeBtn);
        buttons.addArea = ObjectOf(bar->m_AddAreaBtn);
    } else {
        engine::Log::Error("The tutorial finds no bottom bar to point at");
    }
    // Runs without a bar too, with all three references empty.
    BuildTutorial(buttons);
}

}  // namespace scenes
