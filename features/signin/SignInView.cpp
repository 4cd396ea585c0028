/*
 * Builds the sign-in panel's widgets and wires them to a SignInPanel that sits on a separate
 * holder object. InstallSignIn makes the frame, seven day cells, the claim buttons and messages,
 * and an entry button with a dot, and activates the holder at the end. The cells are created
 * without content; SignInPanel::InitData later gives them their numbers, icons and names.
 */
#include "features/signin/SignInView.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "game/app/managers/MData.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"
#include "game/ui/panels/PanelKit.h"

namespace features {

using tarnwick::AddEntryButton;

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {
constexpr engine::Vector2 kCard{660, 800};
// Cells stand 150 apart in a row, so the width of 140 leaves gaps of 10. Four of them span 590 of
// the card's 660.
constexpr engine::Vector2 kCell{140, 190};

// Creation order is drawing order here: content first, then the claimed shade over it, then the
// tip. The cell stays inactive until its parts are all in place.
features::OneDayItems* BuildDayCell(engine::SceneObject* parent, engine::Vector2 position,
                                    engine::Vector2 size) {
    engine::SceneObject* cell = engine::CreateUIObject("Day", parent, position, size);
    cell->SetActive(false);
    auto* face = cell->AddComponent<engine::Image>();
    face->SetColor(PaletteColour("ui_row"));
    face->SetCornerRadius(18);
    face->SetRaycastTarget(false);
    auto* day = cell->AddComponent<features::OneDayItems>();

    // The claim-now ring sits under the cell's content.
    engine::SceneObject* ring =
        engine::CreateUIObject("TodayClickTips", cell, {0, 0}, size + engine::Vector2{12, 12});
    auto* ringFace = ring->AddComponent<engine::Image>();
    ringFace->SetColor(PaletteColour("ui_accent"));
    ringFace->SetCornerRadius(22);
    ringFace->SetRaycastTarget(false);
    ring->SetSiblingIndex(0);
    // Covers the ring's middle with the cell's own colour and leaves only the border visible. As a
    // child of the ring it appears and disappears with it.
    engine::SceneObject* inner = engine::CreateUIObject("Inner", ring, {0, 0}, size);
    auto* innerFace = inner->AddComponent<engine::Image>();
    innerFace->SetColor(PaletteColour("ui_row"));
    innerFace->SetCornerRadius(18);
    innerFace->SetRaycastTarget(false);
    day->TodayClickTips = ring;

    day->Days_T =
        MakeLabel(cell, "Days", {0, size.y / 2 - 24}, {size.x, 36}, 24, PaletteColour("ui_text"), "");
    day->MyIconShow = MakePicture(cell, "Icon", {0, 6}, {72, 72}, std::filesystem::path());
    day->MyName_T =
        MakeLabel(cell, "Name", {0, -size.y / 2 + 28}, {size.x, 36}, 22, PaletteColour("ui_text"), "");

    engine::SceneObject* claimed = engine::CreateUIObject("Claimed", cell, {0, 0}, size);
    auto* shade = claimed->AddComponent<engine::Image>();
    shade->SetColor(PaletteColour("ui_claimed_shade"));
    shade->SetCornerRadius(18);
    shade->SetRaycastTarget(false);
    MakeLabel(claimed, "Mark", {0, 0}, {size.x, 50}, 34, engine::Color::White(), "已领取");
    day->StateShow[0] = claimed;
    // The unclaimed state has no look of its own; this tiny empty object just fills the second
    // slot that SetMyState switches.
    day->StateShow[1] = engine::CreateUIObject("Open", cell, {0, 0}, {1, 1});

    // Hangs below the cell's lower edge. In the first row it takes up the 35 between the rows, so
    // a taller tip or closer rows would make it run into the second row.
    engine::Label* tip = MakeLabel(cell, "TTips", {0, -size.y / 2 - 18}, {size.x + 20, 30}, 20,
                                   engine::Color::White(), "明日可领");
    tip->SetOutline(PaletteColour("ui_text"), 2);
    day->TTips = &tip->GetSceneObject();
    cell->SetActive(true);
    return day;
}
}  // namespace

// The services' links must be set, because they replace the panel's default ones and the rewards
// use them without a test.
features::SignInPanel* InstallSignIn(const features::MainScreenServices& services) {
    const std::filesystem::path& assetDir = services.assetDir;
    PanelFrame frame = MakePanelFrame("SignInPanel", "七日签到", kCard);
    engine::SceneObject* holder = engine::SceneObject::Create("SignIn");
    // Start reads the config, cells, buttons and dot assigned below, so the holder must stay
    // inactive until all are set.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<features::SignInPanel>();
    panel->assetDir = assetDir;
    panel->mySignInConfig = features::SignInConfig::Load(assetDir / "config" / "sign_in.json");
    panel->MyPanelCanvas = frame.group;
    panel->CloseTaskPanel = frame.close;
    panel->M_Data = services.data;
    panel->clickAddMoneyController = services.tap;
    panel->showTips = services.showTips;
    panel->soundManager = services.sound;
    panel->links = services.links;

    MakeLabel(frame.card, "Hint", {0, kCard.y / 2 - 112}, {kCard.x - 60, 40}, 24, PaletteColour("ui_text"),
              "每天可领一次，连续七天好礼不断");
    for (int i = 0; i < features::SignInPanel::Days; ++i) {
        const bool firstRow = i < 4;
        // Four cells go at x = -225, -75, 75 and 225; the remaining three at -150, 0 and 150,
        // which keeps both rows centred.
        const float x = firstRow ? -225.0f + 150.0f * float(i) : -150.0f + 150.0f * float(i - 4);
        const float y = firstRow ? 130.0f : -95.0f;
        // The order matters: the cell at index i becomes day i + 1.
        panel->MyOneDayItems.push_back(BuildDayCell(frame.card, {x, y}, kCell));
    }

    // The button group and the two messages that follow share this spot, because the panel shows
    // one of the three at a time. Hiding the group hides both buttons.
    engine::SceneObject* claimGroup = engine::CreateUIObject("ClaimGroup", frame.card, {0, -300}, {600, 100});
    panel->GetRewardBtns =
        MakeButton(claimGroup, "Claim", {-150, 0}, {250, 90}, PaletteColour("ui_accent"), "领取");
    panel->DoubleGetRewardBtns =
        MakeButton(claimGroup, "DoubleClaim", {150, 0}, {250, 90}, PaletteColour("ui_green"), "看视频双倍");
    panel->ShowBnts[0] = claimGroup;
    panel->ShowBnts[1] = &MakeLabel(frame.card, "ClaimedToday", {0, -300}, {600, 60}, 30,
                                    PaletteColour("ui_text"), "今日已领取，明天再来吧")
                              ->GetSceneObject();
    panel->ShowBnts[2] = &MakeLabel(frame.card, "AllClaimed", {0, -300}, {600, 60}, 30,
                                    PaletteColour("ui_text"), "七天奖励已全部领取")
                              ->GetSceneObject();

    // Opens the panel whether or not a claim is due. The holder is kept as a Ref and tested on
    // each press, so the button does nothing once it is gone.
    engine::Button* entry =
        AddEntryButton("SignInEntry", "签到", (assetDir / "icons" / "entry_signin.png").string(),
                       [holder = engine::Ref<engine::SceneObject>(holder)] {
                           if (engine::SceneObject* h = holder.Get())
                               if (auto* p = h->GetComponent<features::SignInPanel>())
                                   p->OpenOrHideMyPanel(true);
                       });
    engine::SceneObject* dot =
        engine::CreateUIObject("ClaimDue", &entry->GetSceneObject(), {32, 32}, {24, 24});
    auto* dotFace = dot->AddComponent<engine::Image>();
    dotFace->SetColor(PaletteColour("ui_badge"));
    // Half of the 24 by 24 size, which makes the square a circle.
    dotFace->SetCornerRadius(12);
    dotFace->SetRaycastTarget(false);
    panel->ShowClickThis = dot;
    // Must remain the last step of the wiring, after the dot is assigned.
    holder->SetActive(true);
    return panel;
}

}  // namespace features
