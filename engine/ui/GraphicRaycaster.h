#pragma once
// Lets the graphics of its canvas be hit by the pointer. A canvas without an enabled raycaster
// is seen but not touched.
#include "engine/core/Behaviour.h"

namespace engine {

class GraphicRaycaster final : public Behaviour {
public:
    bool IgnoreReversedGraphics() const { return _ignoreReversed; }
    void SetIgnoreReversedGraphics(bool ignore) { _ignoreReversed = ignore; }

private:
    bool _ignoreReversed = true;
};

}  // namespace engine
