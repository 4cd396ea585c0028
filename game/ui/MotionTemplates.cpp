/*
 * Builds the transitions and motion panels in code and registers their builders in the template
 * catalog under fixed names. Each builder makes a root stretched over its parent, adds the
 * component that runs the motion, hands it the child objects it drives, and returns the root. The
 * pointer panel differs in that it gets a factory and makes its pointers through
 * BuildOffScreenPointer. Sizes are in design units of a 720 by 1280 screen.
 */
#include "game/ui/MotionTemplates.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/palette/UiPalette.h"
#include "game/ui/flying/UIPFlyingItems.h"
#include "game/ui/pointers/UIPOffScreenObjectPointers.h"
#include "game/ui/transitions/RadialWipeEffect.h"
#include "game/ui/transitions/UITCrossFade.h"
#include "game/ui/transitions/UITImageWithEmptyCenter.h"
#include "game/ui/transitions/UITTransitionEffect.h"

namespace tarnwick::ui {

namespace {

// The game's dark ink (palette "ui_text") and accent ("ui_accent").

engine::SceneObject* StretchedRoot(const std::string& name, engine::SceneObject& parent) {
    // Serves for inner layers as well as for template roots: whatever the parent, the new object
    // fills it.
    engine::SceneObject* root = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Of(*root).Stretch();
    return root;
}

// A square of ink with a round hole of 1/32 of its side in the middle, soft-edged.
// Made when a transition first draws it: nothing may ever start one.
engine::SpritePtr HoleSprite() {
    // The generator lambda captures nothing, as size is a compile-time constant, so it can run
    // after this function has returned. The ink colour is read when it runs.
    constexpr int size = 1024;
    auto texture = engine::Texture::FromGenerator(
        size, size,
        [] {
            constexpr float radius = size / 32.0f;
            std::vector<std::uint8_t> rgba(std::size_t(size) * size * 4);
            const auto ink = PaletteColour("ui_text");
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // Measured from the pixel's middle to the middle of the texture, which keeps
                    // the hole symmetric on an even size.
                    const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
                    // The radius is 32 pixels, and alpha climbs over the one pixel beyond it: 0 at
                    // distance 32, 0.5 at 32.5 and 1 from 33 on.
                    const float a = std::clamp(d - radius, 0.0f, 1.0f);
                    std::uint8_t* p = &rgba[(std::size_t(y) * size + std::size_t(x)) * 4];
                    // The colour is written inside the hole too; only alpha differs, so filtering
                    // at the rim blends ink with ink and leaves no fringe of another colour.
                    p[0] = std::uint8_t(ink.r * 255);
                    p[1] = std::uint8_t(ink.g * 255);
                    p[2] = std::uint8_t(ink.b * 255);
                    p[3] = std::uint8_t(a * 255);
                }
            return rgba;
        },
        "iris hole");
    return engine::Sprite::Create(texture, engine::Rect(0, 0, size, size));
}

// The root gets the transition component alone, with no image or child of its own.
engine::SceneObject* BuildCrossFade(engine::SceneObject& parent) {
    engine::SceneObject* root = StretchedRoot("TCrossFade", parent);
    root->AddComponent<UITCrossFade>()->_duration = 0.5f;
    return root;
}

engine::SceneObject* BuildImageWithEmptyCenter(engine::SceneObject& parent) {
    engine::SceneObject* root = StretchedRoot("TImageWithEmptyCenter", parent);
    auto* transition = root->AddComponent<UITImageWithEmptyCenter>();
    // Side = the screen's diagonal in design units: at scale 1 the ink covers the whole screen
    // and the hole is a small dot; at 16 the hole is wider than the screen.
    const float side = std::hypot(720.0f, 1280.0f);
    engine::SceneObject* image = engine::CreateUIObject("Iris", root, {0, 0}, {side, side});
    auto* picture = image->AddComponent<engine::Image>();
    picture->SetSprite(HoleSprite());
    // The iris takes no touches, neither on its ink nor in its hole.
    picture->SetRaycastTarget(false);
    // Even at scale 1 the iris leaves a dot about 92 units across, 1469 / 16. This plain sheet of
    // ink has no hole and can close it.
    engine::SceneObject* cover = StretchedRoot("Cover", *root);
    cover->AddComponent<engine::Image>()->SetColor(PaletteColour("ui_text"));
    transition->_scaledRT = &engine::RectTransform::Of(*image);
    transition->_filledO = cover;
    // Hole radius at this scale: 16 * 1469 / 32, about 734 units. That is half the screen's
    // diagonal, so the rim just reaches the corners. A smaller scale, or a smaller hole in the
    // sprite, would leave ink in the corners; change the two together.
    transition->_notFilledScale = 16;
    transition->_filledScale = 1;
    transition->_oneWayDuration = 0.35f;
    transition->_hiddenDuration = 0.15f;
    return root;
}

engine::SceneObject* BuildTransitionEffect(engine::SceneObject& parent) {
    engine::SceneObject* root = StretchedRoot("TTransitionEffect", parent);
    auto* transition = root->AddComponent<UITTransitionEffect>();
    // A square around the screen: the sweep's edge runs straight from the centre to every corner.
    const float side = std::hypot(720.0f, 1280.0f);
    // The side is about 1469 units, so the square reaches 734 from the centre, beyond the screen's
    // half height of 640 and half width of 360.
    engine::SceneObject* wipe = engine::CreateUIObject("Wipe", root, {0, 0}, {side, side});
    auto* image = wipe->AddComponent<engine::Image>();
    image->SetColor(PaletteColour("ui_text"));
    auto* effect = wipe->AddComponent<RadialWipeEffect>();
    // The effect works on the image of its own object, so the image has to be added first.
    effect->_image = image;
    effect->SetEffectFactor(0);
    transition->_transitionEffect = effect;
    return root;
}

engine::SceneObject* BuildFlyingItems(engine::SceneObject& parent) {
    engine::SceneObject* root = StretchedRoot("PFlyingItems", parent);
    auto* panel = root->AddComponent<UIPFlyingItems>();
    // Flying items get a layer of their own under the root, apart from the object that carries the
    // panel component.
    engine::SceneObject* items = StretchedRoot("Items", *root);
    panel->_itemsParent = &engine::RectTransform::Of(*items);
    // Items swell a little on the way and shrink as they land.
    panel->_scaleCurve = engine::AnimationCurve({{0, 0.6f, 0, 0}, {0.3f, 1.1f, 0, 0}, {1, 0.7f, 0, 0}});
    return root;
}

engine::SceneObject* BuildOffScreenPointers(engine::SceneObject& parent) {
    engine::SceneObject* root = StretchedRoot("POffScreenPointers", parent);
    auto* panel = root->AddComponent<UIPOffScreenObjectPointers>();
    // Pointers keep clear of the screen's edge.
    engine::SceneObject* area = StretchedRoot("PointerArea", *root);
    auto& areaRT = engine::RectTransform::Of(*area);
    // Offsets count from the parent's corners, so the maximum has to be negative to move inwards.
    // On a 720 by 1280 parent the area left is 600 by 960.
    areaRT.SetOffsetMin({60, 160});
    areaRT.SetOffsetMax({-60, -160});
    panel->_pointersParent = &areaRT;
    // Pointers are made on demand, one for each call, under the parent passed in.
    panel->_pointerPrefab = [](engine::SceneObject& under) { return BuildOffScreenPointer(under); };
    return root;
}

}  // namespace

