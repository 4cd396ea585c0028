#pragma once
// The per-second income: items, employees and secretaries add to it; once a second it is
// credited to the balance and the lifetime total. Its label shows it together with the cars'
// estimated income as "元/秒". The total is stored under "MyInfo_AddMoenyNums".
#include <gmpxx.h>

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/economy/common/SceneInstance.h"

namespace tarnwick {

class MData;

class AddMoneyController : public quillon::MBWithLog, public SceneInstance<AddMoneyController> {
public:
    engine::Ref<engine::Label> EarningsSecond_T;
    engine::Ref<MData> m_Data;
    // The cars' shown income per second, which the label adds; none means 0.
    std::function<mpz_class()> CarIncomeOf;

    const mpz_class& EarningsSecondNums() const { return earningsSecondNums; }
    void SetEarningsSecondNums(mpz_class value);

    // n may be negative (an item sold).
    void RefreshMyAddMoenyData(const mpz_class& n);
    void SetMyAddInfo();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Tick();

    mpz_class earningsSecondNums;
};

}  // namespace tarnwick
