/*
 * Builds the whole secretaries screen in code and hands the finished MySRPanel back, with its
 * widgets stored in the panel's public fields. The helpers run in a fixed order under an inactive
 * root: carousel, bubble and curtain, figures, avatar strip, then the two popups. The avatar strip
 * needs the slide the carousel stored in the panel, so it has to come after it. Config, dialogue
 * lines and the picture loader are set last, and only then is the root switched on, so the panel's
 * own code starts with everything in place.
 */
#include "features/secretaries/MySRPanelView.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "features/secretaries/MySRPanel.h"
#include "game/app/palette/UiPalette.h"
#include "game/ui/panels/PanelKit.h"
#include "game/ui/panels/PanelVisibility.h"

namespace features {

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// The carousel: one portrait cell per page in a viewport one cell (plus margins) wide.
constexpr int kCell = 400, kSpacing = 40, kLeftOffset = 20;
constexpr float kCellHeight = 500;
// The picture is 96 wide inside an item of 104 (kAvatar + 8), so a step of 112 leaves a gap of 8
// between neighbours.
constexpr float kAvatar = 96, kAvatarStep = 112;

// The array order is the option order: index k becomes AllBnts[k] of its selector, and index 0 is
// the one option that starts unlocked. Three rows of three give 27 combinations, as many as there
// are secretaries.
const char* const kStyleCaptions[3] = {"知性", "清新", "活泼"};
const char* const kClothingCaptions[3] = {"西装", "针织衫", "马甲"};
const char* const kFigureCaptions[3] = {"娇小", "匀称", "高挑"};

// Shared by the large portraits and the small avatars, so a change here tints both masks alike.
Color MaskColour() {
    return PaletteColour("ui_mask");
}

// Places a child by the distance of its centre from the parent's left edge, which keeps the cell
// arithmetic independent of the content's width. The position is set again after the anchors,
// because x has to count from the new anchor point and not from the parent's centre.
SceneObject* LeftAnchored(const std::string& name, SceneObject* parent, float centreX, Vector2 size) {
    SceneObject* object = engine::CreateUIObject(name, parent, {centreX, 0}, size);
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetAnchoredPosition({centreX, 0});
    return object;
}

// A horizontal scroll view whose content starts at its left edge.
engine::ScrollView* HorizontalScroll(const std::string& name, SceneObject* parent, Vector2 position,
                                     Vector2 size, float contentWidth, SceneObject** content) {
    // Returns the scroll view and writes its content object through the last parameter, which must
    // not be null. Callers add their cells to that content, not to the view.
    SceneObject* view = engine::CreateUIObject(name, parent, position, size);
    auto* hit = view->AddComponent<engine::Image>();
    hit->SetColor(PaletteColour("ui_clear"));  // takes the drags
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Without inertia the content does not coast on after the finger lifts.
    scroll->SetInertia(false);
    *content = engine::CreateUIObject("Content", view, {0, 0}, {contentWidth, size.y});
    auto& rect = engine::RectTransform::Of(**content);
    // With anchor and pivot both on the left edge, position 0 lines the content's left edge up
    // with the viewport's, whatever the content width. A centred pivot would start a wide strip
    // somewhere in its middle.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    scroll->SetContent(&rect);
    return scroll;
}

void BuildCarousel(MySRPanel& panel, SceneObject* window) {
    // 27 cells of 400, 26 gaps of 40 and a margin of 20 at both ends: 10800 + 1040 + 40 = 11880.
    const float contentWidth =
        static_cast<float>(SecretaryCount * kCell + (SecretaryCount - 1) * kSpacing + 2 * kLeftOffset);
    SceneObject* content = nullptr;
    engine::ScrollView* scroll = HorizontalScroll(
        "Carousel", window, {0, 255}, {kCell + 2 * kLeftOffset, kCellHeight}, contentWidth, &content);
    for (int i = 0; i < SecretaryCount; ++i) {
        // Centre of cell i: cell 0 sits at 20 + 200 = 220, cell 1 at 660 and cell 26 at 11660. The
        // last cell ends at 11860, which leaves exactly the right margin of 20.
        const float x = static_cast<float>(kLeftOffset + i * (kCell + kSpacing) + kCell / 2);
        SceneObject* cell = LeftAnchored("Secretary" + std::to_string(i), content, x, {kCell, kCellHeight});
        auto* back = cell->AddComponent<engine::Image>();
        back->SetColor(PaletteColour("ui_row"));
        back->SetCornerRadius(26);
        // The back takes no touches, leaving drags to the clear image on the viewport.
        back->SetRaycastTarget(false);
        auto* character = cell->AddComponent<SecretaryCharacter>();
        character->Show = MakePicture(cell, "Show", {0, 0}, {360, 480}, nullptr);
        // Same place and size as the portrait and created after it, so the mask lies over it. Both
        // start without a sprite.
        engine::Image* mask = MakePicture(cell, "Mask", {0, 0}, {360, 480}, nullptr);
        mask->SetColor(MaskColour());
        character->Mask = mask;
        panel.AllCharacter[i] = character;
    }
    // The paging works from the same constants that placed the cells. One page is 400 + 40 = 440
    // wide, equal to the viewport of 400 + 2 * 20, so a settled page shows one whole cell.
    // Changing the cell layout without these fields would make the pages drift off the cells.
    auto* slide = scroll->GetSceneObject().AddComponent<SlideCanCoverScrollView>();
    slide->cellLength = kCell;
    slide->spacing = kSpacing;
    slide->leftOffset = kLeftOffset;
    slide->totalItemNum = SecretaryCount;
    slide->pageText = MakeLabel(window, "Page", {0, -20}, {200, 36}, 26, PaletteColour("ui_text"), "1/27");
    panel.MySlide = slide;
    panel.LeftBnts = MakeButton(window, "Left", {-290, 255}, {70, 130}, PaletteColour("ui_accent"), "<", 44);
    panel.RightBnts = MakeButton(window, "Right", {290, 255}, {70, 130}, PaletteColour("ui_accent"), ">", 44);
}

void BuildBubbleAndCurtain(MySRPanel& panel, SceneObject* window) {
    // Closed, the curtain has the width and height of one cell and the centre of the carousel, so
    // it exactly overlies the shown portrait. It is created after the carousel to lie above it,
    // and before the bubble so that the bubble stays on top.
    engine::Image* curtain =
        MakeBox(window, "Curtain", {0, 255}, {MySRPanel::CurtainClosedWidth, kCellHeight},
                PaletteColour("ui_curtain"), 26);
    curtain->SetRaycastTarget(false);
    curtain->GetSceneObject().SetActive(false);  // shown only while an interaction runs
    panel.curtain = &engine::RectTransform::Of(curtain->GetSceneObject());
    // Drawn at twice its size when it speaks.
    engine::Image* bubble = MakeBox(window, "Bubble", {120, 440}, {170, 56}, Color::White(), 18);
    bubble->SetRaycastTarget(false);
    // The font size and box are half of what is seen: at double scale the 170 by 56 bubble becomes
    // 340 by 112 and the size 12 text reads as 24. Resize them with that factor in mind.
    engine::Label* text =
        MakeLabel(&bubble->GetSceneObject(), "Line", {0, 0}, {160, 52}, 12, PaletteColour("ui_text"), "");
    text->SetWrap(true);
    // Hidden by scale, not by SetActive: the object stays active and is invisible until its scale
    // grows.
    bubble->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    panel.dialogBox = &bubble->GetSceneObject();
    panel.dialogBox_text = text;
}

// Adds one caption and value pair at height y and returns only the value label, which starts empty
// for the panel to fill. The caption also forms the object names, so two rows in one box need
// different captions to keep their names apart.
engine::Label* InfoRow(SceneObject* box, float y, const std::string& caption) {
    MakeLabel(box, caption + "Caption", {-150, y}, {240, 40}, 28, PaletteColour("ui_text"), caption);
    return MakeMoneyLabel(box, caption + "Value", {120, y}, {320, 40}, 30, "");
}

void BuildFigures(MySRPanel& panel, SceneObject* window) {
    panel.Names_T = MakeLabel(window, "Name", {0, -62}, {400, 50}, 40, PaletteColour("ui_text"), "");
    // The two backgrounds fill the same rectangle as alternative looks. The rows hang from a
    // separate object beside them, so switching a background on or off does not take the figures
    // with it.
    panel.NotBuyInfoBg =
        MakeBox(window, "NotBuyInfo", {0, -175}, {600, 150}, PaletteColour("ui_row_locked"), 20);
    panel.BuyInfoBg = MakeBox(window, "BuyInfo", {0, -175}, {600, 150}, PaletteColour("ui_row"), 20);
    SceneObject* rows = engine::CreateUIObject("Rows", window, {0, -175}, {600, 150});
    panel.Level_T = InfoRow(rows, 45, "等级");
    panel.makeBonus_T = InfoRow(rows, 0, "收益");
    panel.OfflineGain_T = InfoRow(rows, -45, "离线加成");

    // The button's own caption stays empty because its face carries two labels, a fixed title and
    // a cost the panel rewrites.
    engine::Button* upgrade =
        MakeButton(window, "Upgrade", {-150, -305}, {280, 96}, PaletteColour("ui_green"), "", 30);
    MakeLabel(&upgrade->GetSceneObject(), "Title", {0, 22}, {260, 36}, 26, Color::White(), "升级");
    panel.UpgradeBnts_T = MakeMoneyLabel(&upgrade->GetSceneObject(), "Cost", {0, -16}, {260, 40}, 30, "");
    panel.UpgradeBnts_T->SetOutline(PaletteColour("ui_text"), 2);
    panel.UpgradeBnts = upgrade;
    panel.VideoUpgradeBnts = MakeButton(window, "VideoUpgrade", {150, -305}, {280, 96},
                                        PaletteColour("ui_accent"), "看视频升级", 30);
    panel.intimateInteractionBtns =
        MakeButton(window, "Interaction", {0, -400}, {300, 76}, PaletteColour("ui_pink"), "亲密互动", 30);
    // This button overlaps the area of both upgrade buttons and the top of the interaction button,
    // so showing it together with them would cover parts of each other. Nothing is hidden here;
    // visibility is left to the panel.
    panel.OpenRecruitmentPanelBnts =
        MakeButton(window, "Recruit", {0, -330}, {360, 110}, PaletteColour("ui_accent"), "招募秘书", 40);
}

void BuildAvatarStrip(MySRPanel& panel, SceneObject* window) {
    SceneObject* content = nullptr;
    MakeBox(window, "StripBack", {0, -505}, {640, 124}, PaletteColour("ui_cell"), 20)
        ->SetRaycastTarget(false);
    // Content width is 27 * 112 + 8 = 3032. Item 0 is centred at 4 + 56 = 60 and spans 8 to 112;
    // item 26 is centred at 2972 and ends at 3024, so both ends keep a margin of 8.
    HorizontalScroll("Avatars", window, {0, -505}, {620, 116}, SecretaryCount * kAvatarStep + 8, &content);
    for (int i = 0; i < SecretaryCount; ++i) {
        SceneObject* item =
            LeftAnchored("Avatar" + std::to_string(i), content,
                         4 + kAvatarStep * (static_cast<float>(i) + 0.5f), {kAvatar + 8, kAvatar + 8});
        auto* face = item->AddComponent<engine::Image>();
        face->SetColor(PaletteColour("ui_veil"));
        item->AddComponent<engine::Button>();
        auto* avatar = item->AddComponent<AvatarSelectionItems>();
        // The mark is 8 larger than the picture and created before it, so a rim of 4 shows around
        // the selected face.
        engine::Image* mark =
            MakeBox(item, "Select", {0, 0}, {kAvatar + 8, kAvatar + 8}, PaletteColour("ui_accent"), 22);
        mark->SetRaycastTarget(false);
        mark->GetSceneObject().SetActive(false);
        avatar->selectGo = &mark->GetSceneObject();
        avatar->Show = MakePicture(item, "Show", {0, 0}, {kAvatar, kAvatar}, nullptr);
        engine::Image* mask = MakePicture(item, "Mask", {0, 0}, {kAvatar, kAvatar}, nullptr);
        mask->SetColor(MaskColour());
        avatar->Mask = mask;
        // Ids count from 1 while the Avatars array counts from 0: Avatars[0] has id 1 and
        // Avatars[26] has id 27.
        avatar->MySecretaryId = i + 1;
        // Already set only because BuildCarousel ran first; building the strip earlier would hand
        // each avatar a null slide.
        avatar->myShowSlideView = panel.MySlide;
        panel.Avatars[i] = avatar;
    }
}

// A popup over the panel: a dim backdrop that takes the taps meant for what lies under it.
SceneObject* Popup(const std::string& name, SceneObject* root) {
    return &MakeDimmedScreen(root, name)->GetSceneObject();
}

// One option of a selector: child 0 the selected mark, child 1 the unlocked look, child 2 the lock.
engine::Button* OptionButton(SceneObject* row, float x, const std::string& caption, bool lockable) {
    engine::Image* face = MakeBox(row, caption, {x, 0}, {150, 84}, PaletteColour("ui_row"), 20);
    // The mark, the unlocked look and the lock are told apart by child index, so their creation
    // order is fixed. Anything added to the face must come after all three.
    engine::Image* mark =
        MakeBox(&face->GetSceneObject(), "Selected", {0, 0}, {150, 84}, PaletteColour("ui_accent"), 20);
    mark->SetRaycastTarget(false);
    SceneObject* unlocked = engine::CreateUIObject("Unlocked", &face->GetSceneObject(), {0, 0}, {150, 84});
    MakeLabel(unlocked, "Caption", {0, 0}, {150, 84}, 30, PaletteColour("ui_text"), caption);
    SceneObject* lock = engine::CreateUIObject("Lock", &face->GetSceneObject(), {0, 0}, {150, 84});
    MakeBox(lock, "Shade", {0, 0}, {150, 84}, PaletteColour("ui_lock_shade"), 20)->SetRaycastTarget(false);
    MakeLabel(lock, "Caption", {0, 14}, {150, 40}, 26, Color::White(), caption);
    MakeMoneyLabel(lock, "Video", {0, -22}, {150, 30}, 20, "看视频解锁");
    // Exactly one of the two looks starts active: the plain caption for a free option, the shaded
    // one with the video hint for a lockable one.
    unlocked->SetActive(!lockable);
    lock->SetActive(lockable);
    return face->GetSceneObject().AddComponent<engine::Button>();
}

MySRRecruitment* Selector(SceneObject* panel, float y, const std::string& title,
                          const char* const captions[3]) {
    SceneObject* row = engine::CreateUIObject(title, panel, {0, y}, {560, 150});
    MakeLabel(row, "Title", {0, 68}, {560, 36}, 28, PaletteColour("ui_text"), title);
    // The row stays off while the component is added and its buttons are assigned, so the selector
    // does not come alive with an incomplete AllBnts.
    row->SetActive(false);
    auto* selector = row->AddComponent<MySRRecruitment>();
    // Options sit at x = -180, 0 and 180; at 150 wide that leaves gaps of 30. The test k > 0
    // leaves the first option free and locks the other two.
    for (int k = 0; k < 3; ++k)
        selector->AllBnts[k] =
            OptionButton(row, -180.0f + 180.0f * static_cast<float>(k), captions[k], k > 0);
    row->SetActive(true);
    return selector;
}

void BuildRecruitment(MySRPanel& panel, SceneObject* root) {
    SceneObject* go = Popup("Recruitment", root);
    SceneObject* box =
        &MakeBox(go, "Box", {0, 0}, {620, 760}, PaletteColour("ui_panel"), 30)->GetSceneObject();
    MakeLabel(box, "Title", {0, 320}, {500, 60}, 40, PaletteColour("ui_text"), "选择秘书类型");
    panel.CloseRecruitmentPanelBnts = MakeCloseButton(box, {270, 340}, 72);
    panel.MySSR_style = Selector(box, 180, "风格", kStyleCaptions);
    panel.MySSR_clothing = Selector(box, 20, "服装", kClothingCaptions);
    panel.MySSR_figure = Selector(box, -140, "身形", kFigureCaptions);
    panel.SureChoseBnts =
        MakeButton(box, "Sure", {0, -295}, {300, 96}, PaletteColour("ui_green"), "确定", 36);
    go->SetActive(false);
    panel.RecruitmentPanelGo = go;
}

void BuildOffer(MySRPanel& panel, SceneObject* root) {
    SceneObject* popup = Popup("Offer", root);
    SceneObject* go =
        &MakeBox(popup, "Box", {0, 0}, {600, 900}, PaletteColour("ui_panel"), 30)->GetSceneObject();
    // The component sits on the popup, not on the box inside it, and ShowSpanel points to the same
    // object. Switching that one object therefore shows or hides backdrop, box and component
    // together.
    auto* offer = popup->AddComponent<ShowSPanel>();
    MakeLabel(go, "Title", {0, 400}, {500, 56}, 40, PaletteColour("ui_text"), "应聘秘书");
    MakeBox(go, "Frame", {0, 120}, {380, 500}, PaletteColour("ui_row"), 26)->SetRaycastTarget(false);
    offer->ShowS = MakePicture(go, "Picture", {0, 120}, {360, 480}, nullptr);
    offer->ShowName = MakeLabel(go, "Name", {0, -160}, {400, 50}, 38, PaletteColour("ui_text"), "");
    engine::Button* cost = MakeButton(go, "Cost", {0, -250}, {400, 90}, PaletteColour("ui_green"));
    panel.CostSecretaryBnts = cost;
    // The label is made separately, as a child of the button, so that the panel keeps a handle to
    // write the caption for each offer.
    panel.CostSecretaryBnts_T =
        MakeLabel(&cost->GetSceneObject(), "Caption", {0, 0}, {400, 90}, 34, engine::Color::White());
    panel.VideoSecretaryBnts =
        MakeButton(go, "Video", {-110, -355}, {200, 76}, PaletteColour("ui_accent"), "看视频招募", 26);
    panel.DontGetBnts =
        MakeButton(go, "Decline", {110, -355}, {200, 76}, PaletteColour("ui_disabled"), "放弃", 28);
    popup->SetActive(false);
    panel.ShowSpanel = popup;
}

}  // namespace

