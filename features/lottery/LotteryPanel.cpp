/*
 * Sells scratch cards against the balance and hands out free series cards. InitLevel turns the
 * balance into a price level and Init turns that level into the four prices, so they run in that
 * order. Buy and NextComboLottery both make their card through Create, but only Buy takes money
 * and records the price in the unscratched note. RefundUnscratched pays back what that note held
 * at start.
 */
#include "features/lottery/LotteryPanel.h"

#include "engine/async/Awaiters.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/lottery/LotteryCard.h"
#include "features/lottery/LotteryPrize.h"
#include "framework/core/data/BigInteger.h"
#include "game/economy/firstrun/GameInitController.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace features {

// A stored note that does not parse or is negative counts as 0 before delta is added. Settling
// more than is owed removes the key, so a negative amount is never stored.
void LotteryPanel::NoteUnscratched(const mpz_class& delta) {
    mpz_class owed;
    if (!quillon::TryParseBigInteger(orvik::Prefstore::GetString(FeatureSaveKeys::LotteryUnscratched, "0"),
                                     owed) ||
        owed < 0)
        owed = 0;
    owed += delta;
    if (owed > 0)
        orvik::Prefstore::SetString(FeatureSaveKeys::LotteryUnscratched, quillon::ToDecimalString(owed));
    else
        orvik::Prefstore::DeleteKey(FeatureSaveKeys::LotteryUnscratched);
}

engine::Routine LotteryPanel::RefundUnscratched() {
    if (!orvik::Prefstore::HasKey(FeatureSaveKeys::LotteryUnscratched)) co_return;
    // What the note held at start: a card bought while the balance loads is not paid back.
    const std::string text = orvik::Prefstore::GetString(FeatureSaveKeys::LotteryUnscratched, "0");
    engine::Ref<tarnwick::MData> data = co_await tarnwick::MData::ResolveAsync();
    if (!data) co_return;
    mpz_class owed;
    // Opened after the co_await, so the commit does not stay open while the routine waits for the
    // save data.
    orvik::Prefstore::Commit commit;
    if (!quillon::TryParseBigInteger(text, owed) || owed <= 0) {
        LogError(std::string("存档\"") + FeatureSaveKeys::LotteryUnscratched + "\"不是金额: \"" + text +
                 "\"，不退款");
        orvik::Prefstore::DeleteKey(FeatureSaveKeys::LotteryUnscratched);
        co_return;
    }
    // Subtracts the amount read at start instead of deleting the key: if the note held 10000 and a
    // card for 1000 was bought during the wait, 11000 - 10000 leaves that card's 1000 noted.
    NoteUnscratched(-owed);
    // Only the balance rises, not AllMoney: this is money given back, not income.
    data->Money.SetValue(data->Money.Value() + owed);
    tarnwick::GameInitController::WriteMoney(*data);
    Log("上次买的刮奖卡没有刮完，退回" + quillon::ToDecimalString(owed) + "元");
}

void LotteryPanel::Start() {
    StartRoutine(RefundUnscratched());
    InitLevel();
    Init();
    auto wire = [this](const engine::Ref<engine::Button>& ref, int kind) {
        if (engine::Button* b = ref.Get())
            b->OnClick().AddListener(
                [this, kind] {
                    PlaySound(tarnwick::SoundManager::Click);
                    Buy(kind);
                },
                this);
    };
    wire(BuyLotteryBtns_1, 1);
    wire(BuyLotteryBtns_2, 2);
    wire(BuyLotteryBtns_3, 3);
    wire(BuyLotteryBtns_4, 4);
    if (engine::Button* close = CloseThisBnts.Get())
        close->OnClick().AddListener(
            [this] {
                PlaySound(tarnwick::SoundManager::Close);
                OpenOrHideMyPanel(false);
            },
            this);
}

// Opening recomputes the level before the prices. Closing returns early and leaves both as they
// were.
void LotteryPanel::OpenOrHideMyPanel(bool Show) {
    _shown = Show;
    tarnwick::ShowPanel(MyPanelCanvas.Get(), Show);
    if (!Show) return;
    InitLevel();
    Init();
}

mpz_class LotteryPanel::GetValueByLevel(int level) {
    return LotteryPrize::GetValueByLevel(level);
}

mpz_class LotteryPanel::GetPrice(int level) {
    return LotteryPrize::PriceFor(level, PriceBase[0]);
}

mpz_class LotteryPanel::GetPrice(int level, bool) {
    return LotteryPrize::PriceFor(level, PriceBase[1]);
}

// While no save data is found, mData stays empty and each call tries again, so data that turns up
// later is still picked up. Callers have to handle null.
tarnwick::MData* LotteryPanel::Data() {
    if (!mData) mData = tarnwick::MData::Resolve();
    return mData.Get();
}

// Without save data the balance counts as 0, which gives level 1. A balance of 5,000,000 gives
// level 2, and exactly 100,000,000 already gives level 3, because a level ends at its value.
void LotteryPanel::InitLevel() {
    tarnwick::MData* data = Data();
    LotteryLevel_num = LotteryPrize::LevelFor(data ? data->Money.Value() : mpz_class(0));
}

