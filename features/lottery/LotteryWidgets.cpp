/*
 * Builds ready-styled UI objects for the lottery screens. The basic helpers create a child under
 * the given parent, add one component, set its look and return a raw pointer to it. The larger
 * ones are composed from these: a caption button is a Panel with a Text inside and a Button added
 * to the panel's own object, and a win mark is a Panel with a Text inside, switched off before it
 * is returned. No state is kept here, so a caller that wants to change a widget later must hold on
 * to the pointer.
 */
#include "features/lottery/LotteryWidgets.h"

#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"

namespace features::widgets {

// Skips the first character unread and parses the rest as hex: "#3a2e24" gives 0x3a2e24, split by
// the shifts into 58, 46 and 36. Short forms are not expanded, so "#fff" would be 0, 15, 255.
engine::Color Palette(const char* hex) {
    const unsigned long v = std::strtoul(hex + 1, nullptr, 16);
    return engine::Color::FromRGBA8(std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v));
}

engine::Label* Text(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                    engine::Vector2 size, const std::string& text, float fontSize, engine::Color color) {
    auto* label = engine::CreateUIObject(name, parent, at, size)->AddComponent<engine::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    // Labels lie on top of buttons and panels; without raycasts a press on the text reaches what
    // is beneath it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* Panel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                     engine::Vector2 size, engine::Color color, float radius) {
    auto* image = engine::CreateUIObject(name, parent, at, size)->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::Image* Picture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, const std::filesystem::path& file) {
    return Picture(parent, name, at, size, engine::Sprite::Load(file));
}

engine::Image* Picture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = engine::CreateUIObject(name, parent, at, size)->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    return image;
}

engine::Button* CaptionButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, const std::string& caption, engine::Color face) {
    // Half the height as corner radius gives fully round ends: a height of 60 gives a radius of
    // 30.
    engine::Image* image = Panel(parent, name, at, size, face, size.y / 2);
    engine::SceneObject& o = image->GetSceneObject();
    engine::Label* label = Text(&o, "Caption", {0, 0}, size, caption, 30, engine::Color::White());
    label->SetOutline(Palette("#3a2e24"), 2);
    return o.AddComponent<engine::Button>();
}

engine::SceneObject* WinMark(engine::SceneObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::Image* badge = Panel(parent, "Win", at, size, Palette("#e0413a"), size.y / 2);
    badge->SetRaycastTarget(false);
    engine::Label* label =
        Text(&badge->GetSceneObject(), "Text", {0, 0}, size, "中奖", 22, engine::Color::White());
    label->SetOutline(Palette("#a82b26"), 1);
    // Switching off the badge hides its text child too, so a caller needs just this one object to
    // show the mark.
    badge->GetSceneObject().SetActive(false);
    return &badge->GetSceneObject();
}

}  // namespace features::widgets
