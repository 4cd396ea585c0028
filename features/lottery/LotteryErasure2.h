#pragma once
// Card 2, number match: one winning number against one number per line; a line wins when its
// number equals the winning number. One line is a decoy just below the winning number that shows
// 1,000 times the price.
#include <vector>

#include "features/lottery/LotterLine2.h"
#include "features/lottery/LotteryCard.h"

namespace features {

class LotteryErasure2 : public LotteryCard {
public:
    static constexpr float EndThreshold = 0.5f;

    engine::Ref<engine::Label> WinningNumber_T;
    int WinningNumber = 0;
    std::vector<engine::Ref<LotterLine2>> myLotter;
    std::vector<int> myLotterBonus;

    int Kind() const override { return 2; }
    float Threshold() const override { return EndThreshold; }
    void Init() override;

protected:
    void JudgeWins() override;
};

}  // namespace features
