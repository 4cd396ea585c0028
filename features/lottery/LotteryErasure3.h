#pragma once
// Card 3, NiuNiu: several player hands of five cards against one dealer hand; a hand wins when
// its result beats the dealer's (a tie loses). A second after the set-up of a card outside a
// series, a decoy turns one of the first four hands into the dealer's cards reordered, the second
// lowered by one, with a prize of 500 times the price.
#include <vector>

#include "features/lottery/LotteryCard.h"
#include "features/lottery/NiuNiuGame.h"

namespace features {

class LotteryErasure3 : public LotteryCard {
public:
    static constexpr float EndThreshold = 0.6f;
    static constexpr double DecoySeconds = 1.0;

    engine::Ref<NiuNiuGame> EnemyNiuNiu;
    std::vector<engine::Ref<NiuNiuGame>> MyNiuNiu;
    std::vector<engine::Ref<engine::SceneObject>> MyNiuNiuWinGo;
    std::vector<int> myLotterBonus;
    std::vector<mpz_class> MyNiuNiuBonus;
    std::vector<engine::Ref<engine::Label>> MyNiuNiuBonus_T;

    int Kind() const override { return 3; }
    float Threshold() const override { return EndThreshold; }
    void Init() override;
    // True once the decoy has changed a hand.
    bool DecoyShown() const { return _decoyShown; }

protected:
    void JudgeWins() override;
    void AfterSetUp() override;

private:
    engine::Routine ChangeBouns();
    bool _decoyShown = false;
};

}  // namespace features
