#pragma once
// One line of card 4: several numbers, each with its win mark, and the line's one prize, which
// every matching number pays.
#include <gmpxx.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace features {

struct LotterLine4_Child {
    int CurrentNumber = 0;
    engine::Ref<engine::Label> CurrentNumber_T;
    engine::Ref<engine::SceneObject> WinningDisplays;

    void ShowWinning() const;
};

class LotterLine4 : public engine::Behaviour {
public:
    mpz_class CurrentBonus;
    engine::Ref<engine::Label> CurrentBonus_T;
    std::vector<LotterLine4_Child> LotterLine_Child;

    // Shows every number with its mark hidden, then the prize.
    void Init();
};

}  // namespace features
