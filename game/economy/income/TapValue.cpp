/*
 * Computes a tap coin's value in integers of unlimited size, from inputs read out of the store or
 * handed in by the caller.
 */
#include "game/economy/income/TapValue.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

TapValueInputs StoredTapValueInputs() {
    TapValueInputs inputs;
    if (orvik::Prefstore::HasKey(SaveKeys::MyInfo_PsClickAddMoeny)) {
        const std::string text = orvik::Prefstore::GetString(SaveKeys::MyInfo_PsClickAddMoeny, "2");
        if (!quillon::TryParseBigInteger(text, inputs.PsClickEarningNums)) {
            engine::Log::Error(std::string("存档\"") + SaveKeys::MyInfo_PsClickAddMoeny + "\"不是整数: \"" +
                               text + "\"，使用默认值2");
            inputs.PsClickEarningNums = 2;
        }
    }
    inputs.EmploymentBonus = orvik::Prefstore::GetFloat(SaveKeys::MyInfo_EmploymentBonusNums, 0);
    inputs.CorporateBonus = orvik::Prefstore::GetFloat(SaveKeys::MyInfo_CorporateBonusNums, 0);
    return inputs;
}

mpz_class ComputeTapValue(const TapValueInputs& inputs, int connectors) {
    // The sum is scaled before rounding: bonuses of 0.05 and 0.15 give 12000.
    const float factor = ((inputs.EmploymentBonus + 1.0f) + inputs.CorporateBonus) * 10000.0f;
    const mpz_class f(static_cast<long>(std::lround(factor)));
    mpz_class value = inputs.PsClickEarningNums * connectors * f;
    // Dividing last keeps the fraction until the end: base 2 with 3 connectors and factor 12000 is
    // 72000, which gives 7, the remainder being cut.
    mpz_tdiv_q_ui(value.get_mpz_t(), value.get_mpz_t(), 10000);
    return value;
}

}  // namespace tarnwick
