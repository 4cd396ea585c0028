#pragma once
// The host platform's own rank board ("财富榜", monthly): the lifetime total is pushed to it at
// start and every 180 s, and saved every 60 s; its button opens the board.
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace tarnwick {
class MData;
class SoundManager;
}  // namespace tarnwick

namespace features {

class PHBManager : public engine::Behaviour {
public:
    engine::Ref<engine::Button> OpenPHBBtns;
    engine::Ref<tarnwick::MData> mdata;
    engine::Ref<tarnwick::SoundManager> soundManager;

    void SetPHB();
    void OnClickPHB();

protected:
    void Start() override;

private:
    engine::Routine AutoSetPHB();
    engine::Routine SavaPHBData();
};

}  // namespace features
