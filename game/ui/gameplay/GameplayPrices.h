#pragma once
// The gameplay window's prices and car cap. Each price grows with its purchase counter: the car
// and the merge linearly, the upgrade with the square and the next area with the cube of it. The
// configuration keeps prices within 32 bits for the counters the game reaches; a price past
// that range is held at the largest 32-bit value rather than wrapping to a negative price.
#include <cstdint>

namespace tarnwick {

struct CoreConfig;

struct GameplayPrices {
    static std::int32_t Spawn(const CoreConfig& core, std::int32_t carsBought);
    static std::int32_t Merge(const CoreConfig& core, std::int32_t mergesBought);
    static std::int32_t Upgrade(const CoreConfig& core, std::int32_t upgradesBought);
    static std::int32_t Unlock(const CoreConfig& core, std::int32_t unlocksBought);

    // The most cars the map holds with this many opened areas.
    static std::int64_t MaxCars(const CoreConfig& core, std::int32_t areasOpened);
    // One more car fits: below the cap, and no more than 64 on the map already (so the 65th is
    // the last one bought here).
    static bool CapAllowsCar(std::int64_t carCount, std::int64_t maxCars) {
        return carCount < maxCars && carCount <= 64;
    }
};

}  // namespace tarnwick
