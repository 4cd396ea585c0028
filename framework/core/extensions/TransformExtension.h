#pragma once
#include <functional>

#include "engine/core/Transform.h"

namespace quillon {

class TransformExtension {
public:
    // Every descendant, depth first in child order; `source` itself is not visited.
    static void ForEachChildRec(engine::Transform& source,
                                const std::function<void(engine::Transform&)>& action);
};

}  // namespace quillon
