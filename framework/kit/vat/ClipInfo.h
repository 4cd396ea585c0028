#pragma once
#include <memory>

#include "engine/kit/mesh/AnimationClip.h"

namespace quillon {

struct ClipInfo {
    std::shared_ptr<const engine::AnimationClip> Clip;
    bool Looping = true;
};

}  // namespace quillon
