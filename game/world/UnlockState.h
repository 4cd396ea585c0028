#pragma once
// The state of an area, a region or the continent.

namespace tarnwick {

enum class UnlockState { Hidden = 0, Unlocked = 1, Locked = 2, CanUnlockForMoney = 3, CanUnlockForFree = 4 };

}  // namespace tarnwick
