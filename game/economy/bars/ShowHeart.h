#pragma once
// A heart that fades out, grows and rises, linearly and on unscaled time (it plays on while the
// game is paused).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace tarnwick {

class ShowHeart : public engine::Behaviour {
public:
    float a_Time = 1, s_Time = 1, s_nums = 1.5f, y_Time = 1, y_dis = 100;
    engine::Ref<engine::Image> image;

protected:
    void Start() override;
};

}  // namespace tarnwick
