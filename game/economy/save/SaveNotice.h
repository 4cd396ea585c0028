#pragma once
// Tells the player, once per run and in a toast over the game, when the save is not what it
// should be: read back from a damaged file, written by a newer version, unwritable, or a save
// that failed. It waits until the game scene is shown so the message is not lost behind the
// loading cover; it lives across scene loads on an object of its own.
#include <string>

#include "engine/core/Behaviour.h"

namespace tarnwick {

class SaveNotice : public engine::Behaviour {
public:
    static constexpr const char* SetAsideText = "存档损坏了，已尽力找回进度，原存档已另存备份";
    static constexpr const char* NewerText = "存档来自新版本的游戏，请先更新游戏；本次进度不会保存";
    static constexpr const char* UnwritableText = "存档无法写入，本次进度不会保存";
    static constexpr const char* SaveFailedText = "存档写入失败，进度暂时没有保存";
    static constexpr float ToastSeconds = 5.0f;

protected:
    void Update() override;

private:
    bool _toldCondition = false;
    bool _toldSaveFailed = false;
};

}  // namespace tarnwick
