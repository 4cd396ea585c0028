/*
 * Assembles panels and their widgets from scene objects and engine components, and keeps no state
 * between calls. MakeBox, MakeLabel and MakePicture are the base pieces; buttons, the dimmed
 * screen, filled pictures and the scroll viewport start from a box, while labels and pictures let
 * raycasts through to the face beneath them. MakePanelFrame combines these into a hidden panel,
 * which the caller fills under the card and reveals by calling ShowPanel on the group. For a list,
 * MakeScrollColumn comes first, because MakeRow expects the content object it answers.
 */
#include "game/ui/panels/PanelKit.h"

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
#include "game/app/palette/UiPalette.h"
#include "game/ui/panels/PanelVisibility.h"

namespace tarnwick::panels {

PanelFrame MakePanelFrame(const std::string& name, const std::string& title, engine::Vector2 cardSize,
                          engine::SceneObject* canvas, const std::filesystem::path& iconFile) {
    PanelFrame frame;
    // Only a canvas made here gets the panel sorting order; one passed in keeps its own. A panel
    // named "Shop" without a canvas gets "ShopCanvas".
    if (!canvas) canvas = engine::CreateCanvas(name + "Canvas", kPanelCanvasOrder);
    frame.root = engine::CreateUIObject(name, canvas);
    engine::RectTransform::Of(*frame.root).Stretch();
    // The dimmed screen also takes the taps that would reach the map below while the panel shows.
    AddBackground(frame.root, PaletteColour("ui_dim"));
    frame.group = frame.root->AddComponent<engine::CanvasGroup>();
    // Hidden before the card is built, so the caller can go on filling the panel without it being
    // seen or taking taps.
    ShowPanel(frame.group, false);

    frame.card = engine::CreateUIObject("Card", frame.root, {0, 0}, cardSize);
    auto* card = frame.card->AddComponent<engine::Image>();
    card->SetColor(PaletteColour("ui_panel"));
    card->SetCornerRadius(28);
    // On a 640 x 900 card the banner is 560 wide and centred at y = 406, so its top edge at 441
    // lies 9 units below the card's. The radius of 35 is half the height of 70, which rounds the
    // ends fully.
    engine::Image* banner = MakeBox(frame.card, "TitleBar", {0, cardSize.y / 2 - 44}, {cardSize.x - 80, 70},
                                    PaletteColour("ui_accent"), 35, false);
    // Placed relative to the banner, not the card: on a 640 wide card x is -240, so the 64 unit
    // icon starts 8 units inside the banner's left end.
    if (!iconFile.empty())
        MakePicture(&banner->GetSceneObject(), "Icon", {-(cardSize.x - 80) / 2 + 40, 0}, {64, 64}, iconFile);
    frame.title = MakeLabel(&banner->GetSceneObject(), "Title", {0, 0}, {cardSize.x - 200, 64}, 40,
                            engine::Color::White(), title);
    frame.title->SetOutline(PaletteColour("ui_title_outline"), 2);
    // The centre lies 14 units inside the card's corner and the default button is 64 wide, so it
    // sticks out 18 units past the top and right edges.
    frame.close = MakeCloseButton(frame.card, {cardSize.x / 2 - 14, cardSize.y / 2 - 14});
    return frame;
}

engine::Image* MakeDimmedScreen(engine::SceneObject* parent, const std::string& name, engine::Vector2 size) {
    return MakeBox(parent, name, {0, 0}, size, PaletteColour("ui_dim"));
}

engine::Button* MakeCloseButton(engine::SceneObject* parent, engine::Vector2 at, float size) {
    // Equal width and height turn MakeButton's pill into a circle: 64 gives a corner radius of 32
    // and, with no font size passed, a sign of about 27 units.
    return MakeButton(parent, "Close", at, {size, size}, PaletteColour("ui_close"), "×");
}

engine::Label* MakeLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, float fontSize, engine::Color colour, const std::string& text,
                         engine::TextAnchor alignment) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(colour);
    label->SetText(text);
    // Text must not take the tap itself, or a button's caption would cover the box that is meant
    // to catch it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Label* MakeOneLineLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size, float fontSize, engine::Color colour,
                                const std::string& text) {
    engine::Label* label = MakeLabel(parent, name, at, size, fontSize, colour, text);
    label->SetWrap(false);
    return label;
}

