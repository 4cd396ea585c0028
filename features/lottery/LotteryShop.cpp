/*
 * Assembles the shop's object tree and fills the fields of LotteryPanel that its Start and Buy
 * rely on. BuildLotteryShop keeps the canvas inactive while it adds the tiles, card layer,
 * templates and coin burst, then activates it and closes the panel. BuyTile and CoinTemplate
 * supply the repeated parts.
 */
#include "features/lottery/LotteryShop.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "features/lottery/LotteryConfig.h"
#include "features/lottery/LotteryPanel.h"
#include "features/lottery/LotteryTemplates.h"
#include "game/app/palette/UiPalette.h"
#include "game/economy/bars/CoinEffect.h"
#include "game/economy/bars/FlyControl.h"
#include "game/ui/panels/PanelKit.h"

namespace features {

using namespace tarnwick::panels;
using tarnwick::PaletteColour;

using engine::Vector2;

namespace {
constexpr int kSortingOrder = 20;

// The sprite is loaded once and shared through the capture, while every Build call makes a
// separate coin object.
tarnwick::ObjectTemplatePtr CoinTemplate(const std::filesystem::path& assetDir) {
    auto pre = std::make_shared<tarnwick::ObjectTemplate>();
    pre->Name = "LotteryCoin";
    engine::SpritePtr coin = engine::Sprite::Load(assetDir / "sprites" / "coin.png");
    pre->Build = [coin]() {
        engine::SceneObject* o = engine::CreateUIObject("Coin", nullptr, {0, 0}, {56, 56});
        auto* image = o->AddComponent<engine::Image>();
        image->SetSprite(coin);
        // Coins do not take pointer hits, so they cannot block a button they pass over.
        image->SetRaycastTarget(false);
        o->AddComponent<engine::CanvasGroup>();
        o->AddComponent<tarnwick::FlyControl>();
        return o;
    };
    return pre;
}

// Returns the buy button and hands the price label back through priceLabel. The label starts
// empty; LotteryPanel::Init writes the price.
engine::Button* BuyTile(engine::SceneObject* panel, int kind, Vector2 at,
                        const std::filesystem::path& assetDir, engine::Ref<engine::Label>& priceLabel) {
    MakeFilledPicture(panel, "Card" + std::to_string(kind), at, {252, 362},
                      assetDir / "lottery" / ("lottery_card" + std::to_string(kind) + "_tile.png"))
        ->SetRaycastTarget(false);
    engine::Label* name = MakeLabel(panel, "Name" + std::to_string(kind), {at.x, at.y + 150}, {240, 44}, 30,
                                    engine::Color::White(), LotteryCardName(kind));
    name->SetOutline(PaletteColour("ui_text"), 2);
    // The offsets follow from the picture's height: for a tile at y 225 the picture spans 44 to
    // 406, and the button, centred at 225 - 222 = 3, reaches up to 39, just clear of it.
    engine::Image* face = MakeBox(panel, "Buy" + std::to_string(kind), {at.x, at.y - 222}, {252, 72},
                                  PaletteColour("ui_accent"), 36);
    engine::SceneObject* button = &face->GetSceneObject();
    // The coin is a child of the button, so it must not take the pointer hits meant for it.
    MakeFilledPicture(button, "Coin", {-88, 0}, {44, 44}, assetDir / "sprites" / "coin.png")
        ->SetRaycastTarget(false);
    engine::Label* price = MakeLabel(button, "Price", {22, 0}, {190, 56}, 32, engine::Color::White(), "");
    price->SetOutline(PaletteColour("ui_text"), 2);
    priceLabel = price;
    return button->AddComponent<engine::Button>();
}
}  // namespace

LotteryPanel* BuildLotteryShop(const std::filesystem::path& assetDir) {
    // A null config does not stop the build: the shop still appears with its prices, but the card
    // templates stay empty, so Create logs and Buy returns before taking any money.
    const auto config = LotteryConfig::Load(assetDir / "config" / "lottery.json");

    engine::SceneObject* canvas = engine::CreateCanvas("LotteryShop", kSortingOrder);
    // Start attaches the click handlers to the buttons stored below, so those fields have to be
    // filled before the canvas becomes active.
    canvas->SetActive(false);
    const PanelFrame frame = MakePanelFrame("LotteryPanel", "刮刮乐", {680, 1060}, canvas);
    engine::SceneObject* root = frame.root;
    auto* shop = root->AddComponent<LotteryPanel>();
    shop->MyPanelCanvas = frame.group;
    engine::SceneObject* panel = frame.card;
    shop->CloseThisBnts = frame.close;

    // Cards 1 and 2 share the first row, 3 and 4 the second. The order matters, since index i
    // becomes kind i + 1 for the picture, name, button and price label.
    const std::array<Vector2, 4> tiles{{{-165, 225}, {165, 225}, {-165, -255}, {165, -255}}};
    std::array<engine::Ref<engine::Label>, 4> prices;
    std::array<engine::Button*, 4> buys{};
    for (int i = 0; i < 4; ++i)
        buys[std::size_t(i)] = BuyTile(panel, i + 1, tiles[std::size_t(i)], assetDir, prices[std::size_t(i)]);
    shop->BuyLotteryBtns_1 = buys[0];
    shop->BuyLotteryBtns_2 = buys[1];
    shop->BuyLotteryBtns_3 = buys[2];
    shop->BuyLotteryBtns_4 = buys[3];
    shop->Lottery1Price_T = prices[0];
    shop->Lottery2Price_T = prices[1];
    shop->Lottery3Price_T = prices[2];
    shop->Lottery4Price_T = prices[3];

    // Bought cards are parented to this layer, which spans the whole root and not just the panel's
    // card.
    engine::SceneObject* cards = engine::CreateUIObject("Cards", root);
    engine::RectTransform::Of(*cards).Stretch();
    shop->ShowParentParent = cards;
    if (config) {
        // cards is indexed from 0 while kinds start at 1, so each template pairs kind k with entry
        // k - 1.
        shop->Lottery_1Pre = MakeLotteryCardTemplate(1, config->cards[0], assetDir);
        shop->Lottery_2Pre = MakeLotteryCardTemplate(2, config->cards[1], assetDir);
        shop->Lottery_3Pre = MakeLotteryCardTemplate(3, config->cards[2], assetDir);
        shop->Lottery_4Pre = MakeLotteryCardTemplate(4, config->cards[3], assetDir);
    }

    // An empty object that serves only as the position handed to the coin effect as its target.
    engine::SceneObject* coinTarget = engine::CreateUIObject("CoinTarget", root, {0, 600}, {10, 10});
    engine::SceneObject* burst = engine::CreateUIObject("CoinBurst", root, {0, -60}, {10, 10});
    auto* coins = burst->AddComponent<tarnwick::CoinEffect>();
    coins->Coin = CoinTemplate(assetDir);
    coins->targetPos = coinTarget;
    shop->coinEffect = coins;

    canvas->SetActive(true);
    // Closing returns before any price is computed, so the first prices come from Start or from
    // the first opening.
    shop->OpenOrHideMyPanel(false);
    return shop;
}

}  // namespace features
