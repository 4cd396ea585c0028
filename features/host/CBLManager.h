#pragma once
// The host's sidebar entry: a button that sends the player to the sidebar, and a one-time
// 20,000 reward for a launch that came from there ("cblReward" keeps it once per save).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace tarnwick {
class MData;
class ShowTips;
}  // namespace tarnwick

namespace features {

class CBLManager : public engine::Behaviour {
public:
    static constexpr int Reward = 20000;

    engine::Ref<engine::Button> cblBnts;
    engine::Ref<engine::Button> GoToMainBnts;
    engine::Ref<engine::Button> GetRewardsBtns;
    engine::Ref<engine::SceneObject> CblTipsPanel;
    engine::Ref<engine::SceneObject> ShowRewardPanel;
    engine::Ref<tarnwick::MData> mData;
    engine::Ref<tarnwick::ShowTips> showTips;

    void OpenCblTipsPanel();
    void GoToMain();
    void GetRewardsPanel();
    void setIcon() {}

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void CheckFromSideBar();
};

}  // namespace features
