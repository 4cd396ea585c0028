#include "scenes/loading/LoadingScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/core/AppLoader.h"
#include "scenes/loading/LoadingStart.h"

namespace scenes {

namespace {
engine::Label* AddLabel(engine::SceneObject* parent, const char* name, engine::Vector2 position, float size,
                        engine::Color color, const char* text) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, {680, size * 2});
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetText(text);
    return label;
}
}  // namespace

void BuildLoadingScene(engine::Scene&) {
    // The loader covers the switch and outlives this scene, above the game scene's UI.
    engine::SceneObject* loader = engine::CreateCanvas("AppLoader", 100);
    loader->SetActive(false);
    engine::SceneObject::DontDestroyOnLoad(loader);
    loader->AddComponent<engine::CanvasGroup>();
    engine::SceneObject* backdrop = engine::CreateUIObject("Backdrop", loader);
    engine::RectTransform::Of(*backdrop).Stretch();
    backdrop->AddComponent<engine::Image>()->SetColor(engine::Color::FromRGBA8(24, 28, 40));
    AddLabel(loader, "Title", {0, 120}, 72, engine::Color::FromRGBA8(255, 214, 90), "我要当首富");
    engine::Label* loading =
        AddLabel(loader, "LoadingText", {0, -80}, 36, engine::Color::FromRGBA8(220, 224, 235), "Loading");
    auto* appLoader = loader->AddComponent<tarnwick::AppLoader>();
    appLoader->_loadingText = loading;

    engine::SceneObject* start = engine::SceneObject::Create("LoadingStart");
    start->AddComponent<LoadingStart>()->_loader = loader;
}

}  // namespace scenes
