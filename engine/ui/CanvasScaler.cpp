#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (_reference.x <= 0 || _reference.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    // Blending in log space keeps a half match fair to both axes.
    const float logW = std::log2(screenWidth / _reference.x);
    const float logH = std::log2(screenHeight / _reference.y);
    const float m = std::clamp(_match, 0.0f, 1.0f);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine
