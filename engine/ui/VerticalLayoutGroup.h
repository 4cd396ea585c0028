#pragma once
// Children stacked from the top; see LinearLayoutGroup.
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
