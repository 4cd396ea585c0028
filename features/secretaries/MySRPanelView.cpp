/*
 * Builds the panel's object tree from constants and stores references to its parts in a MySRPanel,
 * which drives them later. BuildMySRPanel keeps the root inactive while the helpers fill it in
 * turn, then activates it, so the panel does not start with its fields unset. The carousel has to
 * come before the avatar strip, since each avatar copies panel.MySlide. Sibling order also
 * matters: the window is made first and the two popups after it, so they lie on top.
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
#include "features/common/PanelKit.h"
#include "features/secretaries/MySRPanel.h"

namespace features {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// The carousel: one portrait cell per page in a viewport one cell (plus margins) wide.
constexpr int kCell = 400, kSpacing = 40, kLeftOffset = 20;
constexpr float kCellHeight = 500;
constexpr float kAvatar = 96, kAvatarStep = 112;

// The place of a caption is the option number the selector keeps in SelectingNums, so reordering
// the words would change what a choice means to the player but not the number kept.
const char* const kStyleCaptions[3] = {"知性", "清新", "活泼"};
const char* const kClothingCaptions[3] = {"西装", "针织衫", "马甲"};
const char* const kFigureCaptions[3] = {"娇小", "匀称", "高挑"};

// Tints the copy of a picture that lies over the original. At 0.88 alpha only about 12% comes
// through, leaving a dark silhouette; for a portrait, SecretaryCharacter gives both the same icon
// and switches the mask off once it is owned.
Color MaskColour() {
    return Color(0.13f, 0.15f, 0.2f, 0.88f);
}

// Places an object by its distance from the parent's left edge. The position is set again after
// the anchors, as an anchored position is measured from them.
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
    SceneObject* view = engine::CreateUIObject(name, parent, position, size);
    auto* hit = view->AddComponent<engine::Image>();
    hit->SetColor(Color(1, 1, 1, 0));  // takes the drags
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    *content = engine::CreateUIObject("Content", view, {0, 0}, {contentWidth, size.y});
    // Anchor and pivot both sit on the left edge, so position 0 shows the first item; a centred
    // pivot would put half the content's width outside the left side of the view.
    auto& rect = engine::RectTransform::Of(**content);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    scroll->SetContent(&rect);
    return scroll;
}

// Creates the cells in the order of the MySecretary values, so index i in AllCharacter is the
// secretary with value i. The pictures stay empty here and get their sprite from ItemIcon in
// SecretaryCharacter::Init.
void BuildCarousel(MySRPanel& panel, SceneObject* window) {
    // 27 cells of 400, 26 gaps of 40 and a margin of 20 at both ends: 10800 + 1040 + 40 = 11880.
    const float contentWidth =
        static_cast<float>(SecretaryCount * kCell + (SecretaryCount - 1) * kSpacing + 2 * kLeftOffset);
    SceneObject* content = nullptr;
    engine::ScrollView* scroll = HorizontalScroll(
        "Carousel", window, {0, 255}, {kCell + 2 * kLeftOffset, kCellHeight}, contentWidth, &content);
    for (int i = 0; i < SecretaryCount; ++i) {
        // Centre of cell i: 220 for the first, 660 for the second and 11660 for the last, whose
        // right edge at 11860 leaves the end margin of 20.
        const float x = static_cast<float>(kLeftOffset + i * (kCell + kSpacing) + kCell / 2);
        SceneObject* cell = LeftAnchored("Secretary" + std::to_string(i), content, x, {kCell, kCellHeight});
        auto* back = cell->AddComponent<engine::Image>();
        back->SetColor(Color::FromRGBA8(255, 236, 204));
        back->SetCornerRadius(26);
        back->SetRaycastTarget(false);
        auto* character = cell->AddComponent<SecretaryCharacter>();
        character->Show = kit::Picture("Show", cell, {0, 0}, {360, 480}, nullptr);
        engine::Image* mask = kit::Picture("Mask", cell, {0, 0}, {360, 480}, nullptr);
        mask->SetColor(MaskColour());
        character->Mask = mask;
        panel.AllCharacter[i] = character;
    }
    // Paging gets the same measures the cells were placed with, so both agree on 440 from one page
    // to the next; change them only through the constants.
    auto* slide = scroll->GetSceneObject().AddComponent<SlideCanCoverScrollView>();
    slide->cellLength = kCell;
    slide->spacing = kSpacing;
    slide->leftOffset = kLeftOffset;
    slide->totalItemNum = SecretaryCount;
    slide->pageText = kit::Text("Page", window, {0, -20}, {200, 36}, "1/27", 26);
    panel.MySlide = slide;
    panel.LeftBnts = kit::CaptionButton("Left", window, {-290, 255}, {70, 130}, "<", kit::AccentColour(), 44);
    panel.RightBnts =
        kit::CaptionButton("Right", window, {290, 255}, {70, 130}, ">", kit::AccentColour(), 44);
}

// Adds what is drawn over the portraits, so it has to run after BuildCarousel. The curtain has the
// cell's height and starts at the closed width of 400, exactly one cell.
void BuildBubbleAndCurtain(MySRPanel& panel, SceneObject* window) {
    engine::Image* curtain =
        kit::Box("Curtain", window, {0, 255}, {MySRPanel::CurtainClosedWidth, kCellHeight},
                 Color::FromRGBA8(255, 150, 170, 210), 26);
    curtain->SetRaycastTarget(false);
    curtain->GetSceneObject().SetActive(false);  // shown only while an interaction runs
    panel.curtain = &engine::RectTransform::Of(curtain->GetSceneObject());
    // Drawn at twice its size when it speaks.
    engine::Image* bubble = kit::Box("Bubble", window, {120, 440}, {170, 56}, Color::White(), 18);
    bubble->SetRaycastTarget(false);
    // Laid out at half size: at twice the scale the 170 x 56 bubble becomes 340 x 112 and the text
    // size of 12 reads as 24.
    engine::Label* text = kit::Text("Line", &bubble->GetSceneObject(), {0, 0}, {160, 52}, "", 12);
    text->SetWrap(true);
    // Scale 0 hides the bubble while its object stays active, so showing it needs only a change of
    // scale.
    bubble->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    panel.dialogBox = &bubble->GetSceneObject();
    panel.dialogBox_text = text;
}

engine::Label* InfoRow(SceneObject* box, float y, const std::string& caption) {
    kit::Text(caption + "Caption", box, {-150, y}, {240, 40}, caption, 28);
    return kit::Text(caption + "Value", box, {120, y}, {320, 40}, "", 30, Color::FromRGBA8(201, 138, 22));
}

void BuildFigures(MySRPanel& panel, SceneObject* window) {
    panel.Names_T = kit::Text("Name", window, {0, -62}, {400, 50}, "", 40);
    // Both backgrounds fill the same rectangle and the rows come after them, so the text lies over
    // either one and need not move when they are switched.
    panel.NotBuyInfoBg =
        kit::Box("NotBuyInfo", window, {0, -175}, {600, 150}, Color::FromRGBA8(226, 226, 226), 20);
    panel.BuyInfoBg = kit::Box("BuyInfo", window, {0, -175}, {600, 150}, Color::FromRGBA8(255, 236, 204), 20);
    SceneObject* rows = engine::CreateUIObject("Rows", window, {0, -175}, {600, 150});
    panel.Level_T = InfoRow(rows, 45, "等级");
    panel.makeBonus_T = InfoRow(rows, 0, "收益");
    panel.OfflineGain_T = InfoRow(rows, -45, "离线加成");

    // The button's own caption is empty because it carries two separate lines; only the cost line
    // is handed to the panel, the title stays fixed.
    engine::Button* upgrade =
        kit::CaptionButton("Upgrade", window, {-150, -305}, {280, 96}, "", kit::GreenColour());
    kit::Text("Title", &upgrade->GetSceneObject(), {0, 22}, {260, 36}, "升级", 26, Color::White());
    panel.UpgradeBnts_T =
        kit::Text("Cost", &upgrade->GetSceneObject(), {0, -16}, {260, 40}, "", 30, kit::MoneyColour());
    panel.UpgradeBnts_T->SetOutline(kit::TextColour(), 2);
    panel.UpgradeBnts = upgrade;
    panel.VideoUpgradeBnts =
        kit::CaptionButton("VideoUpgrade", window, {150, -305}, {280, 96}, "看视频升级", kit::AccentColour());
    panel.intimateInteractionBtns = kit::CaptionButton("Interaction", window, {0, -400}, {300, 76},
                                                       "亲密互动", Color::FromRGBA8(240, 110, 140));
    // Lies across the upgrade pair: it spans y -385 to -275, they span -353 to -257. It also
    // reaches into the interaction button, whose top is at -362, so it cannot be visible together
    // with them without overlapping.
    panel.OpenRecruitmentPanelBnts =
        kit::CaptionButton("Recruit", window, {0, -330}, {360, 110}, "招募秘书", kit::AccentColour(), 40);
}

void BuildAvatarStrip(MySRPanel& panel, SceneObject* window) {
    SceneObject* content = nullptr;
    kit::Box("StripBack", window, {0, -505}, {640, 124}, Color::FromRGBA8(245, 227, 195), 20)
        ->SetRaycastTarget(false);
    HorizontalScroll("Avatars", window, {0, -505}, {620, 116}, SecretaryCount * kAvatarStep + 8, &content);
    for (int i = 0; i < SecretaryCount; ++i) {
        // The centre of item i is 4 + 112 x (i + 0.5): 60, 172 and so on up to 2972. Items are 104
        // wide, so the first begins at 8 and the last ends at 3024, 8 short of the content's 3032.
        SceneObject* item =
            LeftAnchored("Avatar" + std::to_string(i), content,
                         4 + kAvatarStep * (static_cast<float>(i) + 0.5f), {kAvatar + 8, kAvatar + 8});
        auto* face = item->AddComponent<engine::Image>();
        face->SetColor(Color(1, 1, 1, 0.01f));
        item->AddComponent<engine::Button>();
        auto* avatar = item->AddComponent<AvatarSelectionItems>();
        // Made before the picture and 8 larger, so it shows as a rim of 4 on each side when it is
        // switched on.
        engine::Image* mark =
            kit::Box("Select", item, {0, 0}, {kAvatar + 8, kAvatar + 8}, kit::AccentColour(), 22);
        mark->SetRaycastTarget(false);
        mark->GetSceneObject().SetActive(false);
        avatar->selectGo = &mark->GetSceneObject();
        avatar->Show = kit::Picture("Show", item, {0, 0}, {kAvatar, kAvatar}, nullptr);
        engine::Image* mask = kit::Picture("Mask", item, {0, 0}, {kAvatar, kAvatar}, nullptr);
        mask->SetColor(MaskColour());
        avatar->Mask = mask;
        // Ids count from 1 like the carousel's positions, while the array index counts from 0.
        avatar->MySecretaryId = i + 1;
        avatar->myShowSlideView = panel.MySlide;
        panel.Avatars[i] = avatar;
    }
}

// A popup over the panel: a dim backdrop that takes the taps meant for what lies under it.
SceneObject* Popup(const std::string& name, SceneObject* root) {
    return &kit::Box(name, root, {0, 0}, {720, 1280}, Color(0, 0, 0, 0.5f))->GetSceneObject();
}

// One option of a selector: child 0 the selected mark, child 1 the unlocked look, child 2 the lock.
engine::Button* OptionButton(SceneObject* row, float x, const std::string& caption, bool lockable) {
    // MySRRecruitment finds the three children by index, so they must be created in this order and
    // anything new has to follow them.
    engine::Image* face = kit::Box(caption, row, {x, 0}, {150, 84}, Color::FromRGBA8(255, 236, 204), 20);
    engine::Image* mark =
        kit::Box("Selected", &face->GetSceneObject(), {0, 0}, {150, 84}, kit::AccentColour(), 20);
    mark->SetRaycastTarget(false);
    SceneObject* unlocked = engine::CreateUIObject("Unlocked", &face->GetSceneObject(), {0, 0}, {150, 84});
    kit::Text("Caption", unlocked, {0, 0}, {150, 84}, caption, 30);
    SceneObject* lock = engine::CreateUIObject("Lock", &face->GetSceneObject(), {0, 0}, {150, 84});
    kit::Box("Shade", lock, {0, 0}, {150, 84}, Color::FromRGBA8(120, 120, 130, 235), 20)
        ->SetRaycastTarget(false);
    kit::Text("Caption", lock, {0, 14}, {150, 40}, caption, 26, Color::White());
    kit::Text("Video", lock, {0, -22}, {150, 30}, "看视频解锁", 20, kit::MoneyColour());
    unlocked->SetActive(!lockable);
    lock->SetActive(lockable);
    return face->GetSceneObject().AddComponent<engine::Button>();
}

MySRRecruitment* Selector(SceneObject* panel, float y, const std::string& title,
                          const char* const captions[3]) {
    SceneObject* row = engine::CreateUIObject(title, panel, {0, y}, {560, 150});
    kit::Text("Title", row, {0, 68}, {560, 36}, title, 28);
    // Keeps OnEnable from running before AllBnts is filled; it would find no buttons and leave all
    // three marks lit.
    row->SetActive(false);
    auto* selector = row->AddComponent<MySRRecruitment>();
    for (int k = 0; k < 3; ++k)
        selector->AllBnts[k] =
            OptionButton(row, -180.0f + 180.0f * static_cast<float>(k), captions[k], k > 0);
    row->SetActive(true);
    return selector;
}

void BuildRecruitment(MySRPanel& panel, SceneObject* root) {
    SceneObject* go = Popup("Recruitment", root);
    SceneObject* box = &kit::Box("Box", go, {0, 0}, {620, 760}, kit::PanelColour(), 30)->GetSceneObject();
    kit::Text("Title", box, {0, 320}, {500, 60}, "选择秘书类型", 40);
    panel.CloseRecruitmentPanelBnts = kit::CloseButton(box, {270, 340});
    panel.MySSR_style = Selector(box, 180, "风格", kStyleCaptions);
    panel.MySSR_clothing = Selector(box, 20, "服装", kClothingCaptions);
    panel.MySSR_figure = Selector(box, -140, "身形", kFigureCaptions);
    panel.SureChoseBnts =
        kit::CaptionButton("Sure", box, {0, -295}, {300, 96}, "确定", kit::GreenColour(), 36);
    // Activating this object enables the three selectors, whose OnEnable returns them to option 0
    // and locks the rest again.
    go->SetActive(false);
    panel.RecruitmentPanelGo = go;
}

void BuildOffer(MySRPanel& panel, SceneObject* root) {
    SceneObject* popup = Popup("Offer", root);
    SceneObject* go = &kit::Box("Box", popup, {0, 0}, {600, 900}, kit::PanelColour(), 30)->GetSceneObject();
    auto* offer = popup->AddComponent<ShowSPanel>();
    kit::Text("Title", go, {0, 400}, {500, 56}, "应聘秘书", 40);
    kit::Box("Frame", go, {0, 120}, {380, 500}, Color::FromRGBA8(255, 236, 204), 26)->SetRaycastTarget(false);
    offer->ShowS = kit::Picture("Picture", go, {0, 120}, {360, 480}, nullptr);
    offer->ShowName = kit::Text("Name", go, {0, -160}, {400, 50}, "", 38);
    engine::Button* cost = kit::CaptionButton("Cost", go, {0, -250}, {400, 90}, "", kit::GreenColour(), 34);
    panel.CostSecretaryBnts = cost;
    // The caption is created empty and its label fetched back, so that the panel can write the
    // price into it.
    panel.CostSecretaryBnts_T = cost->GetSceneObject().GetComponentInChildren<engine::Label>(true);
    panel.VideoSecretaryBnts =
        kit::CaptionButton("Video", go, {-110, -355}, {200, 76}, "看视频招募", kit::AccentColour(), 26);
    panel.DontGetBnts = kit::CaptionButton("Decline", go, {110, -355}, {200, 76}, "放弃",
                                           Color::FromRGBA8(150, 150, 160), 28);
    popup->SetActive(false);
    panel.ShowSpanel = popup;
}

}  // namespace

MySRPanel* BuildMySRPanel(const std::filesystem::path& assetDir) {
    SceneObject* canvas = engine::CreateCanvas("Secretaries", 20);
    // Outside the panel's group: the refusal stays visible while the panel is hidden.
    engine::Image* tips =
        kit::Box("Dissatisfied", canvas, {0, 380}, {560, 80}, Color::FromRGBA8(58, 46, 36, 220), 40);
    tips->SetRaycastTarget(false);
    kit::Text("Text", &tips->GetSceneObject(), {0, 0}, {540, 70}, "资金达到1亿且开放10个省份后可招募秘书", 26,
              Color::White());
    tips->GetSceneObject().SetActive(false);

    SceneObject* root = engine::CreateUIObject("MySRPanel", canvas);
    engine::RectTransform::Of(*root).Stretch();
    root->SetActive(false);
    root->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.55f));
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // Activation alone would make the panel visible, so the group starts clear and takes no input.
    // The object can then stay active, which Update needs, while nothing is seen.
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* panel = root->AddComponent<MySRPanel>();
    panel->MyPanelCanvas = group;
    panel->dissatisfiedTips = &tips->GetSceneObject();

    SceneObject* window =
        &kit::Box("Window", root, {0, -20}, {680, 1180}, kit::PanelColour(), 30)->GetSceneObject();
    kit::Text("Title", window, {0, 548}, {400, 60}, "我的秘书", 42);
    panel->CloseThisBnts = kit::CloseButton(window, {300, 548});
    BuildCarousel(*panel, window);
    BuildBubbleAndCurtain(*panel, window);
    BuildFigures(*panel, window);
    BuildAvatarStrip(*panel, window);
    // The popups go under the root rather than the window, so their backdrops cover the window
    // too.
    BuildRecruitment(*panel, root);
    BuildOffer(*panel, root);

    panel->MySecretaryConfig = SecretaryConfig::Load(assetDir / "config" / "secretaries.json");
    if (panel->MySecretaryConfig) {
        panel->SecretaryDialogue = panel->MySecretaryConfig->SecretaryDialogue;
        panel->QMHDSecretaryDialogue = panel->MySecretaryConfig->QMHDSecretaryDialogue;
    }
    // Captures the folder by value, because the function is kept in the panel and outlives this
    // call.
    panel->LoadPicture = [assetDir](const std::string& file) {
        return engine::Sprite::Load(assetDir / file);
    };
    root->SetActive(true);
    return panel;
}

}  // namespace features
