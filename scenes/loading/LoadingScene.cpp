#include "scenes/loading/LoadingScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/core/AppLoader.h"
#include "game/economy/firstrun/LoadingControl.h"
#include "game/economy/save/SaveNotice.h"

namespace scenes {

namespace {
const engine::Color Backdrop = engine::Color::FromHex(0x20344fff);  // the palette's sea
const engine::Color Gold = engine::Color::FromHex(0xffd23fff);
const engine::Color Accent = engine::Color::FromHex(0xff9f1cff);
const engine::Color Panel = engine::Color::FromHex(0xfff8eaff);
const engine::Color Shadow = engine::Color::FromHex(0x1b2433ff);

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

engine::Image* AddBox(engine::SceneObject* parent, const char* name, engine::Vector2 position,
                      engine::Vector2 size, engine::Color color, float radius) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

// The bar's track and its fill, which grows from the left.
engine::Image* AddProgressBar(engine::SceneObject* parent) {
    constexpr engine::Vector2 position{0, -300}, size{520, 36};
    AddBox(parent, "PgBarFrame", position, {size.x + 12, size.y + 12}, Shadow, 8);
    AddBox(parent, "PgBarTrack", position, size, engine::Color::FromHex(0x3e444dff), 0);
    engine::Image* fill = AddBox(parent, "PgBar", position, size, Accent, 0);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    return fill;
}
}  // namespace

void BuildLoadingScene(engine::Scene&) {
    // One canvas for the whole start: the progress bar, then the app loader's cover, kept across
    // the load and faded out once the game scene is ready.
    engine::SceneObject* screen = engine::CreateCanvas("AppLoader", 100);
    screen->SetActive(false);
    engine::SceneObject::DontDestroyOnLoad(screen);
    screen->AddComponent<engine::CanvasGroup>();
    engine::SceneObject* backdrop = engine::CreateUIObject("Backdrop", screen);
    engine::RectTransform::Of(*backdrop).Stretch();
    backdrop->AddComponent<engine::Image>()->SetColor(Backdrop);

    AddBox(screen, "TitlePlate", {0, 180}, {600, 220}, Panel, 36);
    AddLabel(screen, "Title", {0, 205}, 84, Accent, "我要当首富");
    AddLabel(screen, "Slogan", {0, 120}, 32, Shadow, "从一辆小车开始，跑遍全中国");
    AddLabel(screen, "Tip", {0, -200}, 28, Panel, "小提示：三辆同级的车能合成一辆更好的车");
    engine::Image* bar = AddProgressBar(screen);
    engine::Label* loading = AddLabel(screen, "LoadingText", {0, -370}, 32, Gold, "Loading");

    // The loader starts when the controller enables it.
    auto* appLoader = screen->AddComponent<tarnwick::AppLoader>();
    appLoader->_loadingText = loading;
    appLoader->SetEnabled(false);
    auto* control = screen->AddComponent<tarnwick::LoadingControl>();
    control->PgBar = bar;
    control->_gameLoader = appLoader;
    control->_statusText = loading;
    screen->SetActive(true);

    // Outlives the loading screen: what became of the save is told over the game.
    engine::SceneObject* notice = engine::SceneObject::Create("SaveNotice");
    engine::SceneObject::DontDestroyOnLoad(notice);
    notice->AddComponent<tarnwick::SaveNotice>();
}

}  // namespace scenes
