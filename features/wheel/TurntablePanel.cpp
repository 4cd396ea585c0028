#include "features/wheel/TurntablePanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/wheel/ProbabilityControl.h"
#include "features/wheel/TurntableRewards.h"
#include "game/app/managers/MData.h"
#include "game/economy/bars/CoinEffect.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace features {

using orvik::Prefstore;

namespace {

// The lucky counts whose reward is kept in the save: money and a secretary. The boosts of the
// other counts are never stored, as every boost ends with the app.
bool LuckyRewardIsKept(int count) {
    return count == 8 || count == 20;
}
}  // namespace

void TurntablePanel::Play(int clip) {
    if (tarnwick::SoundManager* s = soundManager.Get()) s->PlaySound(clip);
}

void TurntablePanel::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetSceneObject().SetActive(shown);
}

int TurntablePanel::TimeStampToDayOfYear(std::int64_t timeStamp) const {
    return ToLocalDate(timeStamp, zone).dayOfYear;
}

void TurntablePanel::SetTurntableCount(int value, bool store) {
    turntableCount = value;
    if (engine::Label* label = ShowFreeCount.Get()) label->SetText(" 免费 " + std::to_string(value) + "/2");
    if (store) Prefstore::SetInt(FeatureSaveKeys::TurntableCount, value);
}

void TurntablePanel::StoreSpentSpins(int spins) {
    spins = std::min(spins, _spinsUnstored);
    if (spins <= 0) return;
    _spinsUnstored -= spins;
    // The spins still turning stay unspent on disk until their own end.
    Prefstore::SetInt(FeatureSaveKeys::TurntableCount, turntableCount + _spinsUnstored);
}

void TurntablePanel::SetLuckyCount(int value) {
    luckyCount = value;
    if (engine::Image* meter = showLuckyPg.Get()) meter->SetFillAmount(static_cast<float>(value) * 0.05f);
    if (engine::Label* label = ShowluckyCount.Get()) label->SetText(std::to_string(value));
    Prefstore::SetInt(FeatureSaveKeys::TurntableLuckyCount, value);
    LuckyCountShow(value);
}

// Counts how many paying steps are reached and shows that many marks: 9 is past 3 and 8, so the
// first two are on.
void TurntablePanel::LuckyCountShow(int Value) {
    const int shown = Value >= 20 ? 4 : Value >= 15 ? 3 : Value >= 8 ? 2 : Value >= 3 ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        if (engine::SceneObject* mark = ShowGets[std::size_t(i)].Get()) mark->SetActive(i < shown);
}

int TurntablePanel::StoredCountInRange(const char* key, int most) {
    const int stored = Prefstore::GetInt(key, 0);
    if (stored >= 0 && stored <= most) return stored;
    const int kept = stored < 0 ? 0 : most;
    engine::Log::Error(std::string("[TurntablePanel] 存档\"") + key + "\"的值" + std::to_string(stored) +
                       "超出0.." + std::to_string(most) + "，按" + std::to_string(kept) + "计");
    return kept;
}

void TurntablePanel::StoredOrFreshDay() {
    if (Prefstore::GetInt(FeatureSaveKeys::TurntableTime, 0) == day) {
        // A damaged save may hold any count: the free spins stay within the day's two, the lucky
        // count is never negative and stays far enough below the 32-bit limit to be counted on.
        SetTurntableCount(StoredCountInRange(FeatureSaveKeys::TurntableCount, FreeSpinsPerDay));
        SetLuckyCount(StoredCountInRange(FeatureSaveKeys::TurntableLuckyCount, LuckyCountCeiling));
    } else {
        SetTurntableCount(FreeSpinsPerDay);
        SetLuckyCount(0);
    }
}

