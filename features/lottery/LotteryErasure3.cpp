/*
 * Draws a prize for each player hand, may rewrite one hand as the decoy, and pays the hands whose
 * result exceeds the dealer's. Init draws the prizes, AfterSetUp starts the delayed decoy, and
 * JudgeWins pays from MyNiuNiuBonus, which the decoy may have changed by then.
 */
#include "features/lottery/LotteryErasure3.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "features/lottery/LotteryPrize.h"
#include "game/economy/moneytext/MyNumericConversion.h"

namespace features {

void LotteryErasure3::Init() {
    LotteryCard::Init();
    const mpz_class price = Price();
    MyNiuNiuBonus.assign(MyNiuNiu.size(), mpz_class(0));
    for (std::size_t i = 0; i < MyNiuNiu.size(); ++i) {
        MyNiuNiuBonus[i] = LotteryPrize::Draw(myLotterBonus, price);
        if (i < MyNiuNiuBonus_T.size())
            SetText(MyNiuNiuBonus_T[i],
                    tarnwick::MyNumericConversion::ConvertNumberToString(MyNiuNiuBonus[i]));
        if (i < MyNiuNiuWinGo.size()) SetShown(MyNiuNiuWinGo[i], false);
    }
}

void LotteryErasure3::AfterSetUp() {
    if (!ComboLottery) StartRoutine(ChangeBouns());
}

engine::Routine LotteryErasure3::ChangeBouns() {
    co_await engine::Delay(DecoySeconds);
    NiuNiuGame* dealer = EnemyNiuNiu.Get();
    if (!dealer) co_return;
    // The dealer's cards and result are read below, so the hand has to be dealt by now.
    dealer->EnsureDealt();
    if (dealer->MyNiu == 1) co_return;
    const std::array<int, 5> e = dealer->NowShow;
    // Lowering an Ace would make a card of value 0, which the deck does not hold: no decoy then.
    if (e[1] <= 1) co_return;
    // Fewer than four hands narrow the pick: with three, the index is 0 to 2.
    const int hands = std::min<int>(4, int(MyNiuNiu.size()));
    if (hands <= 0) co_return;
    const std::size_t picked = std::size_t(engine::Random::Range(0, hands));
    NiuNiuGame* hand = MyNiuNiu[picked].Get();
    if (!hand) co_return;
    // A dealer showing 4, 7, 9, 2, 5 gives the hand 2, 9, 6, 4, 5: the same cards in another
    // order, with the 7 lowered to 6.
    hand->SetMyPai(e[3], e[2], e[1] - 1, e[0], e[4]);
    // The stored amount has to change along with the label, because JudgeWins never reads the
    // label.
    if (picked < MyNiuNiuBonus.size()) MyNiuNiuBonus[picked] = 500 * Price();
    if (picked < MyNiuNiuBonus_T.size() && picked < MyNiuNiuBonus.size())
        SetText(MyNiuNiuBonus_T[picked],
                tarnwick::MyNumericConversion::ConvertNumberToString(MyNiuNiuBonus[picked]));
    _decoyShown = true;
}

void LotteryErasure3::JudgeWins() {
    NiuNiuGame* dealer = EnemyNiuNiu.Get();
    if (!dealer) {
        LogError("牛牛卡没有庄家");
        return;
    }
    dealer->EnsureDealt();
    // Stops at the shorter list, so a hand without a drawn prize is not judged.
    for (std::size_t i = 0; i < MyNiuNiu.size() && i < MyNiuNiuBonus.size(); ++i) {
        NiuNiuGame* hand = MyNiuNiu[i].Get();
        if (!hand) continue;
        hand->EnsureDealt();
        if (hand->MyNiu <= dealer->MyNiu) continue;
        WinTotal += MyNiuNiuBonus[i];
        if (i < MyNiuNiuWinGo.size()) SetShown(MyNiuNiuWinGo[i], true);
    }
}

}  // namespace features
