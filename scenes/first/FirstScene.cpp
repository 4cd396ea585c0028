#include "scenes/first/FirstScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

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

void RegisterScenes(engine::Application& app) {
    auto& scenes = app.GetEngine().Scenes();
    scenes.Register("Loading", BuildTitle);
    scenes.LoadScene("Loading");
}

}  // namespace scenes
