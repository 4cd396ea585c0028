#pragma once
// Asks the game service whether this app id and version are flagged for review, and keeps the
// last accepted answer in IsDyCheck.
#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "services/core/ServiceSingleton.h"

namespace orvik {

class DyCheckManager : public ServiceSingleton<DyCheckManager> {
public:
    static constexpr const char* ObjectName = "DyCheckManager";

    struct DyCheck {
        struct conf {
            std::int32_t rv = 0;
        };
        conf cf;
        std::string vs;
    };

    bool IsDyCheck = false;
    bool IsAndroid = false;

    // Starts one check (3 s of game time, then the request) and the platform step beside it.
    void DyCheckStatus();

private:
    engine::Routine GetDyCheck();
    engine::Routine JudgingAndroid();
    void OnReply(bool success, const std::string& text);
};

}  // namespace orvik