MySRPanel* BuildMySRPanel(const std::filesystem::path& assetDir) {
    SceneObject* canvas = engine::CreateCanvas("Secretaries", 20);
    // Outside the panel's group: the refusal stays visible while the panel is hidden.
    engine::Image* tips =
        MakeBox(canvas, "Dissatisfied", {0, 380}, {560, 80}, PaletteColour("ui_bubble_dark"), 40);
    tips->SetRaycastTarget(false);
    MakeLabel(&tips->GetSceneObject(), "Text", {0, 0}, {540, 70}, 26, Color::White(),
              "资金达到1亿且开放10个省份后可招募秘书");
    tips->GetSceneObject().SetActive(false);

    const PanelFrame frame = MakePanelFrame("MySRPanel", "我的秘书", {680, 1180}, canvas);
    SceneObject* root = frame.root;
    // Inactive until everything below is assigned. Adding the component to an active root could
    // let it start with null references.
    root->SetActive(false);
    auto* panel = root->AddComponent<MySRPanel>();
    panel->MyPanelCanvas = frame.group;
    panel->dissatisfiedTips = &tips->GetSceneObject();

    SceneObject* window = frame.card;
    panel->CloseThisBnts = frame.close;
    BuildCarousel(*panel, window);
    BuildBubbleAndCurtain(*panel, window);
    BuildFigures(*panel, window);
    BuildAvatarStrip(*panel, window);
    // The popups hang from the root and not from the card, so their backdrops are not tied to the
    // card and, being created later, lie above it.
    BuildRecruitment(*panel, root);
    BuildOffer(*panel, root);

    panel->MySecretaryConfig = SecretaryConfig::Load(assetDir / "config" / "secretaries.json");
    // When no config is loaded the panel is still built and returned, with both dialogue lists
    // empty and MySecretaryConfig null, so code that reads the config has to allow for null.
    if (panel->MySecretaryConfig) {
        panel->SecretaryDialogue = panel->MySecretaryConfig->SecretaryDialogue;
        panel->QMHDSecretaryDialogue = panel->MySecretaryConfig->QMHDSecretaryDialogue;
    }
    // The directory is captured by value because the loader is kept in the panel and called after
    // this function, and its reference parameter, are gone.
    panel->LoadPicture = [assetDir](const std::string& file) {
        return engine::Sprite::Load(assetDir / file);
    };
    root->SetActive(true);
    return panel;
}

}  // namespace features
