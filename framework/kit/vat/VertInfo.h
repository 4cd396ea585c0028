#pragma once
// One vertex of one baked frame, as the texture-writing kernel reads it from "Info".
#include "engine/math/Vector3.h"

namespace quillon {

struct VertInfo {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector3 tangent;  // the mesh tangent's x, y, z; its w is dropped
};
static_assert(sizeof(VertInfo) == 36, "the kernel reads 36-byte records");

}  // namespace quillon
