#pragma once
// The value of one landed tap coin: base per tap × connectors × (1 + employment + corporate
// bonus), the bonus factor taken in ten-thousandths and rounded (so 0.05 + 0.15 gives exactly
// 1.2, where truncating the float product would give 1.1999).
#include <gmpxx.h>

namespace tarnwick {

// What the tap-upgrade panel owns: the base per tap and the two bonus fractions (0.1 = +10 %).
struct TapValueInputs {
    mpz_class PsClickEarningNums{2};
    float EmploymentBonus = 0;
    float CorporateBonus = 0;
};

// The inputs as stored: "MyInfo_PsClickAddMoeny" (2 when absent or not a whole number, logged),
// "MyInfo_EmploymentBonusNums" and "MyInfo_CorporateBonusNums" (0 when absent).
TapValueInputs StoredTapValueInputs();

mpz_class ComputeTapValue(const TapValueInputs& inputs, int connectors);

}  // namespace tarnwick
