#include "game/economy/income/FleetIncome.h"

#include "game/app/managers/MWorld.h"
#include "game/economy/income/MyCarController.h"
#include "game/world/systems/ESCarBehaviour.h"

namespace tarnwick {

// The car controller is looked up at each call, so a call after it is gone touches nothing.
void ConnectFleetToIncome(ESCarBehaviour& fleet) {
    fleet.StoredCarCount = [] {
        const MyCarController* cars = MyCarController::Instance();
        return cars ? cars->CarNums : 0;
    };
    fleet.CarsShown = [] {
        if (MyCarController* cars = MyCarController::Instance()) cars->UpdateMyCar();
    };
}

void ConnectSpeedBoostToIncome(MWorld& world) {
    world.BoostedFleet = []() -> ESCarBehaviour* {
        MyCarController* cars = MyCarController::Instance();
        return cars ? cars->MyCarBehaviour.Get() : nullptr;
    };
    world.SpeedStep = [] {
        if (MyCarController* cars = MyCarController::Instance()) cars->AddSpeed();
    };
}

}  // namespace tarnwick