void TurntablePanel::Start() {
    day = TimeStampToDayOfYear(serverTime());
    engine::Log::Info("系统天数:" + std::to_string(day) + "，网络天数:" + std::to_string(day));
    InitForm();
    if (engine::Button* b = rotateBtn.Get())
        b->OnClick().AddListener([this] { OnclikRotateTurntable(); }, this);
    if (engine::Button* b = fiveRotateBtn.Get())
        b->OnClick().AddListener([this] { FiverotateTurntable(); }, this);
    if (engine::Button* b = SkipBtn.Get()) b->OnClick().AddListener([this] { skipTurntable(); }, this);
    if (Prefstore::HasKey(FeatureSaveKeys::TurntableLuckyOwed)) StartRoutine(PayOwedLuckyReward());
}

// Slots 0 and 6 show the sum in MyRewards, so InitForm computes it before it asks for captions;
// the others use the config's name, or an empty text without a config.
std::string TurntablePanel::SlotText(int slot) const {
    if (slot == 0 || slot == 6)
        return "金额x" + tarnwick::MyNumericConversion::ConvertNumberToString(MyRewards);
    if (turntableConfig && slot >= 0 && slot < static_cast<int>(turntableConfig->turntableForm.size()))
        return turntableConfig->turntableForm[std::size_t(slot)].RewardsName;
    return "";
}

void TurntablePanel::InitForm() {
    links->DrawGiftAmount();
    const mpz_class gift = links->GiftAmount();
    MyRewards = gift * 60 / 100;  // integer division, as whole money
    engine::SceneObject* wheel = TurntableGo.Get();
    if (wheel && turntableConfig) {
        const std::size_t slots = std::min(turntableConfig->turntableForm.size(), wheel->ChildCount());
        for (std::size_t i = 0; i < slots; ++i) {
            auto* slot = wheel->Child(i)->GetComponent<TurntableRewards>();
            if (!slot) continue;
            if (engine::Label* name = slot->MyName.Get()) name->SetText(SlotText(static_cast<int>(i)));
            if (engine::Image* icon = slot->MyIcon.Get())
                icon->SetSprite(
                    engine::Sprite::Load(assetDir / turntableConfig->turntableForm[i].RewardsIcon));
        }
    }
    StoredOrFreshDay();
}

void TurntablePanel::OpenOrHideMyPanel(bool Show) {
    tarnwick::ShowPanel(MyPanelCanvas.Get(), Show);
    if (Show) {
        InitTurnble();
        return;
    }
    // A spin whose end has not come by now is not evaluated; the count it used stays used.
    StopTurningSpins();
    StoreSpentSpins(_spinsUnstored);  // as on screen: a spin whose end never came stays used
    startRotation = false;
    if (tarnwick::SoundManager* s = soundManager.Get())
        s->PlaySound(tarnwick::SoundManager::WheelLoop, false);
}

void TurntablePanel::StopTurningSpins() {
    for (TurningSpin& spin : _turning) StopRoutine(spin.timer);
    _turning.clear();
}

void TurntablePanel::InitTurnble() {
    SetWheelAngle(0);
    SetShown(rotateBtn, true);
    SetShown(fiveRotateBtn, true);
    SetShown(SkipBtn, false);
    if (Prefstore::GetInt(FeatureSaveKeys::TurntableTime, 0) != TimeStampToDayOfYear(serverTime())) {
        SetTurntableCount(FreeSpinsPerDay);
        SetLuckyCount(0);
    }
}

void TurntablePanel::SetWheelAngle(float degrees) {
    _angle = degrees;
    if (engine::SceneObject* wheel = TurntableGo.Get())
        wheel->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
}

void TurntablePanel::Update() {
    if (!startRotation) return;
    // nums is in degrees per second: at 800 a frame of 0.02 s turns the wheel by 16 degrees, and
    // -350 goes to -366 and then to -6.
    float angle = _angle - nums * engine::Time::DeltaTime();
    if (angle <= -360) angle += 360;  // one turn looks the same; keep the number small
    SetWheelAngle(angle);
}

