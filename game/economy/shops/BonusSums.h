#pragma once
// The two tap bonuses as sums over what contributes now, read from the store's keys: owned
// corporate assets ("MyTask_" + code) and employees past level 20 ("Recruitment_Level_Achieve20"
// + code). A sum over nothing is exactly 0, which running float additions and subtractions are not.
#include "game/economy/shops/ShopConfigs.h"

namespace tarnwick {

float OwnedAssetsBonus(const TaskConfiguration& assets);
float SeniorEmployeesBonus(const RecruitmentConfiguration& employees);

}  // namespace tarnwick
