/*
 * Rolls the four battle lines and later adds up the prizes of those won. Init draws every line and
 * then overwrites one as the decoy, so LotteryLines holds the final numbers that JudgeWins
 * compares; the labels only mirror it and may be missing.
 */
#include "features/lottery/LotteryErasure.h"

#include "engine/core/Random.h"
#include "features/lottery/LotteryPrize.h"
#include "game/economy/moneytext/MyNumericConversion.h"

namespace features {

namespace {
struct Ranges {
    int enemyLow, enemyHigh, myLow, myHigh;
};
// Both ends of each range can be drawn. The first line's opponent can go as low as 10, the others
// start at 50.
constexpr Ranges kLineRanges[4] = {{10, 99, 50, 99}, {50, 99, 0, 99}, {50, 89, 0, 99}, {50, 99, 0, 99}};

int Closed(int low, int high) {
    return engine::Random::Range(low, high + 1);
}

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void LotteryErasure::Init() {
    LotteryCard::Init();
    const mpz_class price = Price();
    LotteryLines.resize(4);
    for (std::size_t i = 0; i < 4; ++i) {
        LotteryLine& line = LotteryLines[i];
        line.EnemyCount = Closed(kLineRanges[i].enemyLow, kLineRanges[i].enemyHigh);
        if (auto* l = At(EnemyCount_T, i)) l->SetText(std::to_string(line.EnemyCount));
        line.MyCount = Closed(kLineRanges[i].myLow, kLineRanges[i].myHigh);
        if (auto* l = At(MyCount_T, i)) l->SetText(std::to_string(line.MyCount));
        line.Bonus = LotteryPrize::Draw(MyBonusPool, price);
        if (auto* l = At(Bonus_T, i))
            l->SetText(tarnwick::MyNumericConversion::ConvertNumberToString(line.Bonus));
        if (auto* mark = At(WinningDisplays, i)) mark->SetActive(false);
    }
    const std::size_t decoy = std::size_t(Closed(0, 3));
    LotteryLine& line = LotteryLines[decoy];
    // Taking off 0 to 9 never puts the player's number above the opponent's: against 57 it lands
    // in 48 to 57, and against the lowest opponent, 10, it is still at least 1.
    line.MyCount = line.EnemyCount - Closed(0, 9);
    if (auto* l = At(MyCount_T, decoy)) l->SetText(std::to_string(line.MyCount));
    line.Bonus = 500 * price;
    if (auto* l = At(Bonus_T, decoy))
        l->SetText(tarnwick::MyNumericConversion::ConvertNumberToString(line.Bonus));
}

void LotteryErasure::JudgeWins() {
    for (std::size_t i = 0; i < LotteryLines.size(); ++i) {
        const LotteryLine& line = LotteryLines[i];
        if (line.MyCount <= line.EnemyCount) continue;
        // Bonus already holds the full amount, so winning lines simply add up.
        WinTotal += line.Bonus;
        if (auto* mark = At(WinningDisplays, i)) mark->SetActive(true);
    }
}

}  // namespace features
