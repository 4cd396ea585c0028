/*
 * Builds the whole chat screen in code: a canvas with a dimmed backdrop, a phone card, five chat
 * lines and three reply buttons. The lines and buttons start inactive, and their handles go into
 * the GameCGPanel component, which later reveals them one by one. Positions count from the centre
 * of the parent, so the card runs from -520 to 520 in height.
 */
#include "game/economy/firstrun/FirstRunChat.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/firstrun/GameCGPanel.h"
#include "game/ui/panels/PanelKit.h"
#include "game/ui/panels/PanelVisibility.h"

namespace tarnwick {

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

namespace {

constexpr float CardWidth = 640, CardHeight = 1040, BubbleWidth = 420, BubbleHeight = 104;

// A round avatar with one character in it.
void AddAvatar(engine::SceneObject* parent, engine::Vector2 position, engine::Color color, const char* who) {
    engine::Image* face = MakeBox(parent, "Avatar", position, {76, 76}, color, 38);
    MakeLabel(&face->GetSceneObject(), "Who", {0, 0}, {76, 76}, 34, PaletteColour("white"), who);
}

// A chat line, hidden until its moment: 小美's on the left in white, the player's on the right in
// green, each beside its avatar.
engine::SceneObject* AddBubble(engine::SceneObject* card, const char* name, float y, bool mine,
                               const char* text) {
    const float side = mine ? 1.0f : -1.0f;
    engine::SceneObject* line = engine::CreateUIObject(name, card, {0, y}, {CardWidth, BubbleHeight + 8});
    AddAvatar(line, {side * (CardWidth / 2 - 60), 10},
              mine ? PaletteColour("ui_accent") : PaletteColour("area4"), mine ? "我" : "美");
    // With the present sizes this is 0 on both sides: 320 - 110 - 210. The bubble then spans -210
    // to 210, and the avatar's inner edge at 260 - 38 = 222 leaves a gap of 12. A wider bubble
    // shifts away from its avatar's side past the centre.
    const float x = side * (CardWidth / 2 - 110 - BubbleWidth / 2);
    engine::Image* bubble = MakeBox(line, "Bubble", {x, 0}, {BubbleWidth, BubbleHeight},
                                    mine ? PaletteColour("ui_green") : PaletteColour("white"), 22);
    MakeLabel(&bubble->GetSceneObject(), "Text", {0, 0}, {BubbleWidth - 36, BubbleHeight - 16}, 28,
              mine ? PaletteColour("white") : PaletteColour("ui_text"), text, engine::TextAnchor::MiddleLeft);
    line->SetActive(false);
    return line;
}

engine::Button* AddReply(engine::SceneObject* card, const char* name, const char* label) {
    // The three replies share this one place, y = -520 + 90 = -430, so no two of them should be
    // active together.
    engine::Image* face =
        MakeBox(card, name, {0, -CardHeight / 2 + 90}, {520, 96}, PaletteColour("ui_accent"), 48);
    MakeLabel(&face->GetSceneObject(), "Label", {0, 0}, {500, 90}, 34, PaletteColour("white"), label);
    auto* button = face->GetSceneObject().AddComponent<engine::Button>();
    face->GetSceneObject().SetActive(false);
    return button;
}
}  // namespace

engine::SceneObject* BuildFirstRunChat() {
    engine::SceneObject* canvas = engine::CreateCanvas("GameCGPanel", 50);
    // Kept inactive until the panel's fields are filled in below, because GameCGPanel::Start reads
    // myCG and the reply buttons.
    canvas->SetActive(false);
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    // This hidden state is also the final one when the chat was played before: Start then returns
    // without touching the group.
    tarnwick::ShowPanel(group, false);
    engine::SceneObject* dim = engine::CreateUIObject("Dim", canvas);
    engine::RectTransform::Of(*dim).Stretch();
    dim->AddComponent<engine::Image>()->SetColor(PaletteColour("ui_shade"));

    engine::SceneObject* card =
        &MakeBox(canvas, "Phone", {0, 0}, {CardWidth, CardHeight}, PaletteColour("ui_panel"), 40)
             ->GetSceneObject();
    // The header's top corners follow the phone's; its lower edge is straight.
    MakeBox(card, "Header", {0, CardHeight / 2 - 60}, {CardWidth, 120}, PaletteColour("ui_accent"), 40);
    // Covers 400 to 460, the lower half of the header's 400 to 520, so its square corners hide the
    // rounded ones there.
    engine::Image* header =
        MakeBox(card, "HeaderBase", {0, CardHeight / 2 - 90}, {CardWidth, 60}, PaletteColour("ui_accent"), 0);
    // 30 above this box's centre of 430 is 460, the middle of the full header.
    MakeLabel(&header->GetSceneObject(), "Name", {0, 30}, {CardWidth, 100}, 40, PaletteColour("white"),
              "小美");
    MakeLabel(card, "Since", {0, CardHeight / 2 - 150}, {CardWidth, 40}, 24, PaletteColour("metal"),
              "你们已经三个月没聊天了");
    MakeBox(card, "InputLine", {0, -CardHeight / 2 + 170}, {CardWidth - 60, 4}, PaletteColour("metal"), 2);

    auto* chat = canvas->AddComponent<tarnwick::GameCGPanel>();
    chat->myCG = group;
    // Rows are 112 high and 130 apart, which leaves 18 between them; the last ends at -286, above
    // the input line at -350.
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
