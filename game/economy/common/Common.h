#pragma once
// The money layer's constant strings: the game-service endpoints, the ranking board ids and the
// store keys and key prefixes of the save format (prefixes are followed directly by an item's
// code). The service's host is a deployment setting; only the paths are fixed here.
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

    static constexpr const char* GameUserInfo_Name = "GameUserInfo_Name";
    static constexpr const char* GameUserInfo_Avatar = "GameUserInfo_Avatar";
    static constexpr const char* Money = "Money";
    static constexpr const char* FirstLoginGame = "FirstLoginGame";
    static constexpr const char* AllBuyCarCost = "AllBuyCarCost";
    static constexpr const char* AllCarNums = "AllCarNums";
    static constexpr const char* AllCarIncome = "AllCarIncome";
    static constexpr const char* MyAllGetMoeny = "MyAllGetMoeny";
    static constexpr const char* MyAreaCode = "MyAreaCode";
    static constexpr const char* MyAreaName = "MyAreaName";
    static constexpr const char* MyChatGuide = "MyChatGuide";
    static constexpr const char* MyTouchAddCarGuide = "MyTouchAddCarGuide";
    static constexpr const char* FirstShareGame = "FirstShareGame";
    static constexpr const char* MusicState = "MusicState";
    static constexpr const char* SoundState = "SoundState";
    static constexpr const char* DepartureTime = "DepartureTime";
    static constexpr const char* Off_LineGain = "Off_LineGain";
    static constexpr const char* Task = "MyTask_";
    static constexpr const char* Task_Income = "Task_Income_";
    static constexpr const char* Earning = "MyEarning_";
    static constexpr const char* Earning_Level = "Earning_Level_";
    static constexpr const char* Earning_AddValue = "Earning_AddValue";
    static constexpr const char* MyInfo_AddMoeny = "MyInfo_AddMoenyNums";
    static constexpr const char* MyInfo_ClickAddMoeny = "MyInfo_ClickAddMoeny";
    static constexpr const char* MyInfo_ClickConnector = "MyInfo_ClickConnector";
    static constexpr const char* MyInfo_PsClickAddMoeny = "MyInfo_PsClickAddMoeny";
    static constexpr const char* MyInfo_PsClickLevelNums = "MyInfo_PsClickLevelNums";
    static constexpr const char* MyInfo_CorporateBonusNums = "MyInfo_CorporateBonusNums";
    static constexpr const char* MyInfo_EmploymentBonusNums = "MyInfo_EmploymentBonusNums";
    static constexpr const char* Recruitment = "MyRecruitment_";
    static constexpr const char* Recruitment_Level = "Recruitment_Level_";
    static constexpr const char* Recruitment_AddValue = "Recruitment_AddValue";
    static constexpr const char* Recruitment_Level_Achieve10 = "Recruitment_Level_Achieve10";
    static constexpr const char* Recruitment_Level_Achieve20 = "Recruitment_Level_Achieve20";
    static constexpr const char* MySignIn_Reward = "MySignIn_Reward";
    static constexpr const char* MySignIn_DayNums = "MySignIn_DayNums";
    static constexpr const char* MySignIn_CheckNums = "MySignIn_CheckNums";
    static constexpr const char* MySignIn_CheckTimes = "MySignIn_CheckTimes";
    static constexpr const char* MySecretary_ = "MySecretary_";
    static constexpr const char* MyIsBuySecretary_ = "MyStBuy_";
    static constexpr const char* MySecretaryLevel_ = "MyStLevel_";
    static constexpr const char* MySecretaryPrice = "MySecretaryPrice_";
    static constexpr const char* MySecretaryQMHD = "MySecretaryQMHD";
    static constexpr const char* VIDEOADSHOWCOUNT = "VIDEOADSHOWCOUNT";
    static constexpr const char* cblReward = "cblReward";
    static constexpr const char* TurntableCount = "TurntableCount";
    static constexpr const char* TurntableTime = "TurntableTime";
    static constexpr const char* TurntableLuckyCount = "TurntableLuckyCount";
    static constexpr const char* HTSYintimacy = "HTSYintimacy";
    static constexpr const char* HTSYGift2Ads = "HTSYGift2Ads";
    static constexpr const char* HTSYGift3Ads = "HTSYGift3Ads";
    static constexpr const char* OpenHTSY = "OpenHTSY";

    // Reports a bought map area: the event "UnlockMap" with {"MapCount": count} on the analytics
    // SDK channel, then the user property "unlock_map".
    static void OnUnlockMap(std::int32_t count);
};

}  // namespace tarnwick
