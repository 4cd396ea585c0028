/*
 * Draws the winning number and the lines of the number-match card, then adds the prize of each
 * matching line to WinTotal. Lines with a null reference are skipped in both steps.
 */
#include "features/lottery/LotteryErasure2.h"

#include "engine/core/Random.h"
#include "features/lottery/LotteryPrize.h"

namespace features {

void LotteryErasure2::Init() {
    LotteryCard::Init();
    const mpz_class price = Price();
    WinningNumber = engine::Random::Range(20, 90);
    SetText(WinningNumber_T, std::to_string(WinningNumber));
    std::vector<LotterLine2*> lines;
    for (const auto& ref : myLotter)
        if (LotterLine2* line = ref.Get()) lines.push_back(line);
    if (lines.empty()) {
        LogError("刮奖卡没有号码行");
        return;
    }
    for (LotterLine2* line : lines) {
        // Draws 10 to 92, which covers the whole 20 to 89 of the winning number, so a line matches
        // once in 83 draws.
        line->CurrentNumber = engine::Random::Range(10, 93);
        line->CurrentBonus = LotteryPrize::Draw(myLotterBonus, price);
        line->Init();
    }
    LotterLine2* decoy = lines[std::size_t(engine::Random::Range(0, int(lines.size())))];
    // One to ten below, so it cannot match: 45 becomes 35 to 44. Init is called again because both
    // values changed after the first call.
    decoy->CurrentNumber = WinningNumber - engine::Random::Range(1, 11);
    decoy->CurrentBonus = 1000 * price;
    decoy->Init();
}

void LotteryErasure2::JudgeWins() {
    for (const auto& ref : myLotter) {
        LotterLine2* line = ref.Get();
        if (!line || line->CurrentNumber != WinningNumber) continue;
        WinTotal += line->CurrentBonus;
        line->ShowWinning();
    }
}

}  // namespace features
