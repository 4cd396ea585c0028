#include "scenes/loading/LoadingScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/core/AppLoader.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/firstrun/LoadingControl.h"
#include "game/economy/save/SaveNotice.h"
#include "game/ui/panels/PanelKit.h"

namespace scenes {

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {

// The bar's track and its fill, which grows from the left.
engine::Image* AddProgressBar(engine::SceneObject* parent) {
    constexpr engine::Vector2 position{0, -300}, size{520, 36};
    MakeBox(parent, "PgBarFrame", position, {size.x + 12, size.y + 12}, PaletteColour("ui_bar"), 8);
    MakeBox(parent, "PgBarTrack", position, size, PaletteColour("border_locked"), 0);
    engine::Image* fill = MakeBox(parent, "PgBar", position, size, PaletteColour("ui_accent"), 0);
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
    backdrop->AddComponent<engine::Image>()->SetColor(PaletteColour("sea"));

    MakeBox(screen, "TitlePlate", {0, 180}, {600, 220}, PaletteColour("ui_panel"), 36);
    MakeLabel(screen, "Title", {0, 205}, {680, 84 * 2}, 84, PaletteColour("ui_accent"), "我要当首富");
    MakeLabel(screen, "Slogan", {0, 120}, {680, 32 * 2}, 32, PaletteColour("ui_bar"),
              "从一辆小车开始，跑遍全中国");
    MakeLabel(screen, "Tip", {0, -200}, {680, 28 * 2}, 28, PaletteColour("ui_panel"),
              "小提示：三辆同级的车能合成一辆更好的车");
    engine::Image* bar = AddProgressBar(screen);
    engine::Label* loading =
        MakeLabel(screen, "LoadingText", {0, -370}, {680, 32 * 2}, 32, PaletteColour("ui_money"), "Loading");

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
