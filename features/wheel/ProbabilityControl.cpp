/*
 * Turns two random values into a slot: r 85 gives 2, and u 0.3 then moves it to 2 + 6 = 8.
 */
#include "features/wheel/ProbabilityControl.h"

namespace features {

int SlotForDraw(int r, float u) {
    int first;
    if (r < 60)
        first = 0;
    else if (r < 80)
        first = 1;
    else if (r < 90)
        first = 2;
    else if (r < 95)
        first = 3;
    else
        first = 4;
    return u > 0.5f ? first : first + 6;
}

}  // namespace features
