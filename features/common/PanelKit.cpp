/*
 * Builds the panels' widgets from a few shared steps: a UI object is created under its parent,
 * then given an image or a label and styled. Box and Text are the base pieces; CaptionButton lays
 * a Text over a Box, and CloseButton is a CaptionButton with fixed looks. Each builder returns the
 * component it added, so the caller can go on to adjust it or attach a click listener.
 */
#include "features/common/PanelKit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"

namespace features::kit {

engine::Color PanelColour() {
    return engine::Color::FromRGBA8(255, 248, 234);
}
engine::Color AccentColour() {
    return engine::Color::FromRGBA8(255, 159, 28);
}
engine::Color GreenColour() {
    return engine::Color::FromRGBA8(59, 178, 115);
}
engine::Color TextColour() {
    return engine::Color::FromRGBA8(58, 46, 36);
}
engine::Color MoneyColour() {
    return engine::Color::FromRGBA8(255, 210, 63);
}

engine::Image* Box(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                   engine::Vector2 size, engine::Color colour, float radius) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetCornerRadius(radius);
    return image;
}

engine::Label* Text(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, float fontSize, engine::Color colour) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Keeps the label out of pointer hit tests, so a press on a caption reaches the button face
    // beneath it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* CaptionButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                              engine::Vector2 size, const std::string& caption, engine::Color colour,
                              float fontSize) {
    // A radius of half the height rounds the ends fully: a 72 by 72 button gets radius 36 and
    // becomes a circle.
    engine::Image* face = Box(name, parent, position, size, colour, size.y / 2);
    // The caption is a child of the face, centred on it and equally large, so it moves and hides
    // with the button.
    engine::Label* label =
        Text("Caption", &face->GetSceneObject(), {0, 0}, size, caption, fontSize, engine::Color::White());
    label->SetOutline(engine::Color::FromRGBA8(58, 46, 36), 2);
    // The button goes on the object that holds the face image, since the caption itself takes no
    // presses.
    return face->GetSceneObject().AddComponent<engine::Button>();
}

engine::Image* Picture(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                       engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    // The sprite keeps its proportions inside `size`, so a picture of another shape is fitted
    // rather than stretched.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* CloseButton(engine::SceneObject* panel, engine::Vector2 position) {
    return CaptionButton("Close", panel, position, {72, 72}, "X", engine::Color::FromRGBA8(224, 65, 58), 34);
}

}  // namespace features::kit
