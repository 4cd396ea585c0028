#pragma once
// The money layer's constant strings: the game-service endpoints and the ranking board ids (the
// store keys are in game/app/data/SaveKeys.h). The service's host is a deployment setting; only
// the paths are fixed here.
#include <cstdint>
#include <string>

namespace tarnwick {

class Common {
public:
    // The game service's scheme and host (the "game_service.base_url" setting); empty offline.
    static std::string BaseURL();
    static std::string URL_GetUserInfo();
    static std::string URL_SetRank();
    static std::string URL_GetRank();
    static std::string URL_GetUserRank();
    static std::string URL_GetDyCheck();

    static constexpr const char* Path_GetUserInfo = "/rank/getlocation";
    static constexpr const char* Path_SetRank = "/rank/setrank";
    static constexpr const char* Path_GetRank = "/rank/getrank";
    static constexpr const char* Path_GetUserRank = "/rank/getuserrank";
    static constexpr const char* Path_GetDyCheck = "/common/ggc";

    static constexpr const char* Rankid_All = "PELMIX_All";
    static constexpr const char* Rankid_Area = "PELMIX_Area";

    // Reports a bought map area: the event "UnlockMap" with {"MapCount": count} on the analytics
    // SDK channel, then the user property "unlock_map".
    static void OnUnlockMap(std::int32_t count);
};

}  // namespace tarnwick
