#pragma once
// Children side by side from the left; see LinearLayoutGroup.
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
