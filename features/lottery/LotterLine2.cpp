/*
 * Fills the line's labels from its number and prize, so both must be set before Init; the win mark
 * stays hidden until ShowWinning.
 */
#include "features/lottery/LotterLine2.h"

#include "game/economy/moneytext/MyNumericConversion.h"

namespace features {

void LotterLine2::Init() {
    if (auto* l = CurrentNumber_T.Get()) l->SetText(std::to_string(CurrentNumber));
    if (auto* l = CurrentBonus_T.Get())
        l->SetText(tarnwick::MyNumericConversion::ConvertNumberToString(CurrentBonus));
    if (auto* mark = WinningDisplays.Get()) mark->SetActive(false);
}

void LotterLine2::ShowWinning() {
    if (auto* mark = WinningDisplays.Get()) mark->SetActive(true);
}

}  // namespace features
