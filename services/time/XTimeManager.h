#pragma once
// The server-based clock: a base in unix seconds standing for the moment the engine's clocks
// read zero, plus the real time since start-up as read at the start of the frame. The base starts from the
// device clock and moves once to the game service's time when it answers.
#include <cstdint>
#include <string>

#include "services/core/ServiceSingleton.h"

namespace orvik {

class XTimeManager : public ServiceSingleton<XTimeManager> {
public:
    static constexpr const char* ObjectName = "XTimeManager";
    // The last second of the year 9999. A later server time is refused: every day boundary, sum
    // and difference the game takes of a clock reading then stays far inside 64 bits.
    static constexpr std::int64_t LatestTime = 253402300799;

    // The game-service address followed by "/common/time".
    static std::string URL_GetTime();

    // Seeds the base from the device clock and asks the game service once.
    void Init();
    // Unix seconds; unchanged within a frame and by the time scale.
    std::int64_t GetTime() const;

private:
    void OnReply(bool success, const std::string& text);

    std::int64_t _timeServer = 0;
};

}  // namespace orvik
