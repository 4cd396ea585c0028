#pragma once
// The sign-in's store keys.
#include <string>

namespace features {

struct SignInKeys {
    static constexpr const char* CheckNums = "MySignIn_CheckNums";
    static constexpr const char* DayNums = "MySignIn_DayNums";
    // The last claim's server time in unix seconds, as a 32-bit number: it wraps in 2038, so the
    // time is also kept, as decimal text, under CheckTimes64, which readers prefer.
    static constexpr const char* CheckTimes = "MySignIn_CheckTimes";
    static constexpr const char* CheckTimes64 = "MySignIn_CheckTimes64";
    static std::string RewardKey(int day) { return "MySignIn_Reward" + std::to_string(day); }
};

}  // namespace features
