/*
 * Builds the four kinds of scratch card as UI trees and wraps each kind in a template that can
 * make cards repeatedly. MakeLotteryCardTemplate loads the pictures and stores a build function;
 * each call of that function runs the builder for the kind. A builder takes the inactive root and
 * empty field from StartCard, adds its card component, fills the field while handing labels and
 * badges to that component, and calls FinishCard last so that the cover goes over a complete
 * field. The root stays inactive through all of this and is switched on only when the tree is
 * whole.
 */
#include "features/lottery/LotteryTemplates.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "features/lottery/LotterLine2.h"
#include "features/lottery/LotterLine4.h"
#include "features/lottery/LotteryErasure.h"
#include "features/lottery/LotteryErasure2.h"
#include "features/lottery/LotteryErasure3.h"
#include "features/lottery/LotteryErasure4.h"
#include "features/lottery/NiuNiuGame.h"
#include "game/app/palette/UiPalette.h"
#include "game/ui/panels/PanelKit.h"

namespace features {

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

using engine::Vector2;

namespace {
constexpr Vector2 kCardSize{640, 920};
constexpr Vector2 kFieldAt{0, -30};
constexpr Vector2 kFieldSize{580, 520};

engine::Color Ink() {
    return PaletteColour("ui_text");
}

// A hidden badge "中奖" that a winning line shows.
engine::SceneObject* WinMark(engine::SceneObject* parent, Vector2 at, Vector2 size) {
    // Half the height as corner radius gives the badge round ends, for example 16 for a 70 by 32
    // badge. The text is a child of the badge, so switching the badge on or off takes the text
    // with it.
    engine::Image* badge = MakeBox(parent, "Win", at, size, PaletteColour("ui_red"), size.y / 2, false);
    engine::Label* label =
        MakeLabel(&badge->GetSceneObject(), "Text", {0, 0}, size, 22, engine::Color::White(), "中奖");
    label->SetOutline(PaletteColour("ui_red_dark"), 1);
    badge->GetSceneObject().SetActive(false);
    return &badge->GetSceneObject();
}

// What every card has; the kind's own builder fills the field and then hands these to its card.
struct CardFrame {
    // Builders put their rows into field, so row positions count from the field's centre: y 0 in a
    // row is y -30 on the card, because of kFieldAt.
    engine::SceneObject* root = nullptr;
    engine::SceneObject* field = nullptr;
    engine::SpritePtr cover;
};

// Pictures are made once per template, not per card.
struct CardArt {
    engine::SpritePtr face, cover;
};

CardFrame StartCard(int kind, const CardArt& art) {
    CardFrame frame;
    frame.cover = art.cover;
    // The root has no parent yet; whoever builds a card from the template has to place it in the
    // scene.
    frame.root = engine::CreateUIObject("LotteryCard" + std::to_string(kind), nullptr, {0, 0}, kCardSize);
    // This must come before a builder adds the card component. On an active root the component's
    // creation step could run while its labels, buttons and cover are still unset.
    frame.root->SetActive(false);
    // The open card darkens and holds the shop behind it.
    MakeDimmedScreen(frame.root, "Dim", {2400, 3600});
    MakeFilledPicture(frame.root, "Face", {0, 0}, kCardSize, art.face);
    engine::Label* title = MakeLabel(frame.root, "Title", {0, 374}, {300, 60}, 44, engine::Color::White(),
                                     LotteryCardName(kind));
    title->SetOutline(Ink(), 3);
    frame.field = engine::CreateUIObject("Field", frame.root, kFieldAt, kFieldSize);
    return frame;
}

// Parts laid over the field: the cover, the progress label, the series marks and the buttons.
void FinishCard(const CardFrame& frame, LotteryCard& card) {
    engine::SceneObject* root = frame.root;
    // Mark i is centred at x -225 + 50 * i, so mark 0 is at -225 and mark 3 at -75, with 20 units
    // between the 30-wide marks. Their lower edge is at y 247 and the field ends at y 230, so the
    // cover does not reach them. The list order is the order from left to right.
    for (int i = 0; i < LotteryCard::SeriesLength; ++i) {
        engine::Image* mark = MakeBox(root, "SeriesMark" + std::to_string(i),
                                      {-225.0f + 50.0f * float(i), 262}, {30, 30}, PaletteColour("gold"), 15);
        mark->SetRaycastTarget(false);
        mark->GetSceneObject().SetActive(false);
        card.ComboLotteryShow.emplace_back(&mark->GetSceneObject());
    }
    // The cover takes the same position and size constants as the field, so it hides exactly the
    // field even when the layout changes. It is created after the field's contents in order to lie
    // on top of them.
    engine::Image* mask = MakeFilledPicture(root, "Mask", kFieldAt, kFieldSize, frame.cover);
    card.maskImg = mask;
    engine::Label* progress =
        MakeLabel(root, "Progress", {215, 374}, {150, 40}, 26, engine::Color::White(), "0.00%");
    progress->SetOutline(Ink(), 2);
    card.progressText = progress;

    const engine::Color orange = PaletteColour("ui_accent"), green = PaletteColour("ui_green"),
                        red = PaletteColour("ui_red");
    // This is the one button not switched off here. It spans x -120 to 120 and would overlap
    // DoubleGetIt (-260 to -20) and ErasureAgain (20 to 260), so those two must not be shown
    // together with it.
    card.OpenComboBtns = MakeButton(root, "OpenCombo", {0, -385}, {240, 76}, orange, "十连刮", 30);
    engine::Button* doubleIt =
        MakeButton(root, "DoubleGetIt", {-140, -385}, {240, 76}, green, "双倍领取", 30);
    doubleIt->GetSceneObject().SetActive(false);
    card.DoubleGetIt = doubleIt;

    // The buy-again button's first child is its price label.
    engine::Image* againFace = MakeBox(root, "ErasureAgain", {140, -385}, {240, 76}, orange, 38);
    engine::SceneObject* again = &againFace->GetSceneObject();
    // Creation order makes this the first child, not its place: Price sits at y -16 and Caption at
    // y 16. Creating the caption first would break code that takes child 0 as the price.
    engine::Label* price = MakeLabel(again, "Price", {0, -16}, {230, 36}, 26, engine::Color::White(), "");
    price->SetOutline(Ink(), 2);
    engine::Label* caption =
        MakeLabel(again, "Caption", {0, 16}, {230, 36}, 28, engine::Color::White(), "再来一张");
    caption->SetOutline(Ink(), 2);
    card.ErasureAgainBtns = again->AddComponent<engine::Button>();
    again->SetActive(false);

    // Sits exactly where ErasureAgain sits, so showing both at once would stack them. Both start
    // hidden.
    engine::Button* next = MakeButton(root, "ComboNext", {140, -385}, {240, 76}, orange, "下一张", 30);
    next->GetSceneObject().SetActive(false);
    card.ComboLotteryBtns = next;
    // Shown by the set-up on a single card, and by the end on a series card.
    engine::Button* close = MakeButton(root, "Close", {282, 424}, {64, 64}, red, "×", 30);
    close->GetSceneObject().SetActive(false);
    card.CloseThisBtns = close;
}

engine::Label* Number(engine::SceneObject* parent, const std::string& name, Vector2 at, float size = 44) {
    engine::Label* label = MakeLabel(parent, name, at, {100, 56}, size, Ink(), "0");
    return label;
}

engine::Label* Prize(engine::SceneObject* parent, Vector2 at, float width = 150) {
    return MakeMoneyLabel(parent, "Prize", at, {width, 44}, 30, "0");
}

engine::SceneObject* Card1(const LotteryCardConfig& config, const CardArt& art) {
    CardFrame frame = StartCard(1, art);
    auto* card = frame.root->AddComponent<LotteryErasure>();
    card->MyBonusPool = config.prizes;
    // This kind has a fixed four rows and takes only the prizes from the config. Rows are centred
    // at y 180, 60, -60 and -180; at 104 high they leave gaps of 16 and stay inside the field's
    // half height of 260. Each pass adds one entry to each of the four lists, so one index means
    // the same row in all of them.
    for (int i = 0; i < 4; ++i) {
        const float y = 180.0f - 120.0f * float(i);
        engine::SceneObject* row = &MakeBox(frame.field, "Line" + std::to_string(i), {0, y}, {560, 104},
                                            PaletteColour("ui_cell"), 16)
                                        ->GetSceneObject();
        MakeLabel(row, "EnemyCaption", {-200, 30}, {120, 30}, 22, PaletteColour("ui_red_dark"), "对手");
        card->EnemyCount_T.emplace_back(Number(row, "Enemy", {-200, -12}));
        MakeLabel(row, "MyCaption", {-50, 30}, {120, 30}, 22, PaletteColour("ui_green_dark"), "我的");
        card->MyCount_T.emplace_back(Number(row, "Mine", {-50, -12}));
        MakeLabel(row, "PrizeCaption", {150, 30}, {150, 30}, 22, Ink(), "奖金");
        card->Bonus_T.emplace_back(Prize(row, {150, -12}, 190));
        card->WinningDisplays.emplace_back(WinMark(row, {238, 30}, {70, 32}));
    }
    FinishCard(frame, *card);
    return frame.root;
}

// The winning number of cards 2 and 4, across the top of the field.
engine::Label* WinningRow(engine::SceneObject* field) {
    MakeLabel(field, "WinningCaption", {-90, 205}, {200, 50}, 32, Ink(), "中奖号码");
    // The ball is a backdrop for the number label, which is created after it at the same spot. A
    // radius of 42 on an 84 by 84 box makes it a circle, and it takes no raycasts.
    MakeBox(field, "WinningBall", {70, 205}, {84, 84}, PaletteColour("gold"), 42)->SetRaycastTarget(false);
    return MakeLabel(field, "WinningNumber", {70, 205}, {84, 60}, 44, PaletteColour("ui_red_dark"), "0");
}

engine::SceneObject* Card2(const LotteryCardConfig& config, const CardArt& art) {
    CardFrame frame = StartCard(2, art);
    auto* card = frame.root->AddComponent<LotteryErasure2>();
    card->myLotterBonus = config.prizes;
    card->WinningNumber_T = WinningRow(frame.field);
    // Two cells share a row, so an odd line count is rounded up: 5 lines need 3 rows. The row step
    // is then 380 / 3, about 126.7, while 2 rows would give 190 and are held at 130.
    const int rows = (config.lines + 1) / 2;
    const float step = std::min(130.0f, 380.0f / float(rows));
    for (int i = 0; i < config.lines; ++i) {
        const Vector2 at{i % 2 == 0 ? -142.0f : 142.0f, 85.0f - step * float(i / 2)};
        engine::SceneObject* cell = &MakeBox(frame.field, "Line" + std::to_string(i), at, {270, step - 14},
                                             PaletteColour("ui_line_blue"), 16)
                                         ->GetSceneObject();
        auto* line = cell->AddComponent<LotterLine2>();
        line->CurrentNumber_T = Number(cell, "Number", {-70, 0});
        line->CurrentBonus = 0;
        line->CurrentBonus_T = Prize(cell, {45, 0}, 150);
        line->WinningDisplays = WinMark(cell, {-70, 30}, {70, 28});
        card->myLotter.emplace_back(line);
    }
    FinishCard(frame, *card);
    return frame.root;
}

// Five cards and the result of one NiuNiu hand in a row.
NiuNiuGame* Hand(engine::SceneObject* parent, const std::string& name, Vector2 at, float firstX) {
    // firstX is the centre of the first card, the others follow at steps of 50 and the result
    // comes 310 after the first. The dealer's -165 puts the first card's left edge at -187, clear
    // of the caption that ends at -192; the player's hands have no caption and start at -230.
    engine::SceneObject* row = engine::CreateUIObject(name, parent, at, {560, 64});
    auto* hand = row->AddComponent<NiuNiuGame>();
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* face = &MakeBox(row, "Card" + std::to_string(i), {firstX + 50.0f * float(i), 0},
                                             {44, 60}, engine::Color::White(), 7)
                                         ->GetSceneObject();
        // Slot i shows value i of the hand. The text stays empty until the hand is dealt and
        // writes its names.
        hand->ShowNums[std::size_t(i)] = MakeLabel(face, "Name", {0, 0}, {44, 50}, 28, Ink(), "");
    }
    engine::Label* result =
        MakeLabel(row, "Result", {firstX + 310, 0}, {110, 50}, 32, PaletteColour("ui_red_dark"), "");
    hand->resultText = result;
    return hand;
}

engine::SceneObject* Card3(const LotteryCardConfig& config, const CardArt& art) {
    CardFrame frame = StartCard(3, art);
    auto* card = frame.root->AddComponent<LotteryErasure3>();
    card->myLotterBonus = config.prizes;
    MakeBox(frame.field, "DealerStrip", {0, 200}, {560, 84}, PaletteColour("ui_cell"), 16);
    MakeLabel(frame.field, "DealerCaption", {-232, 200}, {80, 40}, 26, PaletteColour("ui_red_dark"), "庄家");
    card->EnemyNiuNiu = Hand(frame.field, "Dealer", {0, 200}, -165);
    // Up to three hands keep the full step of 110; more are squeezed to fit 400 units, so 4 hands
    // get a step of 100 and strips 88 high.
    const float step = std::min(110.0f, 400.0f / float(config.lines));
    for (int i = 0; i < config.lines; ++i) {
        const float y = 95.0f - step * float(i);
        engine::SceneObject* strip = &MakeBox(frame.field, "HandStrip" + std::to_string(i), {0, y},
                                              {560, step - 12}, PaletteColour("ui_line_green"), 16)
                                          ->GetSceneObject();
        strip->GetComponent<engine::Image>()->SetRaycastTarget(false);
        // Hand, prize and badge are siblings of the strip, not its children, so they need the
        // strip's y added to their own and must be created after it to lie on top. The three lists
        // grow together and share the hand's index.
        card->MyNiuNiu.emplace_back(Hand(frame.field, "Hand" + std::to_string(i), {0, y}, -230));
        card->MyNiuNiuBonus_T.emplace_back(Prize(frame.field, {190, y}, 150));
        card->MyNiuNiuWinGo.emplace_back(WinMark(frame.field, {80, y + 28}, {70, 28}));
    }
    FinishCard(frame, *card);
    return frame.root;
}

engine::SceneObject* Card4(const LotteryCardConfig& config, const CardArt& art) {
    CardFrame frame = StartCard(4, art);
    auto* card = frame.root->AddComponent<LotteryErasure4>();
    card->myLotterBonus = config.prizes;
    card->WinningNumber_T = WinningRow(frame.field);
    // Up to three lines keep a step of 120, since 390 / 3 is 130; 5 lines get 78 and rows 64 high.
    const float step = std::min(120.0f, 390.0f / float(config.lines));
    // Up to four numbers stand 90 apart. With 5 the step is 72 and the last number is centred at
    // -225 + 72 * 4 = 63, left of the prize label, which begins at 105.
    const float numberStep = std::min(90.0f, 360.0f / float(config.numbersPerLine));
    for (int i = 0; i < config.lines; ++i) {
        const float y = 90.0f - step * float(i);
        engine::SceneObject* row = &MakeBox(frame.field, "Line" + std::to_string(i), {0, y}, {560, step - 14},
                                            PaletteColour("ui_line_purple"), 16)
                                        ->GetSceneObject();
        auto* line = row->AddComponent<LotterLine4>();
        for (int n = 0; n < config.numbersPerLine; ++n) {
            const float x = -225.0f + numberStep * float(n);
            // Ties each number to its own badge, so a line can mark single numbers as winning. The
            // entries follow the numbers from left to right.
            LotterLine4_Child child;
            child.CurrentNumber_T = Number(row, "Number" + std::to_string(n), {x, -4}, 40);
            child.WinningDisplays = WinMark(row, {x, 32}, {66, 26});
            line->LotterLine_Child.push_back(child);
        }
        line->CurrentBonus_T = Prize(row, {190, 0}, 170);
        card->myLotter.emplace_back(line);
    }
    FinishCard(frame, *card);
    return frame.root;
}
}  // namespace

