#pragma once
// Named stand-ins of services this game does not use: they hold their scene settings only.
#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/core/managers/Manager.h"
#include "game/app/configs/FeedbackConfigs.h"

namespace tarnwick {

class MNotifications : public quillon::Manager<MNotifications> {
public:
    std::shared_ptr<const NotificationsConfig> _notificationsConfig;
    bool _useDebugDurations = false;
};

class ApplovinMaxController : public engine::Behaviour {};

struct LevelAnalyticsData {
    int LevelNumber = 0;
    std::string LevelName = "new_player";
    int LevelDifficulty = 0;
    bool IsRandom = false;
    int LevelLoop = 0;
};

}  // namespace tarnwick
