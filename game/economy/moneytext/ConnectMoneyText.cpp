/*
 * Gives both views the same amount formatting by filling their MoneyText callbacks; the lambdas
 * capture nothing, so they depend on no object's lifetime and either view can be connected alone.
 */
#include "game/economy/moneytext/ConnectMoneyText.h"

#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/ui/gameplay/UIWGameplay.h"
#include "game/world/systems/ESIncomeTextBehaviour.h"

namespace tarnwick {

void ConnectMoneyText(ESIncomeTextBehaviour& labels) {
    labels.MoneyText = [](const mpz_class& amount) {
        return MyNumericConversion::ConvertNumberToString(amount);
    };
}

void ConnectMoneyText(UIWGameplay& window) {
    window.MoneyText = [](const mpz_class& amount) {
        return MyNumericConversion::ConvertNumberToString(amount);
    };
}

}  // namespace tarnwick
