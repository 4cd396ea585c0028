#pragma once
// A clip of bone poses over time. Sampling it poses the first skinned mesh found on an object or
// under it; keys are interpolated linearly (rotations normalised), held before the first key and
// after the last.
#include <string>
#include <vector>

#include "engine/kit/mesh/SkinnedMeshRenderer.h"

namespace engine {

class SceneObject;

struct BoneKey {
    float time = 0;
    BonePose pose;
};

struct BoneTrack {
    int bone = 0;
    std::vector<BoneKey> keys;  // ascending time
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    std::vector<BoneTrack> tracks;

    void SampleAnimation(SceneObject& root, float time) const;
    static BonePose Evaluate(const BoneTrack& track, float time);
};

}  // namespace engine
