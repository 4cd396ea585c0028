/*
 * Draws the winning number and the numbers and prizes of the lines, then pays once per matching
 * number. Init fills the lines first and reworks one into the decoy afterwards, so that line's
 * numbers are drawn twice and the second draw counts.
 */
#include "features/lottery/LotteryErasure4.h"

#include "engine/core/Random.h"
#include "features/lottery/LotteryPrize.h"

namespace features {

void LotteryErasure4::Init() {
    LotteryCard::Init();
    const mpz_class price = Price();
    WinningNumber = engine::Random::Range(20, 80);
    SetText(WinningNumber_T, std::to_string(WinningNumber));
    std::vector<LotterLine4*> lines;
    for (const auto& ref : myLotter)
        if (LotterLine4* line = ref.Get()) lines.push_back(line);
    if (lines.empty()) {
        LogError("刮奖卡没有号码行");
        return;
    }
    for (LotterLine4* line : lines) {
        line->CurrentBonus = LotteryPrize::Draw(myLotterBonus, price);
        // The draw covers 0 to 99 and the winning number lies in 20 to 79, so a number matches
        // once in 100 draws.
        for (LotterLine4_Child& child : line->LotterLine_Child)
            child.CurrentNumber = engine::Random::Range(0, 100);
        line->Init();
    }
    LotterLine4* decoy = lines[std::size_t(engine::Random::Range(0, int(lines.size())))];
    decoy->CurrentBonus = 1000 * price;
    for (LotterLine4_Child& child : decoy->LotterLine_Child) {
        child.CurrentNumber = engine::Random::Range(0, 100);
        // Moving down by 1 to 20 removes the match and cannot go below zero, as the winning number
        // is at least 20: 20 less 20 gives 0.
        if (child.CurrentNumber == WinningNumber) child.CurrentNumber -= engine::Random::Range(1, 21);
    }
    decoy->Init();
}

void LotteryErasure4::JudgeWins() {
    for (const auto& ref : myLotter) {
        LotterLine4* line = ref.Get();
        if (!line) continue;
        for (const LotterLine4_Child& child : line->LotterLine_Child) {
            if (child.CurrentNumber != WinningNumber) continue;
            // The loop goes on after a match, which is how a second equal number adds the line's
            // prize again.
            WinTotal += line->CurrentBonus;
            child.ShowWinning();
        }
    }
}

}  // namespace features
