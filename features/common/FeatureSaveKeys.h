#pragma once
// The features' store keys, one name each; the game layer's keys are in game/app/data/SaveKeys.h.
// A prefix (ending in "_") is followed directly by an item's code. The strings are the save
// format: changing one loses what older saves hold under it.
#include <string>

namespace features::FeatureSaveKeys {

// Secretaries.
inline constexpr const char* MyIsBuySecretary_ = "MyStBuy_";    // + code: a secretary is hired
inline constexpr const char* MySecretaryLevel_ = "MyStLevel_";  // + code: a secretary's level
inline constexpr const char* MySecretaryPrice =
    "MySecretaryPrice_";  // + code: a secretary's next price, text
inline constexpr const char* MySecretaryQMHD =
    "MySecretaryQMHD";  // + code: the day a secretary's gift was taken

// The show-off scene.
inline constexpr const char* HTSYintimacy = "HTSYintimacy";  // the intimacy reached
inline constexpr const char* HTSYGift2Ads = "HTSYGift2Ads";  // videos watched toward the second gift
inline constexpr const char* HTSYGift3Ads = "HTSYGift3Ads";  // videos watched toward the third gift
inline constexpr const char* OpenHTSY = "OpenHTSY";          // set once the scene was first opened

// The daily sign-in.
inline constexpr const char* SignInCheckNums = "MySignIn_CheckNums";  // the sign-in's count of claims
inline constexpr const char* SignInDayNums = "MySignIn_DayNums";      // the sign-in's count of days
// The last claim's server time in unix seconds, as a 32-bit number: it wraps in 2038, so the time
// is also kept, as decimal text, under SignInCheckTimes64, which readers prefer.
inline constexpr const char* SignInCheckTimes = "MySignIn_CheckTimes";
inline constexpr const char* SignInCheckTimes64 =
    "MySignIn_CheckTimes64";                                          // the last claim's time, decimal text
inline constexpr const char* SignInRewardPrefix = "MySignIn_Reward";  // + day: that day's reward is claimed
inline std::string SignInReward(int day) {
    return SignInRewardPrefix + std::to_string(day);
}

// The wheel.
inline constexpr const char* TurntableCount = "TurntableCount";  // the wheel's spin count of the day
inline constexpr const char* TurntableTime = "TurntableTime";    // the day of year of the last spin
inline constexpr const char* TurntableLuckyCount = "TurntableLuckyCount";  // the lucky count reached
// The lucky count whose reward, paid a second after the spin that reached it, is not yet paid.
inline constexpr const char* TurntableLuckyOwed = "TurntableLuckyOwed";

// The lottery.
inline constexpr const char* LotteryUnscratched =
    "LotteryUnscratched";  // the prices of bought cards not yet scratched, decimal text

// The host platform and sharing.
inline constexpr const char* CblReward = "cblReward";            // set once the sidebar reward is taken
inline constexpr const char* FirstShareGame = "FirstShareGame";  // set once the first share is done
inline constexpr const char* FirstLoginGame =
    "FirstLoginGame";  // set once the host's user info was asked for
inline constexpr const char* GameUserInfo_Name = "GameUserInfo_Name";      // the host user's nickname
inline constexpr const char* GameUserInfo_Avatar = "GameUserInfo_Avatar";  // the host user's avatar address

}  // namespace features::FeatureSaveKeys
