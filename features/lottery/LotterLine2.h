#pragma once
// One line of card 2: its number, its prize and its win mark.
#include <gmpxx.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace features {

class LotterLine2 : public engine::Behaviour {
public:
    int CurrentNumber = 0;
    engine::Ref<engine::Label> CurrentNumber_T;
    mpz_class CurrentBonus;
    engine::Ref<engine::Label> CurrentBonus_T;
    engine::Ref<engine::SceneObject> WinningDisplays;

    // Shows the number and the prize and hides the win mark.
    void Init();
    void ShowWinning();
};

}  // namespace features