// Gives a string literal, so the pointer stays valid for the whole run. An unknown kind gives an
// empty text, not null, and can go straight into a label.
const char* LotteryCardName(int kind) {
    switch (kind) {
        case 1:
            return "比大小";
        case 2:
            return "幸运号码";
        case 3:
            return "牛牛";
        case 4:
            return "多重号码";
        default:
            return "";
    }
}

tarnwick::ObjectTemplatePtr MakeLotteryCardTemplate(int kind, const LotteryCardConfig& config,
                                                    const std::filesystem::path& assetDir) {
    using Builder = engine::SceneObject* (*)(const LotteryCardConfig&, const CardArt&);
    static constexpr Builder builders[] = {Card1, Card2, Card3, Card4};
    // Has to come before the lookup below: kind 4 reads builders[3], but kind 0 would read before
    // the array.
    if (kind < 1 || kind > 4) return nullptr;
    const Builder build = builders[kind - 1];
    auto pre = std::make_shared<tarnwick::ObjectTemplate>();
    pre->Name = std::string("LotteryCard") + std::to_string(kind);
    CardArt art;
    art.face = engine::Sprite::Load(assetDir / "lottery" / ("lottery_card" + std::to_string(kind) + ".png"));
    art.cover = engine::Sprite::Load(assetDir / "lottery" / "lottery_cover.png");
    // Config and pictures are captured by value because the template outlives this call; a
    // captured reference would dangle by the time a card is built. The asset folder is not needed
    // later, as the pictures are already loaded.
    pre->Build = [build, config, art]() {
        engine::SceneObject* card = build(config, art);
        card->SetActive(true);  // the card's creation step runs now, with every part in place
        return card;
    };
    return pre;
}

}  // namespace features
