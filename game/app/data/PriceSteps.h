#pragma once
// The most purchases a price curve steps through. The stored purchase counts are kept to it when
// the save is read, below the money layer whose curves stop there.
#include <cstdint>

namespace tarnwick {

inline constexpr std::int32_t MaxPriceSteps = 100000;

}  // namespace tarnwick
