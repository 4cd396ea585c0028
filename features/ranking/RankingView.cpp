/*
 * Builds the wealth ranking's panel and hands a wired manager back to the caller. InstallRanking
 * is the entry point: it makes the frame, a holder object for the manager and its image loader,
 * the two tabs and the two lists, and stores a reference to each on the manager. Rows are not made
 * here; the manager receives two factories that build one national or one province row on request.
 * The row builders leave the texts empty and the medals hidden, so a row means nothing until its
 * SingleRank or AreaSingleRank component is filled.
 */
#include "features/ranking/RankingView.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VirtualList.h"
#include "features/ranking/AreaSingleRank.h"
#include "features/ranking/SingleRank.h"
#include "game/app/managers/MData.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"
#include "game/ui/panels/PanelKit.h"
#include "game/world/components/CRegion.h"
#include "services/image/ImageLoadMgr.h"

namespace features {

using tarnwick::AddEntryButton;

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {
// Positions on the card are measured from its centre, so its top edge is at y = 530 and its bottom
// edge at -530. A list 600 wide leaves a margin of 30 on each side.
constexpr engine::Vector2 kCard{660, 1060};
constexpr float kListWidth = 600;

// Plain pointers into one list's scene object, used only while the panel is being wired. They own
// nothing: the manager keeps its own references to all three, with `view` as the object that
// stands for the whole list in RankingShow.
struct ListParts {
    engine::SceneObject* view = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::VirtualList* list = nullptr;
};

// The scroll view and the virtual list sit on the same object, with a separate child as the
// content that scrolls. The rectangular mask on that object clips rows at the rounded background's
// bounds, so a half-scrolled row does not draw over the tabs or the player's own rank.
ListParts MakeList(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
    ListParts parts;
    parts.view = engine::CreateUIObject(name, parent, position, size);
    auto* back = parts.view->AddComponent<engine::Image>();
    back->SetColor(PaletteColour("ui_row_light"));
    back->SetCornerRadius(16);
    parts.view->AddComponent<engine::RectMask2D>();
    parts.scroll = parts.view->AddComponent<engine::ScrollView>();
    engine::SceneObject* content = engine::CreateUIObject("Content", parts.view);
    parts.scroll->SetContent(&engine::RectTransform::Of(*content));
    parts.list = parts.view->AddComponent<engine::VirtualList>();
    parts.list->SetSpacing(8);
    return parts;
}

// One player: medal or rank number, avatar, name and money, `width` wide.
features::SingleRank* MakePlayerRow(engine::SceneObject* row, float width, float height,
                                    const std::filesystem::path& assetDir) {
    auto* rank = row->AddComponent<features::SingleRank>();
    // The columns at the left count from this edge and the money counts from the right edge. In a
    // national row 600 wide, left is -300: the rank is centred at -260, the avatar at -180, the
    // name spans -115 to 85 and the money 100 to 290.
    const float left = -width / 2;
    rank->RankNum_Text =
        MakeLabel(row, "Rank", {left + 40, 0}, {70, height}, 30, PaletteColour("ui_text"), "");
    // The three medals lie on the same spot as the rank number and start hidden; SingleRank::init
    // turns on at most one. The slot is the rank minus one while the picture's name uses the rank
    // itself, so ranks[0] holds medal_1.png.
    for (int m = 0; m < 3; ++m) {
        engine::Image* medal = MakePicture(row, "Medal", {left + 40, 0}, {56, 56},
                                           assetDir / "icons" / ("medal_" + std::to_string(m + 1) + ".png"));
        rank->ranks[std::size_t(m)] = &medal->GetSceneObject();
        medal->GetSceneObject().SetActive(false);
    }
    // The avatar is a square 18 units smaller than the row is high, and shows the default picture
    // until a load replaces it.
    engine::Image* avatar = MakePicture(row, "Avatar", {left + 120, 0}, {height - 18, height - 18},
                                        assetDir / "icons" / "avatar_default.png");
    rank->avatar_Img = avatar;
    engine::Label* name =
        MakeLabel(row, "Name", {left + 285, 0}, {200, height}, 26, PaletteColour("ui_text"), "");
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    rank->Name_Text = name;
    engine::Label* value = MakeMoneyLabel(row, "Value", {width / 2 - 105, 0}, {190, height}, 28, "");
    value->SetAlignment(engine::TextAnchor::MiddleRight);
    rank->value_Text = value;
    return rank;
}

engine::SceneObject* MakeNationalRow(engine::SceneObject* parent, const std::filesystem::path& assetDir) {
    // The height comes from the width by a fixed proportion: 600 / 6.4 gives rows 93.75 high.
    // Changing kListWidth therefore changes the row height too.
    const float height = kListWidth / 6.4f;
    engine::SceneObject* row = engine::CreateUIObject("NationalRow", parent, {0, 0}, {kListWidth, height});
    auto* face = row->AddComponent<engine::Image>();
    face->SetColor(engine::Color::White());
    face->SetCornerRadius(14);
    // The face takes no pointer hits, so it does not stand between the player's finger and the
    // list behind it.
    face->SetRaycastTarget(false);
    MakePlayerRow(row, kListWidth, height, assetDir);
    return row;
}

engine::SceneObject* MakeProvinceRow(engine::SceneObject* parent, const std::filesystem::path& assetDir) {
    // 600 / 1.429 gives about 420, enough for a header line and three player slots. With top at
    // about 210, the slots are centred near y = 90, -20 and -130, and the last one ends about 30
    // above the row's lower edge.
    const float height = kListWidth / 1.429f;
    engine::SceneObject* row = engine::CreateUIObject("ProvinceRow", parent, {0, 0}, {kListWidth, height});
    auto* face = row->AddComponent<engine::Image>();
    face->SetColor(engine::Color::White());
    face->SetCornerRadius(14);
    face->SetRaycastTarget(false);
    auto* area = row->AddComponent<features::AreaSingleRank>();
    const float top = height / 2;
    area->RankNum_Text =
        MakeLabel(row, "Rank", {-200, top - 40}, {180, 50}, 30, PaletteColour("ui_accent"), "");
    area->Name_Text = MakeLabel(row, "Province", {0, top - 40}, {220, 50}, 34, PaletteColour("ui_text"), "");
    area->Count_Text = MakeLabel(row, "Count", {210, top - 40}, {160, 50}, 26, PaletteColour("ui_text"), "");
    const float slotHeight = 100;
    for (int j = 0; j < 3; ++j) {
        engine::SceneObject* slot = engine::CreateUIObject(
            "Player", row, {0, top - 120 - (slotHeight + 10) * float(j)}, {kListWidth - 30, slotHeight});
        auto* slotFace = slot->AddComponent<engine::Image>();
        slotFace->SetColor(PaletteColour("ui_panel"));
        slotFace->SetCornerRadius(12);
        slotFace->SetRaycastTarget(false);
        // The slots are appended from top to bottom, so SingleRanks[0] is the uppermost player.
        // The player rows are 30 narrower than the province row, which leaves 15 on each side.
        area->SingleRanks.emplace_back(MakePlayerRow(slot, kListWidth - 30, slotHeight, assetDir));
    }
    return row;
}

// A tab is one button with two complete looks stacked on the same spot. Both are created here and
// returned through `looks`, selected first; choosing which one is visible is left to the manager.
engine::Button* MakeTab(engine::SceneObject* parent, const std::string& name, float x,
                        const std::string& caption, std::array<engine::Ref<engine::SceneObject>, 2>& looks) {
    engine::SceneObject* tab = engine::CreateUIObject(name, parent, {x, 0}, {280, 70});
    // The button's own image is what receives the tap, since the faces of both looks have their
    // raycast target switched off. Swapping the looks therefore does not change the area that can
    // be tapped.
    auto* hit = tab->AddComponent<engine::Image>();
    hit->SetColor(PaletteColour("ui_clear"));
    auto* button = tab->AddComponent<engine::Button>();
    engine::SceneObject* selected = engine::CreateUIObject("Selected", tab, {0, 0}, {280, 70});
    auto* on = selected->AddComponent<engine::Image>();
    on->SetColor(PaletteColour("ui_accent"));
    on->SetCornerRadius(35);
    on->SetRaycastTarget(false);
    MakeLabel(selected, "Caption", {0, 0}, {280, 70}, 32, engine::Color::White(), caption);
    engine::SceneObject* unselected = engine::CreateUIObject("Unselected", tab, {0, 0}, {280, 70});
    auto* off = unselected->AddComponent<engine::Image>();
    off->SetColor(PaletteColour("ui_tab_off"));
    off->SetCornerRadius(35);
    off->SetRaycastTarget(false);
    MakeLabel(unselected, "Caption", {0, 0}, {280, 70}, 32, PaletteColour("ui_text"), caption);
    looks[0] = selected;
    looks[1] = unselected;
    return button;
}
}  // namespace

features::RankingManager* InstallRanking(const features::MainScreenServices& services) {
    const std::filesystem::path& assetDir = services.assetDir;
    PanelFrame frame = MakePanelFrame("RankingPanel", "财富排行榜", kCard);
    engine::SceneObject* holder = engine::SceneObject::Create("Ranking");
    // The holder stays inactive while the references are filled in and is switched on as the last
    // step before returning. Anything new that the manager needs at its start belongs between
    // these two calls.
    holder->SetActive(false);
    auto* loader = holder->AddComponent<orvik::ImageLoadMgr>();
    // This is the picture SingleRank::ShowAvatar puts up for a player without an address, the same
    // one a new row starts with.
    loader->defalutSprite = engine::Sprite::Load(assetDir / "icons" / "avatar_default.png");
    auto* manager = holder->AddComponent<features::RankingManager>();
    manager->_ImageLoadMgr = loader;
    manager->MyPanelCanvas = frame.group;
    manager->CloseBtn = frame.close;
    manager->mData = services.data;
    manager->cRegion = services.region;
    manager->soundManager = services.sound;

    engine::SceneObject* tabs = engine::CreateUIObject("Tabs", frame.card, {0, kCard.y / 2 - 130}, {600, 70});
    manager->AllRankingBtn = MakeTab(tabs, "National", -150, "全国榜", manager->AllRanking_Btn);
    manager->AreaRankingBtn = MakeTab(tabs, "Provinces", 150, "省份榜", manager->AreaRanking_Btn);

    const engine::Vector2 listSize{kListWidth, 720};
    // Both lists share one place and size, so only one should be visible at a time. They span y
    // from -380 to 340, below the tabs, which end at 365, and above the player's own rank, which
    // starts at -440.
    const engine::Vector2 listAt{0, -20};
    ListParts national = MakeList(frame.card, "NationalList", listAt, listSize);
    ListParts provinces = MakeList(frame.card, "ProvinceList", listAt, listSize);
    manager->allRankscrollViewEx = national.list;
    manager->allRanksParent = national.scroll;
    // The factory captures the path by value. `assetDir` is a reference into `services`, and rows
    // may be asked for long after this function has returned.
    manager->All_SingleRankPre = [assetDir](engine::SceneObject* parent) {
        return MakeNationalRow(parent, assetDir);
    };
    manager->areaRankscrollViewEx = provinces.list;
    manager->areaRanksParent = provinces.scroll;
    manager->Area_SingleRankPre = [assetDir](engine::SceneObject* parent) {
        return MakeProvinceRow(parent, assetDir);
    };
    manager->RankingShow[0] = national.view;
    manager->RankingShow[1] = provinces.view;
    for (ListParts* parts : {&national, &provinces}) {
        // Under the rows: seen only while the board has not come, or when it could not.
        engine::Label* state =
            MakeLabel(parts->view, "Empty", {0, 0}, {560, 60}, 26, PaletteColour("ui_text"),
                      features::RankingManager::BoardLoadingText);
        // As the first sibling the label is drawn before the content, so rows cover it once they
        // exist.
        state->GetSceneObject().SetSiblingIndex(0);
        (parts == &national ? manager->AllRankState_Text : manager->AreaRankState_Text) = state;
    }

    MakeLabel(frame.card, "MyRankTitle", {-150, -kCard.y / 2 + 60}, {260, 60}, 30, PaletteColour("ui_text"),
              "我的排名");
    manager->MyRankNums_Text = MakeLabel(frame.card, "MyRank", {120, -kCard.y / 2 + 60}, {260, 60}, 44,
                                         PaletteColour("ui_accent"), "未上榜");
    manager->MyRankNums_Text->SetRichText(true);

    // The panel's own open button: the manager wires it with the click sound.
    manager->OpenBtn =
        AddEntryButton("RankingEntry", "排行", (assetDir / "icons" / "entry_rank.png").string(), [] {});
    holder->SetActive(true);
    return manager;
}

}  // namespace features
