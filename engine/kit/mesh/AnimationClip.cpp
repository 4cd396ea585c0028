/*
 * Poses a skinned mesh from keyed bone tracks. SampleAnimation finds the renderer and stores a
 * pose for each track with a valid bone index, and Evaluate makes that pose by blending the two
 * keys around the given time.
 */
#include "engine/kit/mesh/AnimationClip.h"

#include <cmath>
#include <cstddef>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // blend take the shorter way round.
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float n = std::sqrt(Quaternion::Dot(q, q));
    if (n <= 1e-6f) return Quaternion::Identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace

BonePose AnimationClip::Evaluate(const BoneTrack& track, float time) {
    if (track.keys.empty()) return {};
    if (time <= track.keys.front().time) return track.keys.front().pose;
    if (time >= track.keys.back().time) return track.keys.back().pose;
    // The returns above leave a time between the first and last keys, so a previous key exists.
    // With keys at 1 and 3, time 1.5 gives t = 0.25.
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
        const BoneKey& b = track.keys[i];
        if (time > b.time) continue;
        const BoneKey& a = track.keys[i - 1];
        const float span = b.time - a.time;
        const float t = span > 0 ? (time - a.time) / span : 1.0f;
        return {Vector3::Lerp(a.pose.position, b.pose.position, t),
                Nlerp(a.pose.rotation, b.pose.rotation, t)};
    }
    return track.keys.back().pose;
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
    auto* renderer = root.GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (!renderer) return;
    for (const BoneTrack& track : tracks) {
        if (track.bone < 0) continue;
        const auto index = static_cast<std::size_t>(track.bone);
        // Grows the list to reach the bone; it is never shrunk, and bones without a track keep
        // their pose.
        if (index >= renderer->bones.size()) renderer->bones.resize(index + 1);
        renderer->bones[index] = Evaluate(track, time);
    }
}

}  // namespace engine
