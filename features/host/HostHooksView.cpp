/*
 * Builds the host platform's pieces of the main screen and hands them to their managers: the rank
 * board, the sidebar entry with its two panels, and the screen recording with its clock and share
 * prompts. InstallHostHooks runs the three in turn. Each manager sits on a holder object that is
 * switched off while its fields are filled and switched on as the last step, so the order inside
 * each builder matters. Listeners that touch built objects reach them through references, since
 * they outlive the builder's locals.
 */
#include "features/host/HostHooksView.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "features/host/CBLManager.h"
#include "features/host/PHBManager.h"
#include "features/host/ShareManager.h"
#include "features/host/ShowRecPre.h"
#include "game/app/managers/MData.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"
#include "game/ui/hud/MainScreenLayout.h"
#include "game/ui/panels/OpenPanels.h"
#include "game/ui/panels/PanelKit.h"
#include "game/ui/panels/PanelVisibility.h"

namespace features {

using tarnwick::AddEntryButton;
using tarnwick::AnyPanelOpen;
using tarnwick::kDesignWidth;

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {
// A card over a dimmed screen that lives until it is answered; the prompts are made one per
// recording. The backdrop keeps taps off the map and the entries while it asks.
features::ShowRecPre* MakeSharePrompt(engine::SceneObject* parent, const std::string& text) {
    // Built under the parent the caller hands in, so the prompt draws on that canvas.
    const PanelFrame frame = MakePanelFrame("SharePrompt", "录屏完成", {560, 380}, parent);
    tarnwick::ShowPanel(frame.group, true);
    frame.close->GetSceneObject().SetActive(false);  // answered by one of its two buttons only
    auto* prompt = frame.root->AddComponent<features::ShowRecPre>();
    engine::SceneObject* card = frame.card;
    MakeLabel(card, "Text", {0, 40}, {500, 80}, 26, PaletteColour("ui_text"), text)->SetWrap(true);
    engine::Label* hint = MakeLabel(card, "FirstShare", {0, -40}, {500, 40}, 24, PaletteColour("ui_accent"),
                                    "首次分享有惊喜哦");
    // The prompt gets the hint's object, not its label, so the hint can be switched on or off as a
    // whole.
    prompt->ShowTips = &hint->GetSceneObject();
    prompt->DontShareBtns =
        MakeButton(card, "DontShare", {-130, -130}, {220, 80}, PaletteColour("ui_disabled"), "不分享");
    prompt->ShareBtns = MakeButton(card, "Share", {130, -130}, {220, 80}, PaletteColour("ui_green"), "分享");
    return prompt;
}

// Keeps a small piece beside its button, on the side that faces the screen's centre: the
// entry columns stand along both edges, and a piece on the outer side would leave the screen.
class BesideButtonTowardCentre final : public engine::Behaviour {
protected:
    // Places the piece as soon as it is switched on; LateUpdate then follows changes of the
    // button's position, either width or the screen size.
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    static constexpr float kGap = 6;
    void Place() {
        // The piece has to be a direct child of its button, as the parent's rectangle is what it
        // is placed against.
        engine::SceneObject* button = GetSceneObject().Parent();
        if (!button) return;
        auto& self = engine::RectTransform::Of(GetSceneObject());
        auto& parent = engine::RectTransform::Of(*button);
        // Falls back to half the design width while the screen reports no width.
        const float middle =
            engine::Screen::Width() > 0 ? float(engine::Screen::Width()) / 2 : kDesignWidth / 2;
        // On a screen 1080 wide the middle is 540: a button centred at 1000 gets -1 and the piece
        // goes to its left, one at 80 gets 1 and it goes to the right. A button exactly in the
        // middle counts as left of it.
        const float toCentre = parent.WorldRect().Center().x > middle ? -1.0f : 1.0f;
        // Distance from centre to centre: a button 120 wide and a piece 100 wide give 60 + 6 + 50
        // = 116.
        const float offset = parent.GetRect().width / 2 + kGap + self.GetRect().width / 2;
        self.SetAnchoredPosition({toCentre * offset, 0});
    }
};

void BuildSidebar(const features::MainScreenServices& services) {
    engine::SceneObject* canvas = engine::CreateCanvas("SidebarCanvas", 6);
    engine::SceneObject* holder = engine::SceneObject::Create("Sidebar");
    // CBLManager is to start with its buttons and panels assigned, since its Start adds the click
    // listeners and skips a button that is not set.
    holder->SetActive(false);
    auto* cbl = holder->AddComponent<features::CBLManager>();
    engine::Button* entry =
        MakeButton(canvas, "SidebarEntry", {-290, 420}, {120, 56}, PaletteColour("ui_accent"), "侧边栏");
    entry->GetSceneObject().SetActive(false);  // shown only where the host has a sidebar
    cbl->cblBnts = entry;

    PanelFrame tips = MakePanelFrame("SidebarTips", "从侧边栏进入", {600, 420});
    // The group is shown once and left so; from here the root's active flag alone decides whether
    // the panel is seen, which is the switch CBLManager uses.
    tarnwick::ShowPanel(tips.group, true);
    tips.root->SetActive(false);
    MakeLabel(tips.card, "Text", {0, 30}, {520, 100}, 28, PaletteColour("ui_text"),
              "从侧边栏进入游戏，可领取20000金币")
        ->SetWrap(true);
    cbl->GoToMainBnts =
        MakeButton(tips.card, "Go", {0, -110}, {260, 84}, PaletteColour("ui_green"), "去侧边栏");
    // Closes through the same active flag, so CBLManager can open the panel again later.
    tips.close->OnClick().AddListener(
        [root = engine::Ref<engine::SceneObject>(tips.root)] {
            if (engine::SceneObject* r = root.Get()) r->SetActive(false);
        },
        tips.root);
    cbl->CblTipsPanel = tips.root;

    PanelFrame reward = MakePanelFrame("SidebarReward", "侧边栏奖励", {600, 420});
    // Same arrangement as the tips: group shown, root off until the platform says the launch came
    // from the sidebar.
    tarnwick::ShowPanel(reward.group, true);
    reward.root->SetActive(false);
    MakeLabel(reward.card, "Text", {0, 30}, {520, 80}, 32, PaletteColour("ui_text"), "20000金币");
    cbl->GetRewardsBtns =
        MakeButton(reward.card, "Take", {0, -110}, {260, 84}, PaletteColour("ui_accent"), "领取");
    // Closing does not claim: the reward key is untouched, so a later check that finds a sidebar
    // launch opens the panel again.
    reward.close->OnClick().AddListener(
        [root = engine::Ref<engine::SceneObject>(reward.root)] {
            if (engine::SceneObject* r = root.Get()) r->SetActive(false);
        },
        reward.root);
    cbl->ShowRewardPanel = reward.root;

    cbl->mData = services.data;
    cbl->showTips = services.showTips;
    holder->SetActive(true);
}

void BuildRecording(const std::filesystem::path& assetDir) {
    // Parent of both the prompts and the share button; its order of 25 against the sidebar
    // canvas's 6 puts it in front.
    engine::SceneObject* prompts = engine::CreateCanvas("SharePrompts", 25);
    engine::SceneObject* holder = engine::SceneObject::Create("Share");
    holder->SetActive(false);
    auto* share = holder->AddComponent<features::ShareManager>();
    share->ShowTrans = prompts;
    // The first picture is the one the entry button is created with.
    share->BtnImage = {engine::Sprite::Load(assetDir / "icons" / "entry_record.png"),
                       engine::Sprite::Load(assetDir / "icons" / "entry_record_on.png")};
    engine::Button* entry =
        AddEntryButton("RecordEntry", "录屏", (assetDir / "icons" / "entry_record.png").string(),
                       [holder = engine::Ref<engine::SceneObject>(holder)] {
                           // The manager is looked up at each click, so a click after the holder
                           // is gone does nothing.
                           if (engine::SceneObject* h = holder.Get())
                               if (auto* s = h->GetComponent<features::ShareManager>()) s->OnClickBnts();
                       });
    // Bnts stays unset when the entry has no child of this name.
    if (engine::SceneObject* icon = entry->GetSceneObject().FindChild("Icon"))
        share->Bnts = icon->GetComponent<engine::Image>();
    // The position given here is only a start; the component added below moves the clock to the
    // side that faces the centre.
    engine::Label* clock = MakeLabel(&entry->GetSceneObject(), "RecClock", {-100, 0}, {100, 40}, 26,
                                     engine::Color::White(), "00:00");
    clock->SetOutline(PaletteColour("ui_text"), 2);
    clock->GetSceneObject().AddComponent<BesideButtonTowardCentre>();
    // Hidden after the component is added; switching the clock on later runs its OnEnable, which
    // places it afresh.
    clock->GetSceneObject().SetActive(false);
    // The manager gets the clock twice: the object to show or hide, and the label to write the
    // time into.
    share->ShowTimeTip = &clock->GetSceneObject();
    share->RecTime_T = clock;
    // Both of these are factories, not finished prompts: each call builds a new card under the
    // given parent, and the two differ only in their text.
    share->ShareTipsPre = [](engine::SceneObject* parent) {
        return MakeSharePrompt(parent, "把刚才的精彩瞬间分享给好友吧");
    };
    share->ShareMSTipsPre = [](engine::SceneObject* parent) {
        return MakeSharePrompt(parent, "分享这段录屏，让好友看看你的商业帝国");
    };
    // Passed as a function, so the answer is the one that holds when it is called, not when the
    // screen was built.
    share->PanelOpen = AnyPanelOpen;
    // Offered after a declined first share where the host can share; sharing itself is not built.
    engine::Button* shareButton =
        MakeButton(prompts, "ShareButtons", {0, -420}, {260, 84}, PaletteColour("ui_green"), "分享录屏");
    shareButton->GetSceneObject().SetActive(false);
    share->ShowShareBtns = &shareButton->GetSceneObject();
    holder->SetActive(true);
}
}  // namespace

void InstallHostHooks(const features::MainScreenServices& services) {
    engine::SceneObject* holder = engine::SceneObject::Create("HostRankBoard");
    // Off until PHBManager has its data and sound references, as with the holders in the two
    // builders above.
    holder->SetActive(false);
    auto* phb = holder->AddComponent<features::PHBManager>();
    phb->mdata = services.data;
    phb->soundManager = services.sound;
    holder->SetActive(true);
    BuildSidebar(services);
    BuildRecording(services.assetDir);
}

}  // namespace features
