/*
 * Holds the income per second and pays it out. Start restores the amount from the save, Tick adds
 * it to both Money and AllMoney every second, and later changes pass through SetEarningsSecondNums
 * so that the label follows.
 */
#include "game/economy/income/AddMoneyController.h"

#include "engine/async/Awaiters.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void AddMoneyController::Awake() {
    ClaimInstance(this);
}

void AddMoneyController::Start() {
    // A copy that lost the slot in Awake must not start a second Tick, which would pay the income
    // twice.
    if (Instance() != this) return;
    earningsSecondNums = 0;
    if (orvik::Prefstore::HasKey(SaveKeys::MyInfo_AddMoeny)) {
        const std::string text = orvik::Prefstore::GetString(SaveKeys::MyInfo_AddMoeny, "0");
        // Zero is accepted; a negative amount such as -5 is refused, as Tick would drain the
        // balance with it.
        if (!quillon::TryParseBigInteger(text, earningsSecondNums) || earningsSecondNums < 0) {
            LogError(std::string("存档\"") + SaveKeys::MyInfo_AddMoeny + "\"不是0或以上的整数: \"" +
                     text.substr(0, 40) + "\"，使用0");
            earningsSecondNums = 0;
            // Repaired in the store at once, so no later reader of the key meets the damage.
            orvik::Prefstore::SetString(SaveKeys::MyInfo_AddMoeny, "0");
        }
    }
    SetMyAddInfo();
    StartRoutine(Tick());
}

void AddMoneyController::SetEarningsSecondNums(mpz_class value) {
    earningsSecondNums = std::move(value);
    SetMyAddInfo();
}

// Raises the amount by n and stores it, which SetEarningsSecondNums alone does not do.
void AddMoneyController::RefreshMyAddMoenyData(const mpz_class& n) {
    SetEarningsSecondNums(earningsSecondNums + n);
    Log("总收益值" + quillon::ToDecimalString(earningsSecondNums));
    orvik::Prefstore::SetString(SaveKeys::MyInfo_AddMoeny, quillon::ToDecimalString(earningsSecondNums));
}

void AddMoneyController::SetMyAddInfo() {
    engine::Label* label = EarningsSecond_T.Get();
    if (!label) return;
    // Car income is only shown here: with 5 earned and 20 from cars the label reads 25, while Tick
    // pays 5.
    const mpz_class cars = CarIncomeOf ? CarIncomeOf() : mpz_class(0);
    label->SetText(MyNumericConversion::ConvertNumberToString(earningsSecondNums + cars) + "元/秒");
}

engine::Routine AddMoneyController::Tick() {
    if (!m_Data) m_Data = co_await MData::ResolveAsync();
    for (;;) {
        co_await engine::Delay(1.0);
        MData* data = m_Data.Get();
        if (!data) continue;
        data->Money.SetValue(data->Money.Value() + earningsSecondNums);
        data->SetAllMoney(data->AllMoney() + earningsSecondNums);
    }
}

}  // namespace tarnwick
