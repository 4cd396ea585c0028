#pragma once
// Clips drawing and hits of its subtree to its own rect (the viewport of a scroll view).
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D final : public Behaviour {};

}  // namespace engine
