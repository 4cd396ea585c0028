#pragma once
// One day cell of the sign-in: its number, icon and name, and whether that day was claimed
// (the store key "MySignIn_Reward" followed by the day number exists).
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace features {

class OneDayItems : public engine::Behaviour {
public:
    engine::Ref<engine::Label> Days_T;
    engine::Ref<engine::Image> MyIconShow;
    engine::Ref<engine::Label> MyName_T;
    bool isReceive = false;
    engine::Ref<engine::SceneObject> TTips;                     // where the next claim will be
    engine::Ref<engine::SceneObject> TodayClickTips;            // claim this one now
    std::array<engine::Ref<engine::SceneObject>, 2> StateShow;  // [0] claimed, [1] not claimed

    int Days() const { return days; }
    void SetDays(int value);
    const engine::SpritePtr& MyIcon() const { return myIcon; }
    void SetMyIcon(engine::SpritePtr sprite);
    const std::string& MyName() const { return myName; }
    void SetMyName(const std::string& name);

    void JudgeIsReceive();
    void SetMyState();
    void SetTTips(bool show);

private:
    int days = 0;
    engine::SpritePtr myIcon;
    std::string myName;
};

}  // namespace features
