/*
 * Turns taps into money. A tap asks the coins manager to throw connectorNums coins, and each
 * landing runs AddMoney, which credits the balance and the lifetime total through m_Data. Start
 * restores the stored tap value and connector count, and schedules a recomputation when no usable
 * value is stored. Videos, wheel rewards and signed starts end in the same two paths: Restart for
 * a timed boost, or a higher connector count followed by a new tap value. Automatic tapping throws
 * its coins the same way as a manual tap.
 */
#include "game/economy/income/ClickAddMoneyController.h"

#include <algorithm>
#include <cstdio>

#include "engine/async/Awaiters.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/income/CoinsManager.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

// Both fields stay below 60, so the text fits the buffer. 90.7 is cut to 90 and gives "01:30";
// zero and negative values give "00:00".
std::string CountdownText(float seconds) {
    const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
    return text;
}

void ClickAddMoneyController::Awake() {
    ClaimInstance(this);
}

void ClickAddMoneyController::Start() {
    // A component that is not the claimed instance stops here, before it can write to the store or
    // listen to the buttons.
    if (Instance() != this) return;
    // Stays false for an absent key, unreadable text and a negative number alike; each of them
    // leads to the recomputation below.
    bool stored = false;
    if (orvik::Prefstore::HasKey(SaveKeys::MyInfo_ClickAddMoeny)) {
        // No stored text looks like this: it answers for a value of another type, which the store
        // has already logged.
        const char* notAText = "\x01";
        const std::string text = orvik::Prefstore::GetString(SaveKeys::MyInfo_ClickAddMoeny, notAText);
        mpz_class value;
        if (quillon::TryParseBigInteger(text, value) && value >= 0) {
            SetClickEarningNums(value);
            stored = true;
        } else if (text != notAText) {
            LogError(std::string("存档\"") + SaveKeys::MyInfo_ClickAddMoeny + "\"不是0或以上的整数: \"" +
                     text.substr(0, 40) + "\"，重新计算点击收益");
        }
    }
    if (!stored) StartRoutine(ComputeTapValueLater());
    int connectors = orvik::Prefstore::GetInt(SaveKeys::MyInfo_ClickConnector, 1);
    // The count sizes every tap's burst of coins: a damaged one is brought back to its range.
    if (connectors < 1 || connectors > MaxConnectors) {
        // A stored 0 or -5 becomes 1, and 25000 becomes 10000.
        const int kept = connectors < 1 ? 1 : MaxConnectors;
        LogError(std::string("存档\"") + SaveKeys::MyInfo_ClickConnector + "\"的值" +
                 std::to_string(connectors) + "超出1.." + std::to_string(MaxConnectors) + "，按" +
                 std::to_string(kept) + "计");
        connectors = kept;
    }
    // Also writes a corrected count back to the store. The tap value is not recomputed here,
    // because a stored one already includes the connectors.
    SetConnectorNums(connectors);
    if (engine::Button* b = DoubleGetMoneyBtns.Get())
        b->OnClick().AddListener([this] { OnClickDoubleGetMoeny(); }, this);
    if (engine::Button* b = AutoClickBtns.Get())
        b->OnClick().AddListener([this] { OnClickAutoClick(); }, this);
    if (engine::Button* b = AddConnectorNums.Get())
        b->OnClick().AddListener([this] { OnClickAddConnectorNums(); }, this);
    // With no boost running, these two calls hide the countdown labels.
    RefreshDoubleLabel();
    RefreshAutoLabel();
    if (!m_Data) StartRoutine(ResolveData());
}

engine::Routine ClickAddMoneyController::ResolveData() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    // Checked again after the wait, since m_Data may have been set meanwhile and that reference
    // must win.
    if (!m_Data) m_Data = data;
}

// Inputs are read after the delay, so a panel that has replaced myUpgradeInfoPanel by then is the
// one asked. Until a value is set, clickEarningNums is 0 and a landing coin pays nothing.
engine::Routine ClickAddMoneyController::ComputeTapValueLater() {
    co_await engine::Delay(0.5);
    SetAllClickEarningNums();
}

