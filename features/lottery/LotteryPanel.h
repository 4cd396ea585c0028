#pragma once
// The scratch-card shop: four cards at prices that follow the balance through a price level
// (computed on the first frame and at every opening, never while the shop stays open), bought
// with the balance, and free series of ten started by a video. Bought cards are made from their
// templates under ShowParentParent; every card pays through AddMoney.
#include <gmpxx.h>

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "features/common/FeatureSaveKeys.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/app/managers/MData.h"
#include "game/app/pool/ObjectTemplate.h"
#include "game/economy/bars/CoinEffect.h"

namespace features {

class LotteryCard;

class LotteryPanel : public quillon::MBWithLog {
public:
    static constexpr int CardKinds = 4;
    // Price bases of cards 1 to 4.
    static constexpr std::array<int, CardKinds> PriceBase{10000, 1000, 10000, 1000};

    engine::Ref<tarnwick::MData> mData;
    engine::Ref<tarnwick::CoinEffect> coinEffect;
    int LotteryLevel_num = 1;
    mpz_class Lottery1Price, Lottery2Price, Lottery3Price, Lottery4Price;
    engine::Ref<engine::Label> Lottery1Price_T, Lottery2Price_T, Lottery3Price_T, Lottery4Price_T;
    engine::Ref<engine::SceneObject> ShowParentParent;
    engine::Ref<engine::Button> CloseThisBnts;
    engine::Ref<engine::Button> BuyLotteryBtns_1, BuyLotteryBtns_2, BuyLotteryBtns_3, BuyLotteryBtns_4;
    tarnwick::ObjectTemplatePtr Lottery_1Pre, Lottery_2Pre, Lottery_3Pre, Lottery_4Pre;
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;

    void OpenOrHideMyPanel(bool Show);
    bool Shown() const { return _shown; }

    void InitLevel();
    static mpz_class GetValueByLevel(int level);
    void Init();
    static mpz_class GetPrice(int level);          // cards 1 and 3
    static mpz_class GetPrice(int level, bool S);  // cards 2 and 4; S is not read

    void OnClikBuyLotteryBtns_1() { Buy(1); }
    void OnClikBuyLotteryBtns_2() { Buy(2); }
    void OnClikBuyLotteryBtns_3() { Buy(3); }
    void OnClikBuyLotteryBtns_4() { Buy(4); }
    void OpenComboLottery_1() { OpenComboLottery(1); }
    void OpenComboLottery_2() { OpenComboLottery(2); }
    void OpenComboLottery_3() { OpenComboLottery(3); }
    void OpenComboLottery_4() { OpenComboLottery(4); }
    void NextComboLottery_1(int nums) { NextComboLottery(1, nums); }
    void NextComboLottery_2(int nums) { NextComboLottery(2, nums); }
    void NextComboLottery_3(int nums) { NextComboLottery(3, nums); }
    void NextComboLottery_4(int nums) { NextComboLottery(4, nums); }

    // The prices of bought cards not yet scratched to their end (FeatureSaveKeys::LotteryUnscratched). A
    // card's price and this note reach the disk in one commit, and so do its prize and the note's removal; a
    // note found at start belongs to a card a kill took away, and its price is paid back.
    // Adds `delta` (negative to settle a card) to the note; the key goes when nothing is left.
    static void NoteUnscratched(const mpz_class& delta);

    // By card kind, 1 to 4. A kind outside that range is logged and does nothing.
    LotteryCard* Buy(int kind);
    LotteryCard* OpenComboLottery(int kind);
    LotteryCard* NextComboLottery(int kind, int nums);
    const mpz_class& PriceOf(int kind) const;

    // Income: the balance (through its reactive value) and the lifetime total.
    void AddMoney(const mpz_class& num);
    void AddMoney(int num) { AddMoney(mpz_class(num)); }
    void ShowCoins();
    void PlaySound(int clip) const;

protected:
    void Start() override;

private:
    tarnwick::MData* Data();
    engine::Routine RefundUnscratched();
    LotteryCard* Create(int kind, bool series, int count);
    engine::Routine ShowComboLottery_1_IE();

    bool _shown = false;
};

}  // namespace features
