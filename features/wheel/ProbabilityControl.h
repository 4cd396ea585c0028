#pragma once
// The wheel's odds: r in 0..99 picks a pair of slots, u in [0, 1] picks one of the pair
// (above 0.5 the first). Slots 5 and 11 are never drawn.
namespace features {

int SlotForDraw(int r, float u);

}  // namespace features
