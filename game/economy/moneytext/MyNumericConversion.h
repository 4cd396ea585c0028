#pragma once
// The money text on every label: plain digits below 10,000; otherwise the count of the largest
// unit of 10,000^k that fits, then the next four digits with the unit below it. Lower digits are
// dropped, not rounded. Callers append their own suffix ("元", "元/秒", "元/次").
#include <gmpxx.h>

#include <array>
#include <string>

namespace tarnwick {

class MyNumericConversion {
public:
    static constexpr int unitBase = 10000;
    static constexpr int UnitCount = 45;
    static const std::array<const char*, UnitCount> unitNames;
    static constexpr const char* OverflowText = "钱太多装不下";

    // Never fails: anything beyond the largest unit answers OverflowText.
    static std::string ConvertNumberToString(const mpz_class& num);
};

}  // namespace tarnwick
