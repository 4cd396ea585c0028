#pragma once
// The 27 secretaries by their three traits: the value is style x 9 + clothing x 3 + figure, and
// it is also the secretary's place in every list (its carousel position is value + 1).
#include <array>
#include <optional>
#include <string>

namespace features {

enum class MySecretary {
    YJ_LF_TM,
    YJ_LF_HL,
    YJ_LF_GT,
    YJ_NP_TM,
    YJ_NP_HL,
    YJ_NP_GT,
    YJ_JK_TM,
    YJ_JK_HL,
    YJ_JK_GT,
    CY_LF_TM,
    CY_LF_HL,
    CY_LF_GT,
    CY_NP_TM,
    CY_NP_HL,
    CY_NP_GT,
    CY_JK_TM,
    CY_JK_HL,
    CY_JK_GT,
    LL_LF_TM,
    LL_LF_HL,
    LL_LF_GT,
    LL_NP_TM,
    LL_NP_HL,
    LL_NP_GT,
    LL_JK_TM,
    LL_JK_HL,
    LL_JK_GT,
};

constexpr int SecretaryCount = 27;

// The trait texts of the three selectors, option 0 to 2.
inline constexpr std::array<const char*, 3> StyleTexts{"YJ", "CY", "LL"};
inline constexpr std::array<const char*, 3> ClothingTexts{"LF", "NP", "JK"};
inline constexpr std::array<const char*, 3> FigureTexts{"TM", "HL", "GT"};

// "<style>_<clothing>_<figure>" of a value 0..26.
std::string SecretaryTypeName(int value);
// The value of a type name; none for a name that is not one of the 27.
std::optional<int> SecretaryValueOf(const std::string& typeName);

}  // namespace features
