#include "game/economy/bars/BoostButtonsView.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/income/ClickAddMoneyController.h"

namespace tarnwick {

using tarnwick::PaletteColour;

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// The entry buttons' look: a cream disc with a picture and an outlined caption under it.
constexpr float kButtonSize = 84;
// Design units from the screen's centre: the row clears the bottom bar (its top at -390) and the
// tutorial's hints over it, and stays between the entry columns along the edges.
constexpr float kRowY = -245;
constexpr float kSpacing = 150;
constexpr float kStatusAbove = 60;  // the countdown or figure over each button
// Over the bars (3) and the entry columns (5), under the panels (8) that open over the map.
constexpr int kSortingOrder = 6;

engine::Label* AddLabel(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size,
                        float fontSize, Color colour) {
    SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetWrap(false);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* AddBoostButton(SceneObject* row, const std::string& name, float x, const std::string& caption,
                               const std::filesystem::path& icon) {
    SceneObject* object = engine::CreateUIObject(name, row, {x, kRowY}, {kButtonSize, kButtonSize});
    auto* face = object->AddComponent<engine::Image>();
    face->SetColor(PaletteColour("ui_panel"));
    face->SetCornerRadius(kButtonSize / 2);
    SceneObject* picture = engine::CreateUIObject("Icon", object, {0, 4}, {60, 60});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Load(icon));  // a missing picture leaves the face plain
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    engine::Label* text =
        AddLabel(object, "Caption", {0, -kButtonSize / 2 - 4}, {130, 30}, 22, PaletteColour("white"));
    text->SetText(caption);
    text->SetOutline(PaletteColour("ui_text"), 2);
    return object->AddComponent<engine::Button>();
}

// A countdown over a button, shown by the controller only while its boost runs.
engine::Label* AddCountdown(SceneObject* row, const std::string& name, float x) {
    engine::Label* label =
        AddLabel(row, name, {x, kRowY + kStatusAbove}, {140, 40}, 30, PaletteColour("ui_money"));
    label->SetOutline(PaletteColour("ui_text"), 3);
    label->SetText("00:00");
    label->GetSceneObject().SetActive(false);
    return label;
}
}  // namespace

void BuildBoostButtons(const std::filesystem::path& assetDir) {
    tarnwick::ClickAddMoneyController* tap = tarnwick::ClickAddMoneyController::Instance();
    if (!tap) return;  // the money layer was not built: nothing to boost
    const std::filesystem::path icons = assetDir / "icons";
    SceneObject* canvas = engine::CreateCanvas("Boosts", kSortingOrder);
    SceneObject* row = engine::CreateUIObject("BoostButtons", canvas);
    engine::RectTransform::Of(*row).Stretch();

    tap->DoubleGetMoneyBtns =
        AddBoostButton(row, "DoubleGetMoney", -kSpacing, "双倍收益", icons / "reward_double.png");
    tap->DShowTime_T = AddCountdown(row, "DShowTime", -kSpacing);
    tap->AutoClickBtns = AddBoostButton(row, "AutoClick", 0, "自动点击", icons / "reward_autotap.png");
    tap->AShowTime_T = AddCountdown(row, "AShowTime", 0);

    engine::Button* connector =
        AddBoostButton(row, "AddConnector", kSpacing, "金币+1", icons / "reward_connector.png");
    tap->AddConnectorNums = connector;
    // The coins one tap throws, as a badge on the button's corner.
    SceneObject* badge =
        engine::CreateUIObject("ConnectorBadge", &connector->GetSceneObject(), {34, 34}, {44, 44});
    auto* disc = badge->AddComponent<engine::Image>();
    disc->SetColor(PaletteColour("ui_green"));
    disc->SetCornerRadius(22);
    disc->SetRaycastTarget(false);
    tap->ConnectorNums_T = AddLabel(badge, "ConnectorNums", {0, 0}, {44, 40}, 26, PaletteColour("white"));
    // The value of one tap over the connector button.
    engine::Label* perTap = AddLabel(row, "ClickEarnings", {kSpacing, kRowY + kStatusAbove}, {200, 40}, 28,
                                     PaletteColour("white"));
    perTap->SetOutline(PaletteColour("ui_text"), 3);
    tap->ClickEarnings_T = perTap;
    // The controller wires the buttons and fills the labels on its first frame.
}

}  // namespace tarnwick