// The rim is chosen in three steps with inclusive lower bounds: a font size of 40 gets 3, 28 up to
// just under 40 gets 2, and anything smaller gets 1.25.
engine::Label* MakeMoneyLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, float fontSize, const std::string& text,
                              engine::TextAnchor alignment) {
    engine::Label* label =
        MakeLabel(parent, name, at, size, fontSize, PaletteColour("ui_money"), text, alignment);
    // A rim in proportion to the text: a heavy one would fill the strokes of small digits.
    label->SetOutline(PaletteColour("ui_balance_outline"), fontSize >= 40   ? 3.0f
                                                           : fontSize >= 28 ? 2.0f
                                                                            : 1.25f);
    return label;
}

engine::Image* MakeBox(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, engine::Color colour, float radius, bool catchesTaps) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(catchesTaps);
    return image;
}

// Unlike MakeBox, this leaves the raycast target at the image's own default, which the dimmed root
// of a panel frame relies on to take taps. The object must exist already, as it is used unchecked.
engine::Image* AddBackground(engine::SceneObject* object, engine::Color colour, float radius) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetCornerRadius(radius);
    return image;
}

engine::Image* MakePicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, const std::filesystem::path& file) {
    // An empty path skips the load and becomes a null sprite. Both branches yield a shared
    // pointer, so the call goes to the sprite overload and does not recurse.
    return MakePicture(parent, name, at, size, file.empty() ? nullptr : engine::Sprite::Load(file));
}

engine::Image* MakePicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    // The sprite is fitted inside the rectangle: one twice as wide as high fills only 64 x 32 of a
    // 64 x 64 picture.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* MakeFilledPicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                 engine::Vector2 size, const std::filesystem::path& file) {
    return MakeFilledPicture(parent, name, at, size, engine::Sprite::Load(file));
}

engine::Image* MakeFilledPicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                 engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
    // MakeBox's defaults supply the square corners and the tap catching; aspect keeping is not
    // switched on here, unlike in MakePicture.
    engine::Image* image = MakeBox(parent, name, at, size, engine::Color::White());
    image->SetSprite(std::move(sprite));
    return image;
}

engine::Button* MakeButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, engine::Color face, const std::string& caption,
                           float fontSize) {
    // Half the height as radius makes the pill: a 200 x 80 button gets 40, and its caption, when
    // no font size is given, 80 * 0.42 = 33.6.
    engine::Image* image = MakeBox(parent, name, at, size, face, size.y / 2);
    engine::SceneObject& object = image->GetSceneObject();
    // Without a caption no "Caption" child exists, so code that changes the text later must have
    // passed a non-empty one here.
    if (!caption.empty()) {
        engine::Label* label =
            MakeLabel(&object, "Caption", {0, 0}, size, fontSize > 0 ? fontSize : size.y * 0.42f,
                      engine::Color::White(), caption);
        label->SetOutline(PaletteColour("ui_caption_outline"), 1.5f);
    }
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

engine::SceneObject* MakeScrollColumn(engine::SceneObject* parent, engine::Vector2 centre,
                                      engine::Vector2 size, float spacing) {
    // The clear face catches the drags that start between rows.
    engine::SceneObject* viewport =
        &MakeBox(parent, "Scroll", centre, size, PaletteColour("ui_clear"))->GetSceneObject();
    // Clips the rows to the viewport; the content grows taller than it as rows are added.
    viewport->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    engine::SceneObject* content = engine::CreateUIObject("Content", viewport, {0, 0}, size);
    auto& rect = engine::RectTransform::Of(*content);
    // Anchor and pivot both sit at the top centre, so the content's top edge stays on the
    // viewport's and added height extends downwards. With a centred pivot the column would grow
    // both ways and push the first rows out of view.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding({0, 0, 8, 8});
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The column sizes its children from their preferred sizes, so a child needs a LayoutElement,
    // or a component that reports a size, as MakeRow provides.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    // Replaces the starting height with what the rows ask for: three rows of 100 with a spacing of
    // 10 need 320 plus the padding. This height sets how far the view can scroll.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&rect);
    scroll->SetHorizontal(false);
    return content;
}

engine::SceneObject* MakeRow(engine::SceneObject* column, const std::string& name, engine::Vector2 size,
                             engine::Color background) {
    engine::SceneObject* row = engine::CreateUIObject(name, column, {0, 0}, size);
    auto* element = row->AddComponent<engine::LayoutElement>();
    // The preferred size is what counts inside a column, since its layout overrides the size given
    // at creation.
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
    auto* image = row->AddComponent<engine::Image>();
    image->SetColor(background);
    image->SetCornerRadius(18);
    return row;
}

engine::SceneObject* MakeFace(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* face = engine::CreateUIObject(name, parent);
    // Stretching ties the face to the parent's rectangle, so it follows later size changes.
    engine::RectTransform::Of(*face).Stretch();
    return face;
}

}  // namespace tarnwick::panels
