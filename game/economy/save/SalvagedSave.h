#pragma once
// What the game keeps of a save read back from a damaged file. The store brings back every row
// that still reads; rows that only make sense together are kept only when they still agree: the
// car slots, the car count "AllCarNums" and the purchase counter "CarsBought" go as one group
// when a slot is missing, the count differs from the filled slots, or there are more cars than
// purchases (plus the first car) could have made.
namespace tarnwick {

// Checks the installed store once when it was read back from a damaged file; drops the groups
// that disagree (logged) and saves. Does nothing for a store opened normally.
void KeepConsistentSalvage();

}  // namespace tarnwick
