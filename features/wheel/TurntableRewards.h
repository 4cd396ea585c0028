#pragma once
// One slot of the wheel: its caption and icon.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace features {

class TurntableRewards : public engine::Behaviour {
public:
    engine::Ref<engine::Label> MyName;
    engine::Ref<engine::Image> MyIcon;
};

}  // namespace features
