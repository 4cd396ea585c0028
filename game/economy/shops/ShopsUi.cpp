/*
 * Builds panel pieces out of bare scene objects by attaching engine components, then returns a raw
 * pointer to the part a caller goes on to fill or wire up. MakePanelFrame makes the outer card,
 * MakeScrollColumn a list to put inside it, and MakeRow the lines of that list, whose sizes reach
 * the column through a LayoutElement. The other helpers place leaf widgets at an offset within
 * their parent. Labels and pictures let taps through, while a button's own face takes them. No
 * state is kept between calls.
 */
#include "game/economy/shops/ShopsUi.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarnwick::shops_ui {

// The extern declaration in the header gives these constants external linkage; a plain const at
// namespace scope would be private to this file.
const engine::Color Panel = engine::Color::FromRGBA8(255, 248, 234);
const engine::Color Accent = engine::Color::FromRGBA8(255, 159, 28);
const engine::Color Green = engine::Color::FromRGBA8(59, 178, 115);
const engine::Color Text = engine::Color::FromRGBA8(58, 46, 36);
const engine::Color Money = engine::Color::FromRGBA8(201, 138, 22);
const engine::Color White = engine::Color::FromRGBA8(255, 255, 255);
const engine::Color Locked = engine::Color::FromRGBA8(200, 196, 188);
const engine::Color Video = engine::Color::FromRGBA8(91, 127, 166);

// Works from the outside in: full-screen root, card, title band, then heading and close button.
// The close button gets no listener here, so the caller has to attach one.
PanelFrame MakePanelFrame(engine::SceneObject* canvas, const std::string& name, const std::string& title,
                          engine::Vector2 size, const std::string& iconFile) {
    PanelFrame frame;
    frame.root = engine::CreateUIObject(name, canvas);
    engine::RectTransform::Of(*frame.root).Stretch();
    frame.group = frame.root->AddComponent<engine::CanvasGroup>();
    // The three settings belong together: with alpha alone at 0, an unseen full-screen panel would
    // still swallow taps. Whoever shows the panel has to switch all three back.
    frame.group->SetAlpha(0);
    frame.group->SetInteractable(false);
    frame.group->SetBlocksRaycasts(false);
    // The dimmed screen keeps taps off the map while the panel shows.
    frame.root->AddComponent<engine::Image>()->SetColor(engine::Color(0.07f, 0.09f, 0.13f, 0.6f));

    frame.card = engine::CreateUIObject("Card", frame.root, {0, 0}, size);
    auto* card = frame.card->AddComponent<engine::Image>();
    card->SetColor(Panel);
    card->SetCornerRadius(28);
    // The band is 100 high with its centre 50 below the card's top edge, so the top edges meet: on
    // a card 900 high the centre is at 400 and the band runs from 350 to 450.
    engine::SceneObject* band =
        engine::CreateUIObject("TitleBand", frame.card, {0, size.y / 2 - 50}, {size.x, 100});
    auto* bandImage = band->AddComponent<engine::Image>();
    bandImage->SetColor(Accent);
    bandImage->SetCornerRadius(28);
    // MakeIcon creates its image object even for an empty file name, so this check keeps a
    // pictureless one off the band.
    if (!iconFile.empty()) MakeIcon(band, {-size.x / 2 + 60, 0}, 72, iconFile);
    // Taking 240 off the width leaves 120 free at each end. The icon reaches 96 in from the left
    // (60 plus half of 72) and the close button 84 in from the right (50 plus half of 68), so the
    // title box clears both.
    engine::Label* heading = MakeLabel(band, "Title", {0, 0}, {size.x - 240, 80}, 40, White,
                                       engine::TextAnchor::MiddleCenter, title);
    heading->SetOutline(engine::Color::FromRGBA8(160, 90, 10), 2);
    frame.close = MakeButton(band, "Close", {size.x / 2 - 50, 0}, {68, 68},
                             engine::Color::FromRGBA8(217, 83, 79), "X", 34);
    if (auto* face = frame.close->GetSceneObject().GetComponent<engine::Image>()) face->SetCornerRadius(34);
    return frame;
}

engine::SceneObject* MakeScrollColumn(engine::SceneObject* parent, engine::Vector2 centre,
                                      engine::Vector2 size, float spacing) {
    engine::SceneObject* viewport = engine::CreateUIObject("Scroll", parent, centre, size);
    viewport->AddComponent<engine::Image>()->SetColor(
        engine::Color(0, 0, 0, 0));  // catches drags between rows
    viewport->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    engine::SceneObject* content = engine::CreateUIObject("Content", viewport, {0, 0}, {size.x, size.y});
    auto& rect = engine::RectTransform::Of(*content);
    // Anchors and pivot both sit at the top centre, so the content's top edge stays put and added
    // rows extend it downwards.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding({0, 0, 8, 8});
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // With the layout controlling both dimensions, rows take their size from their preferred size,
    // which is why MakeRow sets one.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    // Replaces the starting height with what the rows need: three rows of 100 with spacing 10 give
    // 320 plus the padding, and that height sets how far the view can scroll.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&rect);
    scroll->SetHorizontal(false);
    return content;
}

engine::SceneObject* MakeRow(engine::SceneObject* column, const std::string& name, engine::Vector2 size,
                             engine::Color background) {
    engine::SceneObject* row = engine::CreateUIObject(name, column, {0, 0}, size);
    // The column's layout overrides the size given at creation, so the same numbers are repeated
    // as preferred sizes.
    auto* element = row->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
    auto* image = row->AddComponent<engine::Image>();
    image->SetColor(background);
    image->SetCornerRadius(18);
    return row;
}

engine::Label* MakeLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, float fontSize, engine::Color color,
                         engine::TextAnchor alignment, const std::string& text) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetText(text);
    // A caption lies over its button's face; as a raycast target it would catch the tap first.
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* MakeImage(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, engine::Color color, float cornerRadius) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* MakeIcon(engine::SceneObject* parent, engine::Vector2 at, float size,
                        const std::string& file) {
    // A white tint leaves the picture's own colours unchanged.
    engine::Image* icon = MakeImage(parent, "Icon", at, {size, size}, White);
    icon->SetPreserveAspect(true);
    if (!file.empty()) icon->SetSprite(engine::Sprite::Load(file));  // a missing picture leaves it blank
    return icon;
}

engine::Button* MakeButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, engine::Color color, const std::string& caption,
                           float fontSize) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* face = object->AddComponent<engine::Image>();
    face->SetColor(color);
    // Half the height makes the ends full semicircles: a 300 by 80 button gets radius 40.
    face->SetCornerRadius(size.y / 2);
    // Without a caption no label object is made, leaving the button free for faces built with
    // MakeFace.
    if (!caption.empty()) {
        engine::Label* label = MakeLabel(object, "Caption", {0, 0}, size, fontSize, White,
                                         engine::TextAnchor::MiddleCenter, caption);
        label->SetOutline(engine::Color(0, 0, 0, 0.25f), 1.5f);
    }
    return object->AddComponent<engine::Button>();
}

engine::SceneObject* MakeFace(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* face = engine::CreateUIObject(name, parent);
    engine::RectTransform::Of(*face).Stretch();
    return face;
}

}  // namespace tarnwick::shops_ui
