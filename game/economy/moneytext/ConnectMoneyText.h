#pragma once
// Hands the money text to the views below the money layer that show amounts: the world's income
// labels and the gameplay window.

namespace tarnwick {

class ESIncomeTextBehaviour;
class UIWGameplay;

void ConnectMoneyText(ESIncomeTextBehaviour& labels);
void ConnectMoneyText(UIWGameplay& window);

}  // namespace tarnwick
