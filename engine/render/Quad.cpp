/*
 * Tests whether a quad's edges follow the screen axes to within 0.01 pixel; a half turn passes, a
 * quarter turn does not.
 */
#include "engine/render/Quad.h"

#include <cmath>

namespace engine {

bool Quad::AxisAligned() const {
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    return near(p[0].x, p[1].x) && near(p[0].y, p[3].y) && near(p[2].x, p[3].x) && near(p[2].y, p[1].y);
}

}  // namespace engine
