#pragma once
// Card 1, the battle card: on four lines the player's number fights an opponent's number; a line
// wins when the player's number is the greater (a tie loses). One line is a decoy that shows a
// prize of 500 times the price and can never win.
#include <vector>

#include "features/lottery/LotteryCard.h"

namespace features {

class LotteryErasure : public LotteryCard {
public:
    struct LotteryLine {
        int EnemyCount = 0;
        int MyCount = 0;
        mpz_class Bonus;
    };
    static constexpr float EndThreshold = 0.6f;

    std::vector<int> MyBonusPool;
    std::vector<engine::Ref<engine::Label>> EnemyCount_T, MyCount_T, Bonus_T;
    std::vector<engine::Ref<engine::SceneObject>> WinningDisplays;
    std::vector<LotteryLine> LotteryLines{4};

    int Kind() const override { return 1; }
    float Threshold() const override { return EndThreshold; }
    void Init() override;

protected:
    void JudgeWins() override;
};

}  // namespace features
