/*
 * Builds the wheel's objects in code and hands them to a TurntablePanel, which does the spinning,
 * drawing and paying. InstallWheel creates the panel on an inactive holder, fills in its services
 * and widgets, and activates the holder last. The slots and the lucky meter get their layout here
 * but no live values: the panel writes captions, icons, counts and marks once it starts. Taps on
 * the entry and close buttons come back through OpenOrHideMyPanel.
 */
#include "features/wheel/WheelView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "features/wheel/TurntableRewards.h"
#include "game/app/managers/MData.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/bars/CoinEffect.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"
#include "game/ui/panels/PanelKit.h"

namespace features {

using tarnwick::AddEntryButton;

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {
constexpr engine::Vector2 kCard{660, 900};
constexpr float kWheel = 500;
// Distance from the wheel's centre to a slot's centre. With a slot 130 high it covers radii 107 to
// 237, inside the disc's 250.
constexpr float kSlotRadius = 172;

// Slot i sits i x 30 degrees clockwise from the top of the wheel's art, its caption reading
// outwards, so turning the wheel by i x 30 degrees brings it under the pointer.
void BuildSlots(engine::SceneObject* wheel, const std::filesystem::path& assetDir) {
    constexpr float kPi = 3.14159265f;
    // Creation order matters: the panel's InitForm takes the disc's child i as slot i, so another
    // child placed before these would shift captions and icons against the prizes.
    for (int i = 0; i < features::TurntableConfig::Slots; ++i) {
        const float degrees = -30.0f * float(i);
        // The angle is measured from the right-hand axis, hence the 90. Slot 0 gives 90 degrees
        // and lands at (0, 172), the top; slot 3 gives 0 and lands at (172, 0), the right.
        const float radians = (90.0f + degrees) * kPi / 180.0f;
        engine::SceneObject* slot = engine::CreateUIObject(
            "Slot" + std::to_string(i), wheel,
            {kSlotRadius * std::cos(radians), kSlotRadius * std::sin(radians)}, {110, 130});
        slot->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
        auto* rewards = slot->AddComponent<features::TurntableRewards>();
        // The caption sits outside, where the wedge is widest; the icon inside it.
        rewards->MyIcon = MakePicture(slot, "Icon", {0, -22}, {50, 50}, std::filesystem::path());
        engine::Label* name = MakeLabel(slot, "Name", {0, 36}, {104, 30}, 18, PaletteColour("ui_text"), "");
        rewards->MyName = name;
    }
    (void)assetDir;
}

// Fills the panel's showLuckyPg, ShowluckyCount and ShowGets; SetLuckyCount then drives all three.
// The bar is full at a count of 20, as the panel adds 0.05 of fill per spin.
engine::SceneObject* BuildLuckyMeter(engine::SceneObject* card, features::TurntablePanel& panel) {
    engine::SceneObject* meter = engine::CreateUIObject("LuckyMeter", card, {0, -335}, {520, 28});
    auto* back = meter->AddComponent<engine::Image>();
    back->SetColor(PaletteColour("ui_track_light"));
    back->SetCornerRadius(14);
    back->SetRaycastTarget(false);
    engine::SceneObject* fill = engine::CreateUIObject("Fill", meter, {0, 0}, {520, 28});
    auto* fillFace = fill->AddComponent<engine::Image>();
    fillFace->SetColor(PaletteColour("ui_accent"));
    fillFace->SetType(engine::Image::Type::Filled);
    fillFace->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillFace->SetFillAmount(0);
    fillFace->SetRaycastTarget(false);
    panel.showLuckyPg = fillFace;
    MakeLabel(card, "LuckyTitle", {-200, -297}, {200, 36}, 24, PaletteColour("ui_text"), "幸运值");
    panel.ShowluckyCount =
        MakeLabel(card, "LuckyCount", {200, -297}, {200, 36}, 24, PaletteColour("ui_text"), "0");
    // These repeat the thresholds in LuckyCountShow and the cases in GiveLuckyReward, so a change
    // to one must be made in all three. Their order is also the order of ShowGets, which is lit
    // from index 0 up.
    const int milestones[4] = {3, 8, 15, 20};
    const char* gifts[4] = {"自动点击", "巨额财富", "双倍收益", "极品秘书"};
    for (int i = 0; i < 4; ++i) {
        // Places a count along the 520-wide bar, whose left end is -260: 3 falls at -182, 8 at
        // -52, 15 at 130 and 20 at 260, where the fill's edge stands at that count.
        const float x = -260.0f + 520.0f * float(milestones[i]) / 20.0f;
        MakeLabel(card, "Milestone", {x - 20, -373}, {120, 30}, 18, PaletteColour("ui_text"),
                  std::to_string(milestones[i]) + " " + gifts[i]);
        engine::SceneObject* mark = engine::CreateUIObject("Reached", meter, {x, 0}, {30, 30});
        auto* markFace = mark->AddComponent<engine::Image>();
        markFace->SetColor(PaletteColour("ui_green"));
        markFace->SetCornerRadius(15);
        markFace->SetRaycastTarget(false);
        panel.ShowGets[std::size_t(i)] = mark;
    }
    return meter;
}
}  // namespace

features::TurntablePanel* InstallWheel(const features::MainScreenServices& services) {
    const std::filesystem::path& assetDir = services.assetDir;
    PanelFrame frame = MakePanelFrame("TurntablePanel", "幸运转盘", kCard);
    engine::SceneObject* holder = engine::SceneObject::Create("Turntable");
    // Inactive while being wired, so that Start cannot run early: it attaches the button listeners
    // and reads links, config and wheel once, and would miss whatever was set later.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<features::TurntablePanel>();
    panel->assetDir = assetDir;
    // May be null; the panel then leaves the slots blank, yet spins still draw and pay.
    panel->turntableConfig = features::TurntableConfig::Load(assetDir / "config" / "turntable.json");
    panel->MyPanelCanvas = frame.group;
    panel->M_Data = services.data;
    panel->clickAddMoneyController = services.tap;
    panel->coinEffect = services.coinEffect;
    panel->soundManager = services.sound;
    panel->links = services.links;

    engine::Image* disc =
        MakePicture(frame.card, "Wheel", {0, 100}, {kWheel, kWheel}, assetDir / "icons" / "wheel_disc.png");
    BuildSlots(&disc->GetSceneObject(), assetDir);
    // The panel rotates this object, and the slots turn with it as its children.
    panel->TurntableGo = &disc->GetSceneObject();
    // A child of the card, not of the disc, so it stays still at the top while the wheel turns.
    MakePicture(frame.card, "Pointer", {0, 100 + kWheel / 2 - 6}, {64, 64},
                assetDir / "icons" / "wheel_pointer.png");

    panel->rotateBtn =
        MakeButton(frame.card, "Spin", {-150, -195}, {260, 84}, PaletteColour("ui_accent"), "免费抽奖");
    panel->fiveRotateBtn = MakeButton(frame.card, "FiveSpins", {150, -195}, {260, 84},
                                      PaletteColour("ui_green"), "看视频五连抽");
    // Shares the row with the two spin buttons and overlaps both, so the panel shows either that
    // pair or this one.
    panel->SkipBtn = MakeButton(frame.card, "Skip", {0, -195}, {220, 84}, PaletteColour("area2"), "跳过");
    panel->ShowFreeCount =
        MakeLabel(frame.card, "FreeCount", {-150, -253}, {260, 30}, 22, PaletteColour("ui_text"), "");
    BuildLuckyMeter(frame.card, *panel);
    frame.close->OnClick().AddListener(
        [holder = engine::Ref<engine::SceneObject>(holder)] {
            engine::SceneObject* h = holder.Get();
            auto* p = h ? h->GetComponent<features::TurntablePanel>() : nullptr;
            if (!p) return;
            if (tarnwick::SoundManager* s = p->soundManager.Get())
                s->PlaySound(tarnwick::SoundManager::Close);
            // Closing during a spin stops its timer: the free spin stays used and no prize is
            // drawn.
            p->OpenOrHideMyPanel(false);
        },
        holder);

    AddEntryButton("WheelEntry", "转盘", (assetDir / "icons" / "entry_wheel.png").string(),
                   [holder = engine::Ref<engine::SceneObject>(holder)] {
                       if (engine::SceneObject* h = holder.Get())
                           if (auto* p = h->GetComponent<features::TurntablePanel>())
                               p->OpenOrHideMyPanel(true);
                   });
    holder->SetActive(true);
    return panel;
}

}  // namespace features
