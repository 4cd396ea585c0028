#pragma once
// The prompt after a recording: decline (with the first-share hint while no share was made) or
// share, which is not built yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace features {

class ShareManager;

class ShowRecPre : public engine::Behaviour {
public:
    engine::Ref<engine::Button> DontShareBtns, ShareBtns;
    engine::Ref<engine::SceneObject> ShowTips;
    engine::Ref<engine::Behaviour> mySRPanel;
    engine::Ref<ShareManager> shareManager;

    void OnClickDontShare();
    void OnClickShare() {}

protected:
    void Start() override;
};

}  // namespace features
