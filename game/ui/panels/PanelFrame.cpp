/*
 * Builds panels and their small pieces in code: each builder creates a UI object under the given
 * parent, adds its components and hands back a plain pointer to the part callers work with.
 * MakePanelFrame nests these pieces as canvas, full-screen root, card, then title bar and close
 * button. The frame comes back hidden and its close button has no listener yet, so the caller
 * fills the card, binds the close click and opens the panel through the group.
 */
#include "game/ui/panels/PanelFrame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace tarnwick {

namespace look {
engine::Color Panel() {
    return engine::Color::FromRGBA8(255, 248, 234);
}
engine::Color Text() {
    return engine::Color::FromRGBA8(58, 46, 36);
}
engine::Color Accent() {
    return engine::Color::FromRGBA8(255, 159, 28);
}
engine::Color Green() {
    return engine::Color::FromRGBA8(59, 178, 115);
}
engine::Color Money() {
    return engine::Color::FromRGBA8(255, 210, 63);
}
}  // namespace look

engine::Label* MakeLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size, float fontSize, engine::Color color, const std::string& text) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetText(text);
    // Text takes no taps, so a caption lying over a button leaves the click to the button's face.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeTextButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, engine::Color face, const std::string& caption) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(face);
    // Half the height rounds the short ends fully, so a square size, such as the 64x64 close
    // button, becomes a circle.
    image->SetCornerRadius(size.y / 2);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    MakeLabel(object, "Caption", {0, 0}, size, size.y * 0.42f, engine::Color::White(), caption);
    return button;
}

engine::Image* MakePicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size, const std::filesystem::path& file) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    if (!file.empty()) image->SetSprite(engine::Sprite::Load(file));  // a missing picture stays blank
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

PanelFrame MakePanelFrame(const std::string& name, const std::string& title, engine::Vector2 cardSize) {
    PanelFrame frame;
    // Order 20 lies above the bars (3), the entries (5) and the tutorial (7); every frame made
    // here shares it.
    engine::SceneObject* canvas = engine::CreateCanvas(name + "Canvas", 20);
    frame.root = engine::CreateUIObject(name, canvas);
    engine::RectTransform::Of(*frame.root).Stretch();
    // The dimmed screen also takes the taps that would reach the map below while the panel shows.
    frame.root->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.55f));
    frame.group = frame.root->AddComponent<engine::CanvasGroup>();
    // Alpha alone would leave an invisible full-screen root still taking taps, so all three are
    // switched off together, and opening the panel must switch all three back on.
    frame.group->SetAlpha(0);
    frame.group->SetInteractable(false);
    frame.group->SetBlocksRaycasts(false);

    frame.card = engine::CreateUIObject("Card", frame.root, {0, 0}, cardSize);
    auto* card = frame.card->AddComponent<engine::Image>();
    card->SetColor(look::Panel());
    card->SetCornerRadius(28);
    // The bar's centre is 44 below the card's top and its half height 35, which leaves a gap of 9
    // above it; the width leaves 40 free on each side.
    engine::SceneObject* banner =
        engine::CreateUIObject("TitleBar", frame.card, {0, cardSize.y / 2 - 44}, {cardSize.x - 80, 70});
    auto* bannerFace = banner->AddComponent<engine::Image>();
    bannerFace->SetColor(look::Accent());
    bannerFace->SetCornerRadius(35);
    bannerFace->SetRaycastTarget(false);
    MakeLabel(banner, "Title", {0, 0}, {cardSize.x - 120, 64}, 40, engine::Color::White(), title);
    // The centre sits 14 inside the corner with a radius of 32, so the button sticks out 18 past
    // the card's top and right edges.
    frame.close = MakeTextButton(frame.card, "Close", {cardSize.x / 2 - 14, cardSize.y / 2 - 14}, {64, 64},
                                 engine::Color::FromRGBA8(217, 83, 79), "×");
    return frame;
}

}  // namespace tarnwick
