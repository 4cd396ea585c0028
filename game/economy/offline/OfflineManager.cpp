/*
 * Measures the absence at start from the stored departure time, then offers the income for it
 * after a short delay. Start restores the bonus, launches the minute-by-minute store and decides
 * whether an offer is due; OfferLater computes the amount and hands it to the panel. The length of
 * the absence passes between them in OfflineTimeNums.
 */
#include "game/economy/offline/OfflineManager.h"

#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/offline/DepartureTime.h"
#include "game/economy/offline/OfflinePanel.h"
#include "services/storage/Prefstore.h"
#include "services/time/XTimeManager.h"

namespace tarnwick {

namespace {
struct OfflineGainSlot {
    float value = 0;
};
}  // namespace

std::int64_t ServerNow() {
    orvik::XTimeManager* clock = orvik::XTimeManager::Instance();
    return clock ? clock->GetTime() : 0;
}

float OfflineManager::AllOffLineGain() {
    OfflineGainSlot* slot = engine::Engine::CurrentScoped<OfflineGainSlot>();
    return slot ? slot->value : 0.0f;
}

void OfflineManager::SetAllOffLineGain(float value) {
    if (OfflineGainSlot* slot = engine::Engine::CurrentScoped<OfflineGainSlot>()) slot->value = value;
    orvik::Prefstore::SetFloat(SaveKeys::Off_LineGain, value);
}

mpz_class OfflineManager::OfflineAmount(int seconds, const mpz_class& incomePerSecond, float bonus) {
    const float percent = (bonus + 1.0f) * 100.0f;
    const long g = std::isfinite(percent) ? static_cast<long>(percent) : 100;
    // A bonus of 0.1 gives g = 110, so 600 s at 50 per second make 600 × 50 × 110 / 100 = 33000.
    // Dividing last keeps small amounts from losing their fraction early.
    mpz_class amount = incomePerSecond * seconds * g;
    mpz_tdiv_q_ui(amount.get_mpz_t(), amount.get_mpz_t(), 100);
    return amount;
}

void OfflineManager::Start() {
    float gain = orvik::Prefstore::GetFloat(SaveKeys::Off_LineGain, 0);
    // NaN fails both comparisons, so it needs the finite test; below -1 the amount would turn
    // negative.
    if (!std::isfinite(gain) || gain < -1 || gain > 1000) {
        LogError("存档\"" + std::string(SaveKeys::Off_LineGain) +
                 "\"不是有效的加成: " + std::to_string(gain) + "，使用0");
        gain = 0;
    }
    SetAllOffLineGain(gain);
    // Its first write comes after a full delay, so the old departure time is still there to be
    // read below.
    StartRoutine(StoreDepartureEveryMinute());

    const std::int64_t now = Now();
    const std::optional<std::int64_t> departure = ReadDepartureTime();
    // With no departure time this is the whole clock value, clamped to MaxTime next; the
    // !departure test below is what stops an offer then.
    const std::int64_t away = now - departure.value_or(0);
    // Clamped in 64 bits before the cast: 10000 s become 7200, and a clock behind the stored time
    // gives 0.
    OfflineTimeNums = away > MaxTime ? MaxTime : static_cast<int>(away < 0 ? 0 : away);
    const AddMoneyController* income = AddMoneyController::Instance();
    if (!departure || away <= MinTime || !income || income->EarningsSecondNums() <= 0) return;

    StartRoutine(OfferLater());
    // Moving the departure time up to now keeps this absence from being offered again if the game
    // restarts soon.
    WriteDepartureTime(now);
}

engine::Routine OfflineManager::OfferLater() {
    co_await engine::Delay(OfferDelay);
    // Read when the offer opens: a secretary bought or an income raised meanwhile counts.
    const AddMoneyController* income = AddMoneyController::Instance();
    if (!income) co_return;
    const mpz_class amount = OfflineAmount(OfflineTimeNums, income->EarningsSecondNums(), AllOffLineGain());
    Log("离线时间" + std::to_string(OfflineTimeNums) + "秒，离线收益" + quillon::ToDecimalString(amount));
    if (OfflinePanel* panel = MyOfflinePanel.Get()) {
        panel->SetOfflineNums(amount);
        panel->OpenOrHideMyPanel(true);
    }
}

engine::Routine OfflineManager::StoreDepartureEveryMinute() {
    for (;;) {
        co_await engine::Delay(DepartureSeconds);
        WriteDepartureTime(Now());
    }
}

void OfflineManager::OnApplicationPause(bool paused) {
    if (!paused) return;  // resuming does nothing: the offer is made only at start
    WriteDepartureTime(Now());
    orvik::Prefstore::Save();  // a game in the background may be killed without another word
}

}  // namespace tarnwick
