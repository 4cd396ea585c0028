/*
 * Lays out the show-off panel and hands its widgets to an HTSYManager that sits on the panel's
 * root. BuildHTSYPanel switches the root off, adds the manager, fills its fields while the window,
 * gift cards, anger panel and intro are built, and switches the root on last. No press listener is
 * added here, so the gift, reply and anger buttons are only passed on. Sparks is likewise handed
 * over as a function, in FxPre, rather than run during the build.
 */
#include "features/showoff/HTSYView.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "features/showoff/HTSYManager.h"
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

// Each line has to fit the speech bubble's wrapped 160 by 52 label. Nothing in the view depends on
// how many lines there are.
const std::vector<std::string> kRivalLines = {
    "哼,有钱了不起啊?",    "我才不羡慕你呢!", "二宝,你就会炫耀!",      "我家老王比你有钱多了!",
    "有本事再炫一个试试?", "切,谁稀罕!",      "你那点钱也好意思显摆?",
};

// Gold sparks fly out from the parent's centre and fade away in a second.
void Sparks(SceneObject& parent) {
    SceneObject* burst = engine::CreateUIObject("Sparks", &parent, {0, 0}, {10, 10});
    for (int i = 0; i < 12; ++i) {
        engine::Image* spark = MakeBox(burst, "Spark", {0, 0}, {22, 22}, PaletteColour("ui_money"), 11);
        spark->SetRaycastTarget(false);
        // Twelve sparks share a full turn, so neighbours are 30 degrees apart: i = 3 gives a
        // quarter turn and a target of about (0, 260).
        const float angle = static_cast<float>(i) * 6.2831853f / 12;
        const Vector2 to{std::cos(angle) * 260, std::sin(angle) * 260};
        // The tween calls back on later frames, so it keeps a Ref and tests it rather than holding
        // a bare reference to a spark that may be gone.
        engine::Ref<engine::RectTransform> rect = &engine::RectTransform::Of(spark->GetSceneObject());
        engine::Tweens::Vec2(burst, {0, 0}, to, 0.9f, [rect](const Vector2& p) {
            if (rect) rect->SetAnchoredPosition(p);
        });
    }
    // The sparks are children of the burst, so destroying it removes all twelve. The 1.0 second
    // wait must stay longer than the 0.9 second flight, or they vanish on the way.
    engine::Ref<SceneObject> self = burst;
    engine::Tweens::DelayedCall(burst, 1.0f, [self] {
        if (self) SceneObject::Destroy(self.Get());
    });
}

struct GiftCard {
    engine::Button* button;
    engine::Label* counter;
};

// The name serves both as the object's name and as the visible caption. Cards are 200 wide and the
// caller sets them 215 apart, which leaves a gap of 15.
GiftCard Gift(SceneObject* window, float x, const std::string& name, const std::string& picture,
              const std::filesystem::path& assetDir, const std::string& counter) {
    engine::Image* card = MakeBox(window, name, {x, -330}, {200, 270}, PaletteColour("ui_row"), 22);
    card->SetRaycastTarget(false);
    SceneObject* go = &card->GetSceneObject();
    MakePicture(go, "Picture", {0, 55}, {128, 128}, engine::Sprite::Load(assetDir / picture));
    MakeLabel(go, "Name", {0, -30}, {190, 36}, 28, PaletteColour("ui_text"), name);
    engine::Label* count = MakeMoneyLabel(go, "Count", {0, -62}, {190, 30}, 24, counter);
    engine::Button* button =
        MakeButton(go, "Send", {0, -108}, {180, 60}, PaletteColour("ui_accent"), "看视频炫耀", 24);
    return {button, count};
}

// Builds two exchanges, each a rival's line and the reply that answers it, stored under the same
// index in the manager. Both pairs occupy the same place and start hidden, as does the whole
// screen, so whoever shows pair 1 must hide pair 0 first.
void BuildIntro(HTSYManager& manager, SceneObject* root) {
    engine::Image* back = MakeDimmedScreen(root, "Intro");
    SceneObject* go = &back->GetSceneObject();
    const char* rival[2] = {"哟,这不是二宝吗?听说你发财了?", "切,我才不信呢,有本事证明给我看!"};
    const char* reply[2] = {"还行吧,也就赚了一点点。", "那你可看好了!"};
    for (int i = 0; i < 2; ++i) {
        engine::Image* line =
            MakeBox(go, "Rival" + std::to_string(i), {-40, -170}, {560, 120}, Color::White(), 24);
        MakeLabel(&line->GetSceneObject(), "Text", {0, 0}, {520, 100}, 28, PaletteColour("ui_text"),
                  std::string("小美: ") + rival[i]);
        line->GetSceneObject().SetActive(false);
        manager.DialogXMShow[i] = &line->GetSceneObject();
        engine::Button* button = MakeButton(go, "Reply" + std::to_string(i), {60, -330}, {520, 90},
                                            PaletteColour("ui_green"), reply[i], 28);
        button->GetSceneObject().SetActive(false);
        manager.MyDialogBtn[i] = button;
    }
    go->SetActive(false);
    manager.Dialogpanel_Bg = go;
}

}  // namespace

