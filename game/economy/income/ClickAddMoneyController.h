#pragma once
// The tap income: the value of one coin, the coins a tap throws (connectors), the coins' credits
// as they land, and the two timed boosts, double tap income and automatic tapping. Each boost
// has an ad-started and a reward-started kind with its own flag and countdown, so the first to
// end never ends the other; a boost is on while either kind runs, and its label shows the longer
// of the two countdowns.
#include <gmpxx.h>

#include <functional>
#include <string>

#include "engine/async/TaskLife.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/economy/common/SceneInstance.h"
#include "game/economy/income/TapValue.h"

namespace tarnwick {

class MData;
class CoinsManager;

class ClickAddMoneyController : public quillon::MBWithLog, public SceneInstance<ClickAddMoneyController> {
public:
    engine::Ref<MData> m_Data;
    engine::Ref<CoinsManager> coinsManager;

    int DoubleGetMoneyTimeConst = 60;
    engine::Ref<engine::Button> DoubleGetMoneyBtns;
    engine::Ref<engine::Label> DShowTime_T;
    int DoubleGetMoneyTime_sign = 0;

    engine::Ref<engine::SceneObject> AutoBtnsPosition;
    float AutoClickTimeConst = 30;
    engine::Ref<engine::Button> AutoClickBtns;
    engine::Ref<engine::Label> AShowTime_T;
    float AutoClickTimeSign = 0;

    engine::Ref<engine::Label> ConnectorNums_T;
    engine::Ref<engine::Button> AddConnectorNums;
    engine::Ref<engine::Label> ClickEarnings_T;

    // The tap-upgrade panel's base per tap and bonus fractions; the stored values until the panel
    // hands in its own.
    std::function<TapValueInputs()> myUpgradeInfoPanel = StoredTapValueInputs;

    // Double tap income and automatic tapping: on while either kind runs.
    bool DoubleGetMoney() const { return _adDouble.active || _rewardDouble.active; }
    bool AutoClick() const { return _adAuto.active || _rewardAuto.active; }
    // The longer countdown of the running kinds, 0 when off.
    float DoubleGetMoneyTime() const;
    float AutoClickTime() const;

    // A stored connector count above this is damage: one comes per watched video or wheel slot.
    static constexpr int MaxConnectors = 10000;
    int ConnectorNums() const { return connectorNums; }
    void SetConnectorNums(int value);
    const mpz_class& ClickEarningNums() const { return clickEarningNums; }
    void SetClickEarningNums(mpz_class value);

    // One manual tap at a screen position; the automatic variant takes the text "auto".
    void OnClikGetCions(engine::Vector3 position);
    void OnClikGetCions(engine::Vector3 position, const std::string& automatic);
    // One tap's value straight to the balance, no coins; no button or scene calls it.
    void OnClikGetCions();

    void SetAllClickEarningNums();
    void StartSign_StartDoubleGetMoeny(int Nums);
    void StartSign_StartAutoClick(int Nums);
    void TurntableAddConnector();

    void OnClickDoubleGetMoeny();
    void OnClickAutoClick();
    void OnClickAddConnectorNums();

protected:
    void Awake() override;
    void Start() override;

private:
    struct Countdown {
        bool active = false;
        float left = 0;
        engine::TaskLifePtr routine;
    };

    void AddMoney();
    void Credit(const mpz_class& amount);
    engine::Routine ResolveData();
    engine::Routine ComputeTapValueLater();
    engine::Routine DoubleCountdown(Countdown* countdown, int seconds);
    engine::Routine AutoTapping(Countdown* countdown, float seconds, float step);
    void Restart(Countdown& countdown, engine::Routine routine);
    void RefreshDoubleLabel();
    void RefreshAutoLabel();

    Countdown _adDouble, _rewardDouble, _adAuto, _rewardAuto;
    int connectorNums = 1;
    mpz_class clickEarningNums;
};

// "mm:ss" of whole seconds (fractions cut).
std::string CountdownText(float seconds);

}  // namespace tarnwick