// Leaves the tap value alone: a caller that changes the count must run SetAllClickEarningNums
// afterwards, because the value has the count multiplied in.
void ClickAddMoneyController::SetConnectorNums(int value) {
    connectorNums = value;
    if (engine::Label* label = ConnectorNums_T.Get()) label->SetText(std::to_string(value));
    orvik::Prefstore::SetInt(SaveKeys::MyInfo_ClickConnector, value);
}

// The label gets the shortened text, but the store gets every decimal digit, which is what Start
// parses back.
void ClickAddMoneyController::SetClickEarningNums(mpz_class value) {
    clickEarningNums = std::move(value);
    if (engine::Label* label = ClickEarnings_T.Get())
        label->SetText(MyNumericConversion::ConvertNumberToString(clickEarningNums) + "元/次");
    orvik::Prefstore::SetString(SaveKeys::MyInfo_ClickAddMoeny, quillon::ToDecimalString(clickEarningNums));
}

void ClickAddMoneyController::SetAllClickEarningNums() {
    // An emptied function falls back to the stored inputs.
    const TapValueInputs inputs = myUpgradeInfoPanel ? myUpgradeInfoPanel() : StoredTapValueInputs();
    SetClickEarningNums(ComputeTapValue(inputs, connectorNums));
    Log("======点击 数值====" + quillon::ToDecimalString(clickEarningNums));
}

// Raises balance and lifetime total by the same amount. Before m_Data is resolved there is nothing
// to credit and the amount is dropped.
void ClickAddMoneyController::Credit(const mpz_class& amount) {
    MData* data = m_Data.Get();
    if (!data) return;
    data->Money.SetValue(data->Money.Value() + amount);
    data->SetAllMoney(data->AllMoney() + amount);
}

// The boost is read at the landing, not at the throw: a coin already in flight when the boost
// starts is paid double.
void ClickAddMoneyController::AddMoney() {
    // The tap value already counts the connectors, so a doubled coin pays twice its value.
    Credit(DoubleGetMoney() ? mpz_class(clickEarningNums * 2) : clickEarningNums);
}

// With base 2, 3 connectors and no bonus, a coin is worth 6 and three are thrown, so the tap pays
// 18. The callback outlives this call, so it holds a Ref and checks it at each landing instead of
// capturing this. Without a coins manager the landings are run at once and the pay is the same.
void ClickAddMoneyController::OnClikGetCions(engine::Vector3 position) {
    engine::Ref<ClickAddMoneyController> self(this);
    auto landed = [self] {
        if (ClickAddMoneyController* c = self.Get()) c->AddMoney();
    };
    if (CoinsManager* coins = coinsManager.Get())
        coins->AddCoins(position, connectorNums, landed);
    else
        for (int i = 0; i < connectorNums; ++i) landed();
}

// Pays like the manual tap; only the exact text "auto" selects the quieter sound.
void ClickAddMoneyController::OnClikGetCions(engine::Vector3 position, const std::string& automatic) {
    engine::Ref<ClickAddMoneyController> self(this);
    auto landed = [self] {
        if (ClickAddMoneyController* c = self.Get()) c->AddMoney();
    };
    if (CoinsManager* coins = coinsManager.Get())
        coins->AddCoins(position, connectorNums, landed, automatic == "auto");
    else
        for (int i = 0; i < connectorNums; ++i) landed();
}

// Pays the value of a single coin, without the double boost and without repeating it per
// connector.
void ClickAddMoneyController::OnClikGetCions() {
    Credit(clickEarningNums);
}

// A kind that is off is skipped whatever its left still holds. With 20 seconds left on the ad kind
// and 45 on the reward kind the result is 45.
float ClickAddMoneyController::DoubleGetMoneyTime() const {
    float left = 0;
    for (const Countdown* c : {&_adDouble, &_rewardDouble})
        if (c->active) left = std::max(left, c->left);
    return left;
}

