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
#include "features/common/PanelKit.h"
#include "features/showoff/HTSYManager.h"

namespace features {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

const std::vector<std::string> kRivalLines = {
    "哼,有钱了不起啊?",    "我才不羡慕你呢!", "二宝,你就会炫耀!",      "我家老王比你有钱多了!",
    "有本事再炫一个试试?", "切,谁稀罕!",      "你那点钱也好意思显摆?",
};

// Gold sparks fly out from the parent's centre and fade away in a second.
void Sparks(SceneObject& parent) {
    SceneObject* burst = engine::CreateUIObject("Sparks", &parent, {0, 0}, {10, 10});
    for (int i = 0; i < 12; ++i) {
        engine::Image* spark = kit::Box("Spark", burst, {0, 0}, {22, 22}, kit::MoneyColour(), 11);
        spark->SetRaycastTarget(false);
        const float angle = static_cast<float>(i) * 6.2831853f / 12;
        const Vector2 to{std::cos(angle) * 260, std::sin(angle) * 260};
        engine::Ref<engine::RectTransform> rect = &engine::RectTransform::Of(spark->GetSceneObject());
        engine::Tweens::Vec2(burst, {0, 0}, to, 0.9f, [rect](const Vector2& p) {
            if (rect) rect->SetAnchoredPosition(p);
        });
    }
    engine::Ref<SceneObject> self = burst;
    engine::Tweens::DelayedCall(burst, 1.0f, [self] {
        if (self) SceneObject::Destroy(self.Get());
    });
}

struct GiftCard {
    engine::Button* button;
    engine::Label* counter;
};

GiftCard Gift(SceneObject* window, float x, const std::string& name, const std::string& picture,
              const std::filesystem::path& assetDir, const std::string& counter) {
    engine::Image* card = kit::Box(name, window, {x, -330}, {200, 270}, Color::FromRGBA8(255, 236, 204), 22);
    card->SetRaycastTarget(false);
    SceneObject* go = &card->GetSceneObject();
    kit::Picture("Picture", go, {0, 55}, {128, 128}, engine::Sprite::Load(assetDir / picture));
    kit::Text("Name", go, {0, -30}, {190, 36}, name, 28);
    engine::Label* count =
        kit::Text("Count", go, {0, -62}, {190, 30}, counter, 24, Color::FromRGBA8(201, 138, 22));
    engine::Button* button =
        kit::CaptionButton("Send", go, {0, -108}, {180, 60}, "看视频炫耀", kit::AccentColour(), 24);
    return {button, count};
}

void BuildIntro(HTSYManager& manager, SceneObject* root) {
    engine::Image* back = kit::Box("Intro", root, {0, 0}, {720, 1280}, Color(0, 0, 0, 0.45f));
    SceneObject* go = &back->GetSceneObject();
    const char* rival[2] = {"哟,这不是二宝吗?听说你发财了?", "切,我才不信呢,有本事证明给我看!"};
    const char* reply[2] = {"还行吧,也就赚了一点点。", "那你可看好了!"};
    for (int i = 0; i < 2; ++i) {
        engine::Image* line =
            kit::Box("Rival" + std::to_string(i), go, {-40, -170}, {560, 120}, Color::White(), 24);
        kit::Text("Text", &line->GetSceneObject(), {0, 0}, {520, 100}, std::string("小美: ") + rival[i], 28);
        line->GetSceneObject().SetActive(false);
        manager.DialogXMShow[i] = &line->GetSceneObject();
        engine::Button* button = kit::CaptionButton("Reply" + std::to_string(i), go, {60, -330}, {520, 90},
                                                    reply[i], kit::GreenColour(), 28);
        button->GetSceneObject().SetActive(false);
        manager.MyDialogBtn[i] = button;
    }
    go->SetActive(false);
    manager.Dialogpanel_Bg = go;
}

}  // namespace

HTSYManager* BuildHTSYPanel(const std::filesystem::path& assetDir) {
    SceneObject* canvas = engine::CreateCanvas("ShowOff", 21);
    SceneObject* root = engine::CreateUIObject("HTSYPanel", canvas);
    engine::RectTransform::Of(*root).Stretch();
    root->SetActive(false);
    root->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.55f));
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* manager = root->AddComponent<HTSYManager>();
    manager->MyPanelCanvas = group;
    manager->HTSYDialogue = kRivalLines;

    SceneObject* window =
        &kit::Box("Window", root, {0, -20}, {680, 1160}, kit::PanelColour(), 30)->GetSceneObject();
    kit::Text("Title", window, {0, 530}, {400, 60}, "炫耀一下", 42);
    manager->CloseHTSYBtn = kit::CloseButton(window, {300, 530});
    kit::Picture("Rival", window, {0, 230}, {360, 480},
                 engine::Sprite::Load(assetDir / "secretaries/rival.png"));
    manager->FxParentTrans = engine::CreateUIObject("Fx", window, {0, 230}, {10, 10});
    manager->FxPre = Sparks;

    engine::Image* bubble = kit::Box("Bubble", window, {130, 450}, {170, 56}, Color::White(), 18);
    bubble->SetRaycastTarget(false);
    manager->dialogBox_text = kit::Text("Line", &bubble->GetSceneObject(), {0, 0}, {160, 52}, "", 12);
    manager->dialogBox_text->SetWrap(true);
    bubble->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    manager->dialogBox = &bubble->GetSceneObject();

    kit::Text("AngerCaption", window, {-70, -50}, {200, 50}, "小美怒气值", 30);
    manager->IntimacyText =
        kit::Text("Anger", window, {90, -50}, {160, 60}, "0", 46, Color::FromRGBA8(224, 65, 58));
    manager->angryBtns = kit::CaptionButton("Angry", window, {0, -130}, {340, 80}, "查看小美的怒火",
                                            Color::FromRGBA8(224, 65, 58), 30);

    GiftCard bag = Gift(window, -215, "名牌包包", "secretaries/gift_bag.png", assetDir, "(1次)");
    GiftCard car = Gift(window, 0, "豪华超跑", "secretaries/gift_car.png", assetDir, "(0/2)");
    GiftCard villa = Gift(window, 215, "顶级别墅", "secretaries/gift_villa.png", assetDir, "(0/3)");
    manager->Gift_1_Btn = bag.button;
    manager->Gift_2_Btn = car.button;
    manager->Gift_2_Ads_T = car.counter;
    manager->Gift_3_Btn = villa.button;
    manager->Gift_3_Ads_T = villa.counter;
    kit::Text("Hint", window, {0, -520}, {600, 40}, "怒气值达到100可查看小美的怒火", 24,
              Color::FromRGBA8(120, 100, 90));

    engine::Image* angry =
        kit::Box("AngryPanel", root, {0, 0}, {600, 700}, Color::FromRGBA8(224, 65, 58), 30);
    kit::Picture("Rival", &angry->GetSceneObject(), {0, 60}, {360, 480},
                 engine::Sprite::Load(assetDir / "secretaries/rival.png"));
    kit::Text("Text", &angry->GetSceneObject(), {0, -260}, {560, 70}, "小美被你气炸了!", 44, Color::White());
    angry->GetSceneObject().SetActive(false);
    manager->angryPanel = &angry->GetSceneObject();
    BuildIntro(*manager, root);
    root->SetActive(true);
    return manager;
}

}  // namespace features
