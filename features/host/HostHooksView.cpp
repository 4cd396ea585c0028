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
#include "game/economy/bars/ShowTips.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/hud/EntryColumn.h"
#include "game/ui/hud/MainScreenLayout.h"
#include "game/ui/panels/OpenPanels.h"
#include "game/ui/panels/PanelFrame.h"

namespace features {

namespace look = tarnwick::look;
using tarnwick::AddEntryButton;
using tarnwick::AnyPanelOpen;
using tarnwick::kDesignWidth;
using tarnwick::MakeLabel;
using tarnwick::MakePanelFrame;
using tarnwick::MakeTextButton;
using tarnwick::PanelFrame;

namespace {
// A card over a dimmed screen that lives until it is answered; the prompts are made one per
// recording. The backdrop keeps taps off the map and the entries while it asks.
features::ShowRecPre* MakeSharePrompt(engine::SceneObject* parent, const std::string& text) {
    engine::SceneObject* root = engine::CreateUIObject("SharePrompt", parent);
    engine::RectTransform::Of(*root).Stretch();
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.55f));
    auto* prompt = root->AddComponent<features::ShowRecPre>();
    engine::SceneObject* card = engine::CreateUIObject("Card", root, {0, 0}, {560, 380});
    auto* face = card->AddComponent<engine::Image>();
    face->SetColor(look::Panel());
    face->SetCornerRadius(28);
    MakeLabel(card, "Title", {0, 120}, {500, 60}, 38, look::Text(), "录屏完成");
    MakeLabel(card, "Text", {0, 40}, {500, 80}, 26, look::Text(), text)->SetWrap(true);
    engine::Label* hint =
        MakeLabel(card, "FirstShare", {0, -40}, {500, 40}, 24, look::Accent(), "首次分享有惊喜哦");
    prompt->ShowTips = &hint->GetSceneObject();
    prompt->DontShareBtns = MakeTextButton(card, "DontShare", {-130, -130}, {220, 80},
                                           engine::Color::FromRGBA8(150, 150, 150), "不分享");
    prompt->ShareBtns = MakeTextButton(card, "Share", {130, -130}, {220, 80}, look::Green(), "分享");
    return prompt;
}

// Keeps a small piece beside its button, on the side that faces the screen's centre: the
// entry columns stand along both edges, and a piece on the outer side would leave the screen.
class BesideButtonTowardCentre final : public engine::Behaviour {
protected:
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    static constexpr float kGap = 6;
    void Place() {
        engine::SceneObject* button = GetSceneObject().Parent();
        if (!button) return;
        auto& self = engine::RectTransform::Of(GetSceneObject());
        auto& parent = engine::RectTransform::Of(*button);
        const float middle =
            engine::Screen::Width() > 0 ? float(engine::Screen::Width()) / 2 : kDesignWidth / 2;
        const float toCentre = parent.WorldRect().Center().x > middle ? -1.0f : 1.0f;
        const float offset = parent.GetRect().width / 2 + kGap + self.GetRect().width / 2;
        self.SetAnchoredPosition({toCentre * offset, 0});
    }
};