float ClickAddMoneyController::AutoClickTime() const {
    float left = 0;
    for (const Countdown* c : {&_adAuto, &_rewardAuto})
        if (c->active) left = std::max(left, c->left);
    return left;
}

void ClickAddMoneyController::RefreshDoubleLabel() {
    engine::Label* label = DShowTime_T.Get();
    if (!label) return;
    label->GetSceneObject().SetActive(DoubleGetMoney());
    label->SetText(CountdownText(DoubleGetMoneyTime()));
}

void ClickAddMoneyController::RefreshAutoLabel() {
    engine::Label* label = AShowTime_T.Get();
    if (!label) return;
    label->GetSceneObject().SetActive(AutoClick());
    label->SetText(CountdownText(AutoClickTime()));
}

// The old routine must stop first: two routines on one Countdown would both subtract from left and
// the time would run out too fast. A restart replaces the remaining time and does not add to it.
void ClickAddMoneyController::Restart(Countdown& countdown, engine::Routine routine) {
    if (countdown.routine) StopRoutine(countdown.routine);
    countdown.routine = StartRoutine(std::move(routine));
}

engine::Routine ClickAddMoneyController::DoubleCountdown(Countdown* countdown, int seconds) {
    countdown->active = true;
    countdown->left = static_cast<float>(seconds);
    RefreshDoubleLabel();
    // The check comes after the wait, so even a start with 0 seconds keeps the boost on for one
    // step.
    while (countdown->active) {
        co_await engine::Delay(1.0);
        countdown->left -= 1;
        if (countdown->left <= 0) countdown->active = false;
        RefreshDoubleLabel();
    }
}

engine::Routine ClickAddMoneyController::AutoTapping(Countdown* countdown, float seconds, float step) {
    countdown->active = true;
    countdown->left = seconds;
    RefreshAutoLabel();
    while (countdown->active) {
        co_await engine::Delay(step);
        countdown->left -= step;
        const engine::SceneObject* at = AutoBtnsPosition.Get();
        // The position is read at each step, so a moved object is followed. The tap comes before
        // the end check, so the last step taps too: 30 seconds in steps of 0.33 give 91 taps.
        OnClikGetCions(at ? at->GetTransform().Position() : engine::Vector3{}, "auto");
        if (countdown->left <= 0) countdown->active = false;
        RefreshAutoLabel();
    }
}

// Runs on the reward countdown only, so an ad-started boost keeps its own time.
void ClickAddMoneyController::StartSign_StartDoubleGetMoeny(int Nums) {
    DoubleGetMoneyTime_sign = Nums;
    Restart(_rewardDouble, DoubleCountdown(&_rewardDouble, DoubleGetMoneyTime_sign));
}

void ClickAddMoneyController::StartSign_StartAutoClick(int Nums) {
    AutoClickTimeSign = static_cast<float>(Nums);
    Restart(_rewardAuto, AutoTapping(&_rewardAuto, AutoClickTimeSign, 1.0f));
}

void ClickAddMoneyController::TurntableAddConnector() {
    // The count goes first, because the recomputation reads connectorNums.
    SetConnectorNums(connectorNums + 1);
    SetAllClickEarningNums();
}

void ClickAddMoneyController::OnClickDoubleGetMoeny() {
    // The click itself starts nothing; the boost begins when the callback handed to the video
    // runs.
    ShowRewardedVideo(*this, "DoubleClickIncomeProps",
                      [this] { Restart(_adDouble, DoubleCountdown(&_adDouble, DoubleGetMoneyTimeConst)); });
}

void ClickAddMoneyController::OnClickAutoClick() {
    // The ad kind taps about three times a second, the reward kind once.
    ShowRewardedVideo(*this, "AutomaticClick",
                      [this] { Restart(_adAuto, AutoTapping(&_adAuto, AutoClickTimeConst, 0.33f)); });
}

void ClickAddMoneyController::OnClickAddConnectorNums() {
    ShowRewardedVideo(*this, "AddConnectorNums", [this] {
        SetConnectorNums(connectorNums + 1);
        SetAllClickEarningNums();
    });
}

}  // namespace tarnwick