void TurntablePanel::OnclikRotateTurntable() {
    Play(tarnwick::SoundManager::Click);
    if (turntableCount <= 0) {
        engine::Toast::Show("免费次数用完,次日刷新", engine::ToastPosition::Center);
        return;
    }
    // The spin is stored as spent with its prize, when the wheel stops: a kill during the turn
    // leaves the spin unspent rather than paid for and never granted.
    SetTurntableCount(turntableCount - 1, false);
    ++_spinsUnstored;
    rotateTurntable();
}

void TurntablePanel::FiverotateTurntable() {
    Play(tarnwick::SoundManager::Click);
    tarnwick::ShowRewardedVideo(*this, "转盘抽奖,五连抽", [this] {
        // Set before the spin starts, since EndTurntable reads both to decide whether another
        // follows; the free count is not touched.
        fiveRotate = true;
        fiveCount = SeriesSpins;
        rotateTurntable();
    });
}

void TurntablePanel::rotateTurntable() {
    startRotation = true;
    if (tarnwick::SoundManager* s = soundManager.Get()) s->PlaySound(tarnwick::SoundManager::WheelLoop, true);
    SetShown(rotateBtn, false);
    SetShown(fiveRotateBtn, false);
    SetShown(SkipBtn, true);
    const int spin = ++_lastSpinId;
    _turning.push_back({spin, StartRoutine(startRotate(spin))});
}

engine::Routine TurntablePanel::startRotate(int spin) {
    co_await engine::Delay(SpinSeconds);
    std::erase_if(_turning, [spin](const TurningSpin& turning) { return turning.id == spin; });
    if (!startRotation) co_return;
    engine::Log::Info("自然抽奖结束");
    StartRoutine(EndTurntable());
}

void TurntablePanel::skipTurntable() {
    // The skip button belongs to the spin started last.
    if (!_turning.empty()) {
        StopRoutine(_turning.back().timer);
        _turning.pop_back();
    }
    engine::Log::Info("跳过动画抽奖结束");
    fiveRotateAndSkip = fiveRotate;
    StartRoutine(EndTurntable());
}

int TurntablePanel::ProbabilityControl() {
    const int r = drawR ? drawR() : engine::Random::Range(0, 100);
    const float u = drawU ? drawU() : engine::Random::Value();
    return SlotForDraw(r, u);
}

engine::Routine TurntablePanel::EndTurntable() {
    if (!startRotation) co_await engine::NextFrame();
    // Another spin still turning keeps the wheel, its sound and its skip button going.
    const bool stillTurning = !_turning.empty();
    if (tarnwick::SoundManager* s = soundManager.Get(); s && !stillTurning)
        s->PlaySound(tarnwick::SoundManager::WheelLoop, false);
    RewardNums = ProbabilityControl();
    startRotation = stillTurning;
    // The spent spin, the day, the lucky count and the prize reach the disk in one commit.
    std::optional<Prefstore::Commit> commit(std::in_place);
    StoreSpentSpins(1);
    SetWheelAngle(static_cast<float>(RewardNums) * DegreesPerSlot);
    if (!fiveRotate) ShowIdleButtons();
    SetLuckyCount(luckyCount + 1);
    if (LuckyRewardIsKept(luckyCount)) Prefstore::SetInt(FeatureSaveKeys::TurntableLuckyOwed, luckyCount);
    Prefstore::SetInt(FeatureSaveKeys::TurntableTime, TimeStampToDayOfYear(serverTime()));
    ShowRewards();
    // Judged on the count this spin reached: a spin ending within the second of another must
    // not read the other's count and pay its milestone a second time.
    StartRoutine(ShowLuckyReward(luckyCount));
    commit.reset();
    Play(tarnwick::SoundManager::Success);
    if (!fiveRotate) {
        engine::Log::Info("=====EndTurntable=====跑到底了");
        co_return;
    }
    fiveCount -= 1;
    if (fiveCount <= 0) {
        fiveRotate = false;
        fiveRotateAndSkip = false;
        ShowIdleButtons();
        co_await engine::NextFrame();
        engine::Log::Info("=====EndTurntable=====跑到底了");
        co_return;
    }
    SetShown(rotateBtn, false);
    SetShown(fiveRotateBtn, false);
    SetShown(SkipBtn, false);
    co_await engine::Delay(SeriesPauseSeconds);
    if (fiveRotateAndSkip)
        StartRoutine(EndTurntable());
    else
        rotateTurntable();
    engine::Log::Info("=====EndTurntable=====跑到底了");
}