HTSYManager* BuildHTSYPanel(const std::filesystem::path& assetDir) {
    SceneObject* canvas = engine::CreateCanvas("ShowOff", 21);
    const PanelFrame frame = MakePanelFrame("HTSYPanel", "炫耀一下", {680, 1160}, canvas);
    SceneObject* root = frame.root;
    root->SetActive(false);
    // The manager is added while the root is off, and the root goes on only after the last field
    // is set, so it is not active with half its widgets missing.
    auto* manager = root->AddComponent<HTSYManager>();
    manager->MyPanelCanvas = frame.group;
    manager->HTSYDialogue = kRivalLines;

    SceneObject* window = frame.card;
    manager->CloseHTSYBtn = frame.close;
    MakePicture(window, "Rival", {0, 230}, {360, 480},
                engine::Sprite::Load(assetDir / "secretaries/rival.png"));
    // Placed at the centre of the rival's picture, which is where the sparks start from.
    manager->FxParentTrans = engine::CreateUIObject("Fx", window, {0, 230}, {10, 10});
    manager->FxPre = Sparks;

    engine::Image* bubble = MakeBox(window, "Bubble", {130, 450}, {170, 56}, Color::White(), 18);
    bubble->SetRaycastTarget(false);
    manager->dialogBox_text =
        MakeLabel(&bubble->GetSceneObject(), "Line", {0, 0}, {160, 52}, 12, PaletteColour("ui_text"), "");
    manager->dialogBox_text->SetWrap(true);
    // The bubble starts invisible through a zero scale, not by being switched off: its object
    // stays active, and showing it means scaling it up.
    bubble->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    manager->dialogBox = &bubble->GetSceneObject();

    MakeLabel(window, "AngerCaption", {-70, -50}, {200, 50}, 30, PaletteColour("ui_text"), "小美怒气值");
    manager->IntimacyText =
        MakeLabel(window, "Anger", {90, -50}, {160, 60}, 46, PaletteColour("ui_red"), "0");
    manager->angryBtns =
        MakeButton(window, "Angry", {0, -130}, {340, 80}, PaletteColour("ui_red"), "查看小美的怒火", 30);

    GiftCard bag = Gift(window, -215, "名牌包包", "secretaries/gift_bag.png", assetDir, "(1次)");
    GiftCard car = Gift(window, 0, "豪华超跑", "secretaries/gift_car.png", assetDir, "(0/2)");
    GiftCard villa = Gift(window, 215, "顶级别墅", "secretaries/gift_villa.png", assetDir, "(0/3)");
    // The manager receives the counters of the car and the villa only; the bag's label keeps the
    // text it was built with.
    manager->Gift_1_Btn = bag.button;
    manager->Gift_2_Btn = car.button;
    manager->Gift_2_Ads_T = car.counter;
    manager->Gift_3_Btn = villa.button;
    manager->Gift_3_Ads_T = villa.counter;
    MakeLabel(window, "Hint", {0, -520}, {600, 40}, 24, PaletteColour("ui_hint"),
              "怒气值达到100可查看小美的怒火");

    engine::Image* angry = MakeBox(root, "AngryPanel", {0, 0}, {600, 700}, PaletteColour("ui_red"), 30);
    MakePicture(&angry->GetSceneObject(), "Rival", {0, 60}, {360, 480},
                engine::Sprite::Load(assetDir / "secretaries/rival.png"));
    MakeLabel(&angry->GetSceneObject(), "Text", {0, -260}, {560, 70}, 44, Color::White(), "小美被你气炸了!");
    angry->GetSceneObject().SetActive(false);
    manager->angryPanel = &angry->GetSceneObject();
    // Built last, so the intro comes after the window and the anger panel among the root's
    // children and lies over them.
    BuildIntro(*manager, root);
    root->SetActive(true);
    return manager;
}

}  // namespace features
