#pragma once
// One hand of five cards of the NiuNiu card game on a scratch card. It deals itself on its first
// frame (five values drawn from the deck, with repetition), shows the cards' names and its result
// ("牛牛" for 10, else "牛" and the digit; 0 is a hand without niu). Card values count at face
// value in every sum: J, Q and K are 11, 12 and 13.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace features {

class NiuNiuGame : public engine::Behaviour {
public:
    engine::Ref<engine::Label> resultText;
    std::vector<int> cardValues{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::vector<std::string> cardNames{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    std::vector<std::string> suitNames{"♠", "♣", "♥", "♦"};
    std::array<engine::Ref<engine::Label>, 5> ShowNums;
    std::array<int, 5> MycardValues{2, 5, 3, 5, 5};
    std::array<int, 5> NowShow{};
    int MyNiu = 0;

    // The hand's result, 0..10 (10 is niuniu), by this game's own rule: see the definition.
    static int CalculateNiu(const std::array<int, 5>& values);
    // Sets the hand to these five values, shows them and evaluates them again.
    void SetMyPai(int num1, int num2, int num3, int num4, int num5);
    // Deals now unless the hand has been dealt already (its first frame deals otherwise).
    void EnsureDealt();
    bool Dealt() const { return _dealt; }

protected:
    void Start() override { EnsureDealt(); }

private:
    void Show();
    bool _dealt = false;
};

}  // namespace features