void TurntablePanel::ShowIdleButtons() {
    const bool stillTurning = !_turning.empty();
    SetShown(rotateBtn, !stillTurning);
    SetShown(fiveRotateBtn, !stillTurning);
    SetShown(SkipBtn, stillTurning);
}

void TurntablePanel::PayMoney(const mpz_class& amount) {
    // The wheel's money reaches the balance only, not the lifetime total.
    if (tarnwick::MData* data = M_Data.Get()) data->Money.SetValue(data->Money.Value() + amount);
    if (tarnwick::CoinEffect* coins = coinEffect.Get()) coins->CoinEffectShow();
}

void TurntablePanel::ShowRewards() {
    tarnwick::ClickAddMoneyController* tap = clickAddMoneyController.Get();
    switch (RewardNums) {
        case 0:
        case 6:
            PayMoney(MyRewards);
            break;
        case 1:
        case 7:
            if (tap) tap->StartSign_StartAutoClick(120);
            break;
        case 2:
        case 8:
            PayMoney(links->GiftAmount());
            break;
        case 3:
        case 9:
            if (tap) tap->TurntableAddConnector();
            break;
        case 4:
        case 10:
            if (tap) tap->StartSign_StartDoubleGetMoeny(120);
            break;
        default:
            break;
    }
    engine::Toast::Show("恭喜你获得" + SlotText(RewardNums), engine::ToastPosition::Center);
}

engine::Routine TurntablePanel::ShowLuckyReward(int reachedCount) {
    co_await engine::Delay(1);
    GiveLuckyReward(reachedCount);
}

engine::Routine TurntablePanel::PayOwedLuckyReward() {
    // The secretaries and the gift amount are linked in by the scene after this panel is built.
    co_await engine::NextFrame();
    const int owed = Prefstore::GetInt(FeatureSaveKeys::TurntableLuckyOwed, 0);
    if (!LuckyRewardIsKept(owed)) {
        if (Prefstore::HasKey(FeatureSaveKeys::TurntableLuckyOwed))
            Prefstore::DeleteKey(FeatureSaveKeys::TurntableLuckyOwed);
        co_return;
    }
    engine::Log::Info("上次转盘的幸运值奖励没有发放，现在补发: " + std::to_string(owed));
    GiveLuckyReward(owed);
}

void TurntablePanel::GiveLuckyReward(int reachedCount) {
    // The reward and the end of its note reach the disk together.
    Prefstore::Commit commit;
    if (Prefstore::GetInt(FeatureSaveKeys::TurntableLuckyOwed, 0) == reachedCount)
        Prefstore::DeleteKey(FeatureSaveKeys::TurntableLuckyOwed);
    tarnwick::ClickAddMoneyController* tap = clickAddMoneyController.Get();
    switch (reachedCount) {
        case 3:
            if (tap) tap->StartSign_StartAutoClick(120);
            engine::Toast::Show("幸运值奖励:自动点击", engine::ToastPosition::Center);
            break;
        case 8:
            PayMoney(links->GiftAmount());
            engine::Toast::Show("幸运值奖励:巨额财富", engine::ToastPosition::Center);
            break;
        case 15:
            if (tap) tap->StartSign_StartDoubleGetMoeny(120);
            engine::Toast::Show("幸运值奖励:双倍收益", engine::ToastPosition::Center);
            break;
        case 20:
            links->GrantSecretaryByWheel(13);
            engine::Toast::Show("幸运值奖励:极品秘书", engine::ToastPosition::Center);
            break;
        default:
            break;
    }
}

}  // namespace features
