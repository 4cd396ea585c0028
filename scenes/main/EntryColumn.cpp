/*
 * Places each new entry button by counting the children the shared column already has, so the
 * order of the calls decides the layout. The column is found in the running scene by a marker
 * component and made on first use, which spares the callers any shared pointer. An entry consists
 * of a round face, an optional icon, a caption and the button itself.
 */
#include "scenes/main/EntryColumn.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace scenes {

namespace {
// Marks the column so later entries find it in the running scene.
class EntryColumnMark final : public engine::Behaviour {};

constexpr float kButtonSize = 84;
// A button's caption reaches 61 units below its centre and the next button begins at 74, so this
// step leaves 13 units between them.
constexpr float kStep = 116;
constexpr float kTopY = 380;   // below the top bar, in design units from the screen's centre
constexpr int kPerColumn = 6;  // then the next entries stack along the left edge
constexpr float kEdgeInset = 14;

// The column is stretched over its canvas so that entries can anchor to the screen's left and
// right edges.
engine::SceneObject* FindOrMakeColumn() {
    if (auto* mark = engine::Engine::Current()->Scenes().FindFirstActiveOfType<EntryColumnMark>())
        return &mark->GetSceneObject();
    engine::SceneObject* canvas = engine::CreateCanvas("Entries", 5);
    engine::SceneObject* column = engine::CreateUIObject("EntryColumn", canvas);
    engine::RectTransform::Of(*column).Stretch();
    column->AddComponent<EntryColumnMark>();
    return column;
}
}  // namespace

engine::Button* AddEntryButton(const std::string& name, const std::string& caption,
                               const std::string& iconFile, std::function<void()> onClick) {
    engine::SceneObject* column = FindOrMakeColumn();
    // Read before the new entry is created, because the entry becomes a child and raises the
    // count. Index 7, for example, goes to the left edge in row 1, at y = 380 - 116 = 264.
    const int index = static_cast<int>(column->ChildCount());
    const bool right = index < kPerColumn;
    const float y = kTopY - kStep * static_cast<float>(index % kPerColumn);
    engine::SceneObject* entry = engine::CreateUIObject(name, column, {0, y}, {kButtonSize, kButtonSize});
    auto* place = entry->GetComponent<engine::RectTransform>();
    place->SetAnchors({right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f});
    // Set again after the anchors, since the offset now counts from the edge: 42 + 14 = 56 units
    // inwards.
    place->SetAnchoredPosition({right ? -kButtonSize / 2 - kEdgeInset : kButtonSize / 2 + kEdgeInset, y});
    auto* face = entry->AddComponent<engine::Image>();
    face->SetColor(engine::Color::FromRGBA8(255, 248, 234));
    face->SetCornerRadius(kButtonSize / 2);
    if (!iconFile.empty()) {
        engine::SceneObject* icon = engine::CreateUIObject("Icon", entry, {0, 4}, {60, 60});
        auto* picture = icon->AddComponent<engine::Image>();
        picture->SetSprite(engine::Sprite::Load(iconFile));  // a missing picture leaves the face plain
        picture->SetPreserveAspect(true);
        // The icon covers the face and must leave taps to it.
        picture->SetRaycastTarget(false);
    }
    engine::SceneObject* text =
        engine::CreateUIObject("Caption", entry, {0, -kButtonSize / 2 - 4}, {130, 30});
    auto* label = text->AddComponent<engine::Label>();
    label->SetText(caption);
    label->SetFontSize(22);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::FromRGBA8(255, 255, 255));
    label->SetOutline(engine::Color::FromRGBA8(58, 46, 36), 2);
    label->SetRaycastTarget(false);
    auto* button = entry->AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(onClick), button);
    return button;
}

}  // namespace scenes