// Needs LotteryLevel_num to be current. At level 2 cards 1 and 3 cost 10,000 and cards 2 and 4
// cost 1,000; at level 3 each price is a hundred times that.
void LotteryPanel::Init() {
    Lottery1Price = GetPrice(LotteryLevel_num);
    // The extra argument picks the overload with the smaller base; its value makes no difference.
    Lottery2Price = GetPrice(LotteryLevel_num, false);
    Lottery3Price = GetPrice(LotteryLevel_num);
    Lottery4Price = GetPrice(LotteryLevel_num, false);
    const std::array<std::pair<engine::Ref<engine::Label>*, const mpz_class*>, CardKinds> labels{
        {{&Lottery1Price_T, &Lottery1Price},
         {&Lottery2Price_T, &Lottery2Price},
         {&Lottery3Price_T, &Lottery3Price},
         {&Lottery4Price_T, &Lottery4Price}}};
    for (const auto& [label, price] : labels)
        if (engine::Label* l = label->Get())
            l->SetText(tarnwick::MyNumericConversion::ConvertNumberToString(*price));
}

// Any kind other than 1 to 3 gets card 4's price, so the kind must be checked beforehand, as Buy
// does.
const mpz_class& LotteryPanel::PriceOf(int kind) const {
    switch (kind) {
        case 1:
            return Lottery1Price;
        case 2:
            return Lottery2Price;
        case 3:
            return Lottery3Price;
        default:
            return Lottery4Price;
    }
}

// Returns the new card, or null with the balance and the note untouched. The commit is declared
// first so that it covers both the payment and the note.
LotteryCard* LotteryPanel::Buy(int kind) {
    orvik::Prefstore::Commit commit;
    if (kind < 1 || kind > CardKinds) {
        LogError("没有这种刮奖卡: " + std::to_string(kind));
        return nullptr;
    }
    tarnwick::MData* data = Data();
    if (!data) {
        LogError("没有存档数据，不能买刮奖卡");
        return nullptr;
    }
    // This is the price from the last Init, even if the balance has since moved into another
    // level.
    const mpz_class price = PriceOf(kind);
    // A balance equal to the price is enough and leaves 0.
    if (data->Money.Value() < price) {
        engine::Toast::Show("钱不够!!!", engine::ToastPosition::Top);
        return nullptr;
    }
    // Made first, so a card that cannot be made costs nothing.
    LotteryCard* card = Create(kind, false, 0);
    if (!card) return nullptr;
    data->Money.SetValue(data->Money.Value() - price);
    // The card carries the same amount that was taken from the balance and added to the note, so
    // the two can be matched when it is settled.
    card->PaidPrice = price;
    NoteUnscratched(price);
    return card;
}

LotteryCard* LotteryPanel::OpenComboLottery(int kind) {
    return NextComboLottery(kind, LotteryCard::SeriesLength);
}

// Takes no money and leaves the note alone. JudgeComboLottery runs only after Create has set the
// series flag and the count on the card.
LotteryCard* LotteryPanel::NextComboLottery(int kind, int nums) {
    if (kind < 1 || kind > CardKinds) {
        LogError("没有这种刮奖卡: " + std::to_string(kind));
        return nullptr;
    }
    LotteryCard* card = Create(kind, true, nums);
    if (card) card->JudgeComboLottery();
    return card;
}

// Indexes the templates with kind - 1 unchecked, so callers must pass 1 to 4; both do. On failure
// it logs and returns null.
LotteryCard* LotteryPanel::Create(int kind, bool series, int count) {
    const std::array<const tarnwick::ObjectTemplatePtr*, CardKinds> templates{&Lottery_1Pre, &Lottery_2Pre,
                                                                              &Lottery_3Pre, &Lottery_4Pre};
    const tarnwick::ObjectTemplatePtr& pre = *templates[std::size_t(kind - 1)];
    if (!pre || !pre->Build) {
        LogError("刮奖卡" + std::to_string(kind) + "没有模板");
        return nullptr;
    }
    engine::SceneObject* object = pre->Build();
    LotteryCard* card = object ? object->GetComponent<LotteryCard>() : nullptr;
    if (!card) {
        LogError("刮奖卡" + std::to_string(kind) + "的模板没有刮奖卡组件");
        // An object without a card component would otherwise stay in the scene with nothing to
        // control it.
        if (object) engine::SceneObject::Destroy(object);
        return nullptr;
    }
    if (engine::SceneObject* parent = ShowParentParent.Get()) object->SetParent(parent);
    card->myLotteryPanel = this;
    card->ComboLottery = series;
    card->lotteryCount = count;
    return card;
}

// Raises the balance and the lifetime total together, while Buy lowers only the balance. Without
// save data the amount is logged as not paid and is not kept for later.
void LotteryPanel::AddMoney(const mpz_class& num) {
    tarnwick::MData* data = Data();
    if (!data) {
        LogError("没有存档数据，奖金没有发放");
        return;
    }
    data->Money.SetValue(data->Money.Value() + num);
    data->SetAllMoney(data->AllMoney() + num);
}

void LotteryPanel::ShowCoins() {
    if (tarnwick::CoinEffect* coins = coinEffect.Get()) coins->CoinEffectShow();
}

void LotteryPanel::PlaySound(int clip) const {
    if (tarnwick::SoundManager* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(clip);
}

engine::Routine LotteryPanel::ShowComboLottery_1_IE() {
    co_await engine::Delay(1.0);
    OpenComboLottery_1();
}

}  // namespace features
