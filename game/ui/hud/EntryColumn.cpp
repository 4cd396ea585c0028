#include "game/ui/hud/EntryColumn.h"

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
#include "game/app/palette/UiPalette.h"
#include "game/ui/hud/MainScreenLayout.h"

namespace tarnwick {

using tarnwick::PaletteColour;

namespace {
// Marks the column so later entries find it in the running scene.
class EntryColumnMark final : public engine::Behaviour {};

constexpr float kButtonSize = 84;
constexpr float kCaptionGap = 4;
constexpr float kCaptionHeight = 30;
constexpr float kCaptionWidth = 130;
constexpr float kStep = 116;        // from one entry's top to the next one's
constexpr float kColumnStep = 134;  // wider than a caption, so neighbouring columns keep apart
constexpr float kEdgeInset = 14;
constexpr float kBarMargin = 12;  // kept free above the bottom bar and below the top bar

// The caption's centre sits just under the button; an entry reaches from the button's top to
// the caption's bottom.
constexpr float kCaptionY = -kButtonSize / 2 - kCaptionGap;
constexpr float kEntryHeight = kButtonSize / 2 - kCaptionY + kCaptionHeight / 2;

// The cells the entries take: columns along the right edge, then the left, then one further in
// on each side, and so on; each column holds as many entries as fit between the bars. When the
// cells of every column that fits the width are taken, all entries shrink until they fit.
struct ColumnGrid {
    float scale = 1;
    int rows = 1;
};

ColumnGrid GridFor(int entries) {
    const float span = kDesignHeight - kTopBarHeight - kBottomBarHeight - 2 * kBarMargin;
    const float width = kDesignWidth - 2 * kEdgeInset;
    for (float scale = 1;; scale *= 0.95f) {
        const int rows = 1 + static_cast<int>((span - kEntryHeight * scale) / (kStep * scale));
        const int columns =
            1 + static_cast<int>((width - (kCaptionWidth + 2 * kEdgeInset) * scale) / (kColumnStep * scale));
        if (rows * columns >= entries || scale < 0.05f) return {scale, rows};
    }
}

void PlaceEntries(engine::SceneObject& column) {
    const int count = static_cast<int>(column.ChildCount());
    const ColumnGrid grid = GridFor(count);
    const float s = grid.scale;
    // The top of the highest entry, from the screen's centre.
    const float top = kDesignHeight / 2 - kTopBarHeight - kBarMargin;
    int index = 0;
    for (const auto& child : column.Children()) {
        const int col = index / grid.rows, row = index % grid.rows;
        ++index;
        const bool right = col % 2 == 0;
        const float inward = kEdgeInset + (kCaptionWidth / 2 + static_cast<float>(col / 2) * kColumnStep) * s;
        const float y = top - (kButtonSize / 2 + static_cast<float>(row) * kStep) * s;
        auto& place = engine::RectTransform::Of(*child);
        place.SetAnchors({right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f});
        place.SetAnchoredPosition({right ? -inward : inward, y});
        child->GetTransform().SetLocalScale({s, s, 1});
    }
}

engine::SceneObject* FindOrMakeColumn() {
    if (auto* mark = engine::Engine::Current()->Scenes().FindFirstActiveOfType<EntryColumnMark>())
        return &mark->GetSceneObject();
    engine::SceneObject* canvas = engine::CreateCanvas("Entries", kEntriesOrder);
    engine::SceneObject* column = engine::CreateUIObject("EntryColumn", canvas);
    engine::RectTransform::Of(*column).Stretch();
    column->AddComponent<EntryColumnMark>();
    return column;
}
}  // namespace

engine::Button* AddEntryButton(const std::string& name, const std::string& caption,
                               const std::string& iconFile, std::function<void()> onClick) {
    engine::SceneObject* column = FindOrMakeColumn();
    engine::SceneObject* entry = engine::CreateUIObject(name, column, {0, 0}, {kButtonSize, kButtonSize});
    auto* face = entry->AddComponent<engine::Image>();
    face->SetColor(PaletteColour("ui_panel"));
    face->SetCornerRadius(kButtonSize / 2);
    if (!iconFile.empty()) {
        engine::SceneObject* icon = engine::CreateUIObject("Icon", entry, {0, 4}, {60, 60});
        auto* picture = icon->AddComponent<engine::Image>();
        picture->SetSprite(engine::Sprite::Load(iconFile));  // a missing picture leaves the face plain
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
    }
    engine::SceneObject* text =
        engine::CreateUIObject("Caption", entry, {0, kCaptionY}, {kCaptionWidth, kCaptionHeight});
    auto* label = text->AddComponent<engine::Label>();
    label->SetText(caption);
    label->SetFontSize(22);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(PaletteColour("white"));
    label->SetOutline(PaletteColour("ui_text"), 2);
    label->SetRaycastTarget(false);
    auto* button = entry->AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(onClick), button);
    PlaceEntries(*column);
    return button;
}

}  // namespace tarnwick