UIElementOffScreenObjectPointer* BuildOffScreenPointer(engine::SceneObject& parent) {
    engine::SceneObject* object = engine::CreateUIObject("Pointer", &parent, {0, 0}, {120, 120});
    // Switched off before its components are added and returned that way, so whoever takes the
    // pointer has to activate it to show it.
    object->SetActive(false);
    auto* pointer = object->AddComponent<UIElementOffScreenObjectPointer>();
    pointer->_visiblePartCG = object->AddComponent<engine::CanvasGroup>();
    // The arrow's tip points up (rotation 0), outside the badge, towards the target.
    engine::SceneObject* arrow = engine::CreateUIObject("Arrow", object, {0, 36}, {34, 34});
    auto* tip = arrow->AddComponent<engine::Image>();
    tip->SetColor(PaletteColour("ui_accent"));
    tip->SetCornerRadius(6);
    // The turned square stands on its corner. Half its diagonal is about 24, so the tip lies near
    // 36 + 24 = 60, the top edge of the 120-unit object; the rounding trims it a little. The
    // badge's top is at -14 + 46 = 32, so only the part of the arrow above that sticks out.
    arrow->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
    // The badge holds the icon and the label, so the arrow never crosses the text.
    engine::SceneObject* badge = engine::CreateUIObject("Badge", object, {0, -14}, {92, 92});
    auto* coloured = badge->AddComponent<engine::Image>();
    coloured->SetColor(PaletteColour("ui_accent"));
    // Half of the side of 92, which makes the badge a circle.
    coloured->SetCornerRadius(46);
    engine::SceneObject* icon = engine::CreateUIObject("Icon", badge, {0, 14}, {44, 44});
    auto* iconImage = icon->AddComponent<engine::Image>();
    // Icons that are not square are fitted into the 44-unit box without being stretched.
    iconImage->SetPreserveAspect(true);
    engine::SceneObject* labelObject = engine::CreateUIObject("Label", badge, {0, -24}, {88, 28});
    auto* label = labelObject->AddComponent<engine::Label>();
    label->SetFontSize(22);
    label->SetColor(PaletteColour("ui_text"));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Icon and label are children of the badge, so they stay upright with it. The arrow is its
    // sibling and is left out, so it can turn with the pointer.
    pointer->_nonRotatingPart = &engine::RectTransform::Of(*badge);
    pointer->_coloredPI = coloured;
    pointer->_iconImage = iconImage;
    pointer->_labelText = label;
    return pointer;
}

// Hands over the builder functions themselves, so registering builds no objects. Each name is also
// the one its builder gives to the root; keep the pairs equal when renaming.
void RegisterMotionTemplates(quillon::UITemplateCatalog& catalog) {
    catalog.Register("TCrossFade", BuildCrossFade);
    catalog.Register("TImageWithEmptyCenter", BuildImageWithEmptyCenter);
    catalog.Register("TTransitionEffect", BuildTransitionEffect);
    catalog.Register("PFlyingItems", BuildFlyingItems);
    catalog.Register("POffScreenPointers", BuildOffScreenPointers);
}

}  // namespace tarnwick::ui
