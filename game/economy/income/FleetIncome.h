#pragma once
// The money layer's side of the car fleet and of the tap boost, handed to the world below it:
// the fleet's reveal is timed by the stored car count and ends with the income's car count
// brought up to date; each step of the tap boost adds the cars' speed income.

namespace tarnwick {

class ESCarBehaviour;
class MWorld;

void ConnectFleetToIncome(ESCarBehaviour& fleet);
void ConnectSpeedBoostToIncome(MWorld& world);

}  // namespace tarnwick
