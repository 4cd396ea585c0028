/*
 * Turns a clip's length and vertex count into texture size and sample timing.
 */
#include "framework/kit/vat/VATBakePlan.h"

namespace quillon {

int VATBakePlan::NextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

VATBakePlan VATBakePlan::ForClip(int vertexCount, float length, bool looping, float samplingInterval,
                                 bool packTightly) {
    const int extra = looping ? 0 : 1;
    VATBakePlan plan;
    plan.width = NextPowerOfTwo(vertexCount);
    // At 0.05 s a looping 1.5 s clip needs 30 rows, rounded to 32: 30 frames, dt 0.05. Without
    // looping dt is 1.5 / 29.
    plan.rows = NextPowerOfTwo(static_cast<int>(length / samplingInterval) + extra);
    plan.height = plan.rows;
    if (packTightly) {
        // The texel count stays the same: 1024 x 32 ends at 128 x 256.
        while (plan.width > plan.height) {
            plan.width /= 2;
            plan.height *= 2;
        }
    }
    plan.frames = plan.rows - 2;
    if (plan.Bakeable()) plan.dt = length / static_cast<float>(plan.frames - extra);
    return plan;
}

}  // namespace quillon
