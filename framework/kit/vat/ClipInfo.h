#pragma once
// One clip for the vertex-animation baker, and whether it loops.
#include <memory>

#include "engine/kit/mesh/AnimationClip.h"

namespace quillon {

struct ClipInfo {
    std::shared_ptr<const engine::AnimationClip> Clip;
    bool Looping = true;
};

}  // namespace quillon
