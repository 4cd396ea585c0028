#include "game/economy/firstrun/FirstRunChat.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/economy/firstrun/GameCGPanel.h"

namespace tarnwick {

namespace {
const engine::Color Dim = engine::Color::FromHex(0x1b2433d9);
const engine::Color Card = engine::Color::FromHex(0xfff8eaff);
const engine::Color Accent = engine::Color::FromHex(0xff9f1cff);
const engine::Color Green = engine::Color::FromHex(0x3bb273ff);
const engine::Color Text = engine::Color::FromHex(0x3a2e24ff);
const engine::Color White = engine::Color::FromHex(0xffffffff);
const engine::Color Metal = engine::Color::FromHex(0xb7c0ccff);

constexpr float CardWidth = 640, CardHeight = 1040, BubbleWidth = 420, BubbleHeight = 104;

engine::Image* AddBox(engine::SceneObject* parent, const char* name, engine::Vector2 position,
                      engine::Vector2 size, engine::Color color, float radius) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::Label* AddText(engine::SceneObject* parent, const char* name, engine::Vector2 position,
                       engine::Vector2 size, float fontSize, engine::Color color, const char* text,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent, position, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetWrap(true);
    label->SetText(text);
    return label;
}

// A round avatar with one character in it.
void AddAvatar(engine::SceneObject* parent, engine::Vector2 position, engine::Color color, const char* who) {
    engine::Image* face = AddBox(parent, "Avatar", position, {76, 76}, color, 38);
    AddText(&face->GetSceneObject(), "Who", {0, 0}, {76, 76}, 34, White, who);
}

// A chat line, hidden until its moment: 小美's on the left in white, the player's on the right in
// green, each beside its avatar.
engine::SceneObject* AddBubble(engine::SceneObject* card, const char* name, float y, bool mine,
                               const char* text) {
    const float side = mine ? 1.0f : -1.0f;
    engine::SceneObject* line = engine::CreateUIObject(name, card, {0, y}, {CardWidth, BubbleHeight + 8});
    AddAvatar(line, {side * (CardWidth / 2 - 60), 10}, mine ? Accent : engine::Color::FromHex(0xb88bd6ff),
              mine ? "我" : "美");
    const float x = side * (CardWidth / 2 - 110 - BubbleWidth / 2);
    engine::Image* bubble =
        AddBox(line, "Bubble", {x, 0}, {BubbleWidth, BubbleHeight}, mine ? Green : White, 22);
    AddText(&bubble->GetSceneObject(), "Text", {0, 0}, {BubbleWidth - 36, BubbleHeight - 16}, 28,
            mine ? White : Text, text, engine::TextAnchor::MiddleLeft);
    line->SetActive(false);
    return line;
}

engine::Button* AddReply(engine::SceneObject* card, const char* name, const char* label) {
    engine::Image* face = AddBox(card, name, {0, -CardHeight / 2 + 90}, {520, 96}, Accent, 48);
    AddText(&face->GetSceneObject(), "Label", {0, 0}, {500, 90}, 34, White, label);
    auto* button = face->GetSceneObject().AddComponent<engine::Button>();
    face->GetSceneObject().SetActive(false);
    return button;
}
}  // namespace

engine::SceneObject* BuildFirstRunChat() {
    engine::SceneObject* canvas = engine::CreateCanvas("GameCGPanel", 50);
    canvas->SetActive(false);
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    engine::SceneObject* dim = engine::CreateUIObject("Dim", canvas);
    engine::RectTransform::Of(*dim).Stretch();
    dim->AddComponent<engine::Image>()->SetColor(Dim);

    engine::SceneObject* card =
        &AddBox(canvas, "Phone", {0, 0}, {CardWidth, CardHeight}, Card, 40)->GetSceneObject();
    // The header's top corners follow the phone's; its lower edge is straight.
    AddBox(card, "Header", {0, CardHeight / 2 - 60}, {CardWidth, 120}, Accent, 40);
    engine::Image* header = AddBox(card, "HeaderBase", {0, CardHeight / 2 - 90}, {CardWidth, 60}, Accent, 0);
    AddText(&header->GetSceneObject(), "Name", {0, 30}, {CardWidth, 100}, 40, White, "小美");
    AddText(card, "Since", {0, CardHeight / 2 - 150}, {CardWidth, 40}, 24, Metal, "你们已经三个月没聊天了");
    AddBox(card, "InputLine", {0, -CardHeight / 2 + 170}, {CardWidth - 60, 4}, Metal, 2);

    auto* chat = canvas->AddComponent<tarnwick::GameCGPanel>();
    chat->myCG = group;
    chat->MyChat_1 = AddBubble(card, "MyChat_1", 290, true, "小美，周末一起吃个饭吧？我请客！");
    chat->XMChat_1 = AddBubble(card, "XMChat_1", 160, false, "不好意思呀，周末要陪男朋友去看车展～");
    chat->XMChat_2 = AddBubble(card, "XMChat_2", 30, false, "他刚提了一辆跑车。对了，你有车吗？");
    chat->MyChat_2 = AddBubble(card, "MyChat_2", -100, true, "我……我有辆共享单车，扫码就能骑！");
    chat->MyChat_3 = AddBubble(card, "MyChat_3", -230, true, "等着瞧！我一定要当上首富！");
    chat->MyChatBtns_1 = AddReply(card, "MyChatBtns_1", "约小美周末吃饭");
    chat->MyChatBtns_2 = AddReply(card, "MyChatBtns_2", "报上我的座驾");
    chat->MyChatBtns_3 = AddReply(card, "MyChatBtns_3", "发誓要当首富");
    canvas->SetActive(true);
    return canvas;
}

}  // namespace tarnwick
