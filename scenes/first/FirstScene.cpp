/*
 * Registers a single scene that shows the title and then starts the systems. The application
 * overload supplies the engine's scene manager and the program's system classes, then defers to
 * the other one.
 */
#include "scenes/first/FirstScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "scenes/systems/GameSystems.h"

namespace scenes {

namespace {
// Until the game's own scenes exist, the first scene shows its title.
void BuildTitle(engine::Scene&) {
    engine::SceneObject* canvas = engine::CreateCanvas("Canvas");
    engine::SceneObject* title = engine::CreateUIObject("Title", canvas, {0, 0}, {680, 160});
    auto* label = title->AddComponent<engine::Label>();
    label->SetFontSize(72);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::FromRGBA8(255, 214, 90));
    label->SetText("我要当首富");
}
}  // namespace

void RegisterScenes(engine::SceneManager& scenes, std::vector<quillon::SystemClass> systems) {
    // The list is moved into the builder, which owns it for as long as the scene stays registered
    // and can use it on every load.
    scenes.Register("Loading", [systems = std::move(systems)](engine::Scene& scene) {
        BuildTitle(scene);
        quillon::RunSystemsStartUp(systems);
    });
    // Comes after Register, since the name has to be known before it can be loaded.
    scenes.LoadScene("Loading");
}

void RegisterScenes(engine::Application& app) {
    RegisterScenes(app.GetEngine().Scenes(), GameSystemClasses());
}

}  // namespace scenes
