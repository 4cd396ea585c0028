#pragma once
// Card 4, multi-number match: one winning number against several numbers per line; every number
// equal to the winning number pays its line's prize, so a line with two matches pays twice. One
// line is a decoy that shows 1,000 times the price and holds no match. Its buy-again button shows
// the price in plain digits.
#include <vector>

#include "features/lottery/LotterLine4.h"
#include "features/lottery/LotteryCard.h"

namespace features {

class LotteryErasure4 : public LotteryCard {
public:
    static constexpr float EndThreshold = 0.55f;

    engine::Ref<engine::Label> WinningNumber_T;
    int WinningNumber = 0;
    std::vector<engine::Ref<LotterLine4>> myLotter;
    std::vector<int> myLotterBonus;

    int Kind() const override { return 4; }
    float Threshold() const override { return EndThreshold; }
    void Init() override;

protected:
    void JudgeWins() override;
    std::string BuyAgainText() const override { return Price().get_str(); }
};

}  // namespace features
