/*
 * Init writes the numbers and the shared prize from values set beforehand and hides the marks;
 * ShowWinning then reveals one child's mark, leaving the others alone.
 */
#include "features/lottery/LotterLine4.h"

#include "game/economy/moneytext/MyNumericConversion.h"

namespace features {

void LotterLine4_Child::ShowWinning() const {
    if (auto* mark = WinningDisplays.Get()) mark->SetActive(true);
}

void LotterLine4::Init() {
    for (const LotterLine4_Child& child : LotterLine_Child) {
        if (auto* l = child.CurrentNumber_T.Get()) l->SetText(std::to_string(child.CurrentNumber));
        if (auto* mark = child.WinningDisplays.Get()) mark->SetActive(false);
    }
    if (auto* l = CurrentBonus_T.Get())
        l->SetText(tarnwick::MyNumericConversion::ConvertNumberToString(CurrentBonus));
}

}  // namespace features
