#pragma once
// A game engine with MConfig and MData registered on an empty (or prepared) store, and helpers to
// add the money layer's components.
#include <gmpxx.h>

#include "game/GameFixture.h"
#include "game/app/managers/MData.h"

namespace economy_test {

class EconomyTest : public game_test::GameTest {
protected:
    // Registers MConfig and MData; the store may be prepared before.
    tarnwick::MData* BootData() {
        AddConfig();
        AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
        Step(2);
        data = Registered<tarnwick::MData>();
        return data;
    }
    // Runs the frame loop for `seconds` at 60 frames a second.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    mpz_class Money() const { return data->Money.Value(); }

    tarnwick::MData* data = nullptr;
};

}  // namespace economy_test
