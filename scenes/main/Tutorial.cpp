/*
 * Supplies the tutorial's two UI templates, a pointing finger and a tap hint, and creates the
 * system object that holds the buttons to point at. RegisterTutorTemplates runs while the screen
 * UI is being set up, before its configuration is loaded; BuildTutorial runs later, once the
 * bottom bar's buttons can be found. The templates build their objects only when the catalogue
 * calls them.
 */
#include "scenes/main/Tutorial.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/palette/UiPalette.h"
#include "game/world/tutorial/STutor.h"
#include "game/world/tutorial/UIPTutorFinger.h"
#include "game/world/tutorial/UIPTutorText.h"

namespace scenes {

using tarnwick::PaletteColour;

namespace {
// The sprite covers the whole texture and has its pivot in the middle: a 200 by 100 picture gives
// the rectangle 0, 0, 200, 100.
engine::SpritePtr LoadSprite(const std::filesystem::path& file) {
    auto texture = engine::Texture::Load(file);
    if (!texture) return nullptr;  // logged by the loader; the image draws as a plain box
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())), {0.5f, 0.5f});
}

// The size is a box the picture is fitted into with its proportions kept, so a picture of another
// shape does not fill it.
engine::Image* AddPicture(engine::SceneObject* parent, const char* name, engine::Vector2 position,
                          engine::Vector2 size, engine::SpritePtr sprite) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);  // the tap goes to the button under the finger
    return image;
}

// The finger's point is its tip: the glow ring is centred on it and the hand rises above right.
engine::SceneObject* BuildFinger(engine::SceneObject& parent, const engine::SpritePtr& hand,
                                 const engine::SpritePtr& ring) {
    engine::SceneObject* root = engine::CreateUIObject("PTutorFinger", &parent);
    engine::RectTransform::Of(*root).Stretch();
    root->SetActive(false);
    engine::SceneObject* tip = engine::CreateUIObject("Finger", root);
    auto& tipRT = engine::RectTransform::Of(*tip);
    // Equal anchors and a zero size reduce the tip to a single point in the stretched root, so
    // moving that point carries ring and hand together.
    tipRT.SetAnchors({0, 0}, {0, 0});
    tipRT.SetSizeDelta({0, 0});
    auto* finger = root->AddComponent<tarnwick::UIPTutorFinger>();
    finger->_fingerRT = &tipRT;
    finger->_fingerImage1 = AddPicture(tip, "Ring", {0, 0}, {84, 84}, ring);
    // Centred at 42, 63 with a size of 112 by 140, the hand spans -14 to 98 across and -7 to 133
    // upwards. The tip at 0, 0 thus lies just inside its lower left corner; a new size needs a new
    // offset.
    finger->_fingerImage2 = AddPicture(tip, "Hand", {42, 63}, {112, 140}, hand);
    root->SetActive(true);
    return root;
}

engine::SceneObject* BuildTapText(engine::SceneObject& parent) {
    engine::SceneObject* root = engine::CreateUIObject("PTutorText", &parent);
    engine::RectTransform::Of(*root).Stretch();
    root->SetActive(false);
    engine::SceneObject* plate = engine::CreateUIObject("Plate", root, {0, 260}, {560, 150});
    auto* image = plate->AddComponent<engine::Image>();
    image->SetColor(PaletteColour("ui_panel_soft"));
    image->SetCornerRadius(30);
    image->SetRaycastTarget(false);  // the tap it asks for lands on the map below
    const auto addLine = [plate](const char* name, float y, float size, engine::Color color,
                                 const char* text) {
        // The line's height is 1.6 times its font size: 64 for the title and 44.8 for the hint.
        // Around their centres at 28 and -34 they span -4 to 60 and -56.4 to -11.6, so they
        // neither overlap nor leave the 150-high plate.
        engine::SceneObject* object = engine::CreateUIObject(name, plate, {0, y}, {540, size * 1.6f});
        auto* label = object->AddComponent<engine::Label>();
        label->SetFontSize(size);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetColor(color);
        label->SetText(text);
        label->SetRaycastTarget(false);
    };
    addLine("Title", 28, 40, PaletteColour("ui_accent"), "点一下地图！");
    addLine("Hint", -34, 28, PaletteColour("ui_text"), "每点一下，车队都会加速跑起来");
    root->AddComponent<tarnwick::UIPTutorText>();
    root->SetActive(true);
    return root;
}
}  // namespace

void RegisterTutorTemplates(quillon::UITemplateCatalog& catalog, const std::filesystem::path& assetDir) {
    const engine::SpritePtr hand = LoadSprite(assetDir / "icons" / "tutor_finger.png");
    const engine::SpritePtr ring = LoadSprite(assetDir / "icons" / "tutor_ring.png");
    // The sprites are captured by value, so they outlive this function and are loaded once,
    // however often the finger is built.
    catalog.Register("PTutorFinger",
                     [hand, ring](engine::SceneObject& parent) { return BuildFinger(parent, hand, ring); });
    catalog.Register("PTutorText", [](engine::SceneObject& parent) { return BuildTapText(parent); });
}

void BuildTutorial(const TutorButtons& buttons) {
    engine::SceneObject* object = engine::SceneObject::Create("Tutorial");
    object->SetActive(false);
    auto* tutor = object->AddComponent<tarnwick::STutor>();
    tutor->m_AddCarBtn = buttons.addCar;
    tutor->m_MergeBtn = buttons.merge;
    tutor->m_AddAreaBtn = buttons.addArea;
    object->SetActive(true);
}

}  // namespace scenes
