#pragma once
// Counts play time into the save data (10 s of unscaled time per tick, whatever the time scale)
// and games played (one per round start), and offers ad-tracking calls nothing makes yet.
#include <string>

#include "engine/rx/CompositeDisposable.h"
#include "framework/core/managers/Manager.h"

namespace tarnwick {

class MData;

class MAnalytics : public quillon::Manager<MAnalytics> {
public:
    static constexpr float PlaytimeTickSeconds = 10;

    // Copied from the scene's switch at initialisation; the event builders read it.
    static bool LogEnabled();
    bool _logEnabled = false;

    void TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState);
    void TrackAdShow(const std::string& type, const std::string& placement);
    void TrackAdWatch(const std::string& type, const std::string& placement, bool finished);
    void TrackLeaveToMenu();
    // 1 when the network manager reports the internet reachable, else 0; throws without it.
    int GetConnection() const;

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    engine::Routine CountPlaytime();
    engine::Ref<MData> _mData;
};

// Placeholders: they register like every manager and do nothing else.
class MAds : public quillon::Manager<MAds> {};

}  // namespace tarnwick