void BuildSidebar(const features::MainScreenServices& services) {
    engine::SceneObject* canvas = engine::CreateCanvas("SidebarCanvas", 6);
    engine::SceneObject* holder = engine::SceneObject::Create("Sidebar");
    holder->SetActive(false);
    auto* cbl = holder->AddComponent<features::CBLManager>();
    engine::Button* entry =
        MakeTextButton(canvas, "SidebarEntry", {-290, 420}, {120, 56}, look::Accent(), "侧边栏");
    entry->GetSceneObject().SetActive(false);  // shown only where the host has a sidebar
    cbl->cblBnts = entry;

    PanelFrame tips = MakePanelFrame("SidebarTips", "从侧边栏进入", {600, 420});
    tips.group->SetAlpha(1);
    tips.group->SetInteractable(true);
    tips.group->SetBlocksRaycasts(true);
    tips.root->SetActive(false);
    MakeLabel(tips.card, "Text", {0, 30}, {520, 100}, 28, look::Text(), "从侧边栏进入游戏，可领取20000金币")
        ->SetWrap(true);
    cbl->GoToMainBnts = MakeTextButton(tips.card, "Go", {0, -110}, {260, 84}, look::Green(), "去侧边栏");
    tips.close->OnClick().AddListener(
        [root = engine::Ref<engine::SceneObject>(tips.root)] {
            if (engine::SceneObject* r = root.Get()) r->SetActive(false);
        },
        tips.root);
    cbl->CblTipsPanel = tips.root;

    PanelFrame reward = MakePanelFrame("SidebarReward", "侧边栏奖励", {600, 420});
    reward.group->SetAlpha(1);
    reward.group->SetInteractable(true);
    reward.group->SetBlocksRaycasts(true);
    reward.root->SetActive(false);
    MakeLabel(reward.card, "Text", {0, 30}, {520, 80}, 32, look::Text(), "20000金币");
    cbl->GetRewardsBtns = MakeTextButton(reward.card, "Take", {0, -110}, {260, 84}, look::Accent(), "领取");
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
    engine::SceneObject* prompts = engine::CreateCanvas("SharePrompts", 25);
    engine::SceneObject* holder = engine::SceneObject::Create("Share");
    holder->SetActive(false);
    auto* share = holder->AddComponent<features::ShareManager>();
    share->ShowTrans = prompts;
    share->BtnImage = {engine::Sprite::Load(assetDir / "icons" / "entry_record.png"),
                       engine::Sprite::Load(assetDir / "icons" / "entry_record_on.png")};
    engine::Button* entry =
        AddEntryButton("RecordEntry", "录屏", (assetDir / "icons" / "entry_record.png").string(),
                       [holder = engine::Ref<engine::SceneObject>(holder)] {
                           if (engine::SceneObject* h = holder.Get())
                               if (auto* s = h->GetComponent<features::ShareManager>()) s->OnClickBnts();
                       });
    if (engine::SceneObject* icon = entry->GetSceneObject().FindChild("Icon"))
        share->Bnts = icon->GetComponent<engine::Image>();
    engine::Label* clock = MakeLabel(&entry->GetSceneObject(), "RecClock", {-100, 0}, {100, 40}, 26,
                                     engine::Color::White(), "00:00");
    clock->SetOutline(look::Text(), 2);
    clock->GetSceneObject().AddComponent<BesideButtonTowardCentre>();
    clock->GetSceneObject().SetActive(false);
    share->ShowTimeTip = &clock->GetSceneObject();
    share->RecTime_T = clock;
    share->ShareTipsPre = [](engine::SceneObject* parent) {
        return MakeSharePrompt(parent, "把刚才的精彩瞬间分享给好友吧");
    };
    share->ShareMSTipsPre = [](engine::SceneObject* parent) {
        return MakeSharePrompt(parent, "分享这段录屏，让好友看看你的商业帝国");
    };
    share->PanelOpen = AnyPanelOpen;
    // Offered after a declined first share where the host can share; sharing itself is not built.
    engine::Button* shareButton =
        MakeTextButton(prompts, "ShareButtons", {0, -420}, {260, 84}, look::Green(), "分享录屏");
    shareButton->GetSceneObject().SetActive(false);
    share->ShowShareBtns = &shareButton->GetSceneObject();
    holder->SetActive(true);
}
}  // namespace

void InstallHostHooks(const features::MainScreenServices& services) {
    engine::SceneObject* holder = engine::SceneObject::Create("HostRankBoard");
    holder->SetActive(false);
    auto* phb = holder->AddComponent<features::PHBManager>();
    phb->mdata = services.data;
    phb->soundManager = services.sound;
    holder->SetActive(true);
    BuildSidebar(services);
    BuildRecording(services.assetDir);
}

}  // namespace features
