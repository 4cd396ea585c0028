/*
 * Decides whether a sign-in claim is due, pays the reward and records the claim. JudgeTodayRevive
 * derives TodayRevive from the stored count, weekday and time, and the buttons, tips and dot
 * follow from it. A press checks TodayRevive, grants the reward for day check_ins + 1, then
 * FinishClaim raises the count, writes the store and judges again. Granting has to come before
 * FinishClaim, because both reward methods read the count as it was before the claim.
 */
#include "features/signin/SignInPanel.h"

#include <chrono>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace features {

using orvik::Prefstore;

namespace {
void Play(const engine::Ref<tarnwick::SoundManager>& sound, int clip) {
    if (tarnwick::SoundManager* s = sound.Get()) s->PlaySound(clip);
}

// Tells whether a time can go into the old 32-bit key without wrapping; the largest that can is
// 2147483647.
bool FitsInt32(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}
}  // namespace

void SignInPanel::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Memory and store change together here, so the count should not be assigned directly.
void SignInPanel::SetCheck_ins(int value) {
    check_ins = value;
    Prefstore::SetInt(FeatureSaveKeys::SignInCheckNums, value);
}

int SignInPanel::TodayWeekday() const {
    return ToLocalDate(serverTime(), zone).weekday;
}

// Prefers the 64-bit text and falls back to the 32-bit number when the text is absent or
// unreadable. With neither key the result is 0, which makes the last claim look very long ago.
std::int64_t SignInPanel::LastClaimTime() const {
    if (Prefstore::HasKey(FeatureSaveKeys::SignInCheckTimes64)) {
        const std::string text = Prefstore::GetString(FeatureSaveKeys::SignInCheckTimes64, "");
        try {
            std::size_t used = 0;
            const long long value = std::stoll(text, &used);
            // stoll stops at the first character that is not a digit, so "123abc" would pass as
            // 123; comparing the used length rejects it. Empty or oversized text throws and also
            // ends in the fallback.
            if (used == text.size()) return value;
        } catch (const std::exception&) {
        }
        engine::Log::Warning("签到时间无法读取: \"" + text + "\"，改用旧的记录");
    }
    // The old form, a 32-bit number: a negative one is a time past 2038 that wrapped.
    const std::int32_t old = Prefstore::GetInt(FeatureSaveKeys::SignInCheckTimes, 0);
    // Reading the same 32 bits as unsigned undoes the wrap: -2147483648 becomes 2147483648, one
    // second after the largest signed value.
    return old >= 0 ? std::int64_t(old) : std::int64_t(std::uint32_t(old));
}

void SignInPanel::Start() {
    // The money layer's effects may be placed after this panel was built.
    if (!showTips) showTips = tarnwick::ShowTips::Instance();
    if (!soundManager) soundManager = tarnwick::SoundManager::Instance();
    // Judging comes first because the dot below and the delayed opening both depend on
    // TodayRevive.
    JudgeTodayRevive();
    InitData();
    SetShown(ShowClickThis, TodayRevive);
    if (engine::Button* b = GetRewardBtns.Get())
        b->OnClick().AddListener([this] { OnClickGetRerward(); }, this);
    if (engine::Button* b = DoubleGetRewardBtns.Get())
        b->OnClick().AddListener([this] { OnClickDoubleGetRerward(); }, this);
    if (engine::Button* b = CloseTaskPanel.Get())
        b->OnClick().AddListener(
            [this] {
                SetShown(ShowClickThis, TodayRevive);
                Play(soundManager, tarnwick::SoundManager::Close);
                OpenOrHideMyPanel(false);
            },
            this);
    StartRoutine(ShowMyPanel());
}

engine::Routine SignInPanel::ShowMyPanel() {
    co_await engine::Delay(1);
    // The conditions are tested after the wait, so a claim made or a guide finished during that
    // second still counts.
    if (Prefstore::HasKey(tarnwick::SaveKeys::MyTouchAddCarGuide) &&
        Prefstore::HasKey(tarnwick::SaveKeys::MyChatGuide) && TodayRevive)
        OpenOrHideMyPanel(true);
}

// The dot is refreshed on opening as well as on closing, so it matches the last judgement; this
// does not judge again.
void SignInPanel::OpenOrHideMyPanel(bool Show) {
    tarnwick::ShowPanel(MyPanelCanvas.Get(), Show);
    SetShown(ShowClickThis, TodayRevive);
}

void SignInPanel::JudgeTodayRevive() {
    // A damaged save may hold any number; the count is a day index, so it is kept to 0..7.
    int stored = Prefstore::GetInt(FeatureSaveKeys::SignInCheckNums, 0);
    if (stored < 0 || stored > Days) {
        engine::Log::Warning("签到次数超出范围: " + std::to_string(stored));
        stored = stored < 0 ? 0 : Days;
    }
    // Writes the corrected count back, so a damaged value is repaired in the store and not just in
    // memory.
    SetCheck_ins(stored);
    // A new save gives 0 here. If today's weekday is also 0, the missing claim time reads as 0
    // too, and the elapsed time below still makes the claim due.
    Today = Prefstore::GetInt(FeatureSaveKeys::SignInDayNums, 0);
    const int weekday = TodayWeekday();
    bool allClaimed = false;
    if (Today == weekday) {
        TodayRevive = false;
        // The same weekday means either a claim made today or one made a whole number of weeks
        // ago. The limit of 172801 seconds, two days and one second, separates them: a week is
        // 604800.
        if (serverTime() - LastClaimTime() >= SameWeekdayAgainSeconds) {
            if (check_ins < Days)
                TodayRevive = true;
            else
                allClaimed = true;
        }
    } else {
        TodayRevive = true;
        if (check_ins >= Days) {
            // Completion found on a later day takes the early exit below. Right after the seventh
            // claim the weekday still matches, so SetMyState shows the finished message instead.
            allClaimed = true;
        } else if (check_ins == 1 || check_ins == 5 || check_ins == 6) {
            // The count is one behind the day to claim, so 1, 5 and 6 stand for days 2, 6 and 7,
            // whose reward is not doubled; the video button is hidden for them.
            if (engine::Button* b = DoubleGetRewardBtns.Get()) b->GetSceneObject().SetActive(false);
        }
    }
    if (allClaimed) {
        TodayRevive = false;
        SetShown(ShowBnts[2], true);
        SetShown(ShowBnts[0], false);
        SetShown(ShowBnts[1], false);
        return;
    }
    SetMyState();
    SetTTips();
}

// Shows exactly one of three: the claim buttons, the message for a day already claimed, or the
// message that all seven are done.
void SignInPanel::SetMyState() {
    if (check_ins < Days) {
        SetShown(ShowBnts[0], TodayRevive);
        SetShown(ShowBnts[1], !TodayRevive);
        SetShown(ShowBnts[2], false);
        return;
    }
    SetShown(ShowBnts[2], true);
    SetShown(ShowBnts[0], false);
    SetShown(ShowBnts[1], false);
}

void SignInPanel::SetTTips() {
    for (const auto& cell : MyOneDayItems) {
        if (OneDayItems* c = cell.Get()) {
            c->SetTTips(false);
            SetShown(c->TodayClickTips, false);
        }
    }
    // The count is also the zero-based index of the next cell: after two claims, index 2 is day 3.
    // With seven claims, or fewer cells than the count needs, no cell is marked.
    if (check_ins >= Days || check_ins >= static_cast<int>(MyOneDayItems.size())) return;
    if (OneDayItems* next = MyOneDayItems[std::size_t(check_ins)].Get()) {
        if (TodayRevive)
            SetShown(next->TodayClickTips, true);
        else
            next->SetTTips(true);
    }
}

void SignInPanel::InitData() {
    for (std::size_t i = 0; i < MyOneDayItems.size(); ++i) {
        OneDayItems* cell = MyOneDayItems[i].Get();
        if (!cell) continue;
        cell->SetDays(static_cast<int>(i) + 1);
        // Without a config the cells still get their numbers and claimed state; only icons and
        // names stay as built.
        if (mySignInConfig && i < mySignInConfig->AllSignItems.size()) {
            const features::MyOneDayItems& item = mySignInConfig->AllSignItems[i];
            cell->SetMyIcon(engine::Sprite::Load(assetDir / item.ItemsIcon_spr));
            cell->SetMyName(item.ItemsName_str);
        }
        // Must follow SetDays, since the claimed key is looked up by the cell's day number.
        cell->JudgeIsReceive();
    }
}

// Raises the balance and the running total by the same amount, so the two stay in step. The
// effect, the closing and the sound happen even when no data object is set.
void SignInPanel::PayMoney(const mpz_class& amount) {
    if (tarnwick::MData* data = M_Data.Get()) {
        data->Money.SetValue(data->Money.Value() + amount);
        data->SetAllMoney(data->AllMoney() + amount);
    }
    if (tarnwick::ShowTips* tips = showTips.Get()) tips->PlayCoinsEffect();
    OpenOrHideMyPanel(false);
    Play(soundManager, tarnwick::SoundManager::Coin);
}

// Grants the reward of day check_ins + 1 without recording it. The links must not be null: they
// are used without a test, unlike the tap controller, whose absence skips the grant.
void SignInPanel::GetReward() {
    tarnwick::ClickAddMoneyController* tap = clickAddMoneyController.Get();
    switch (check_ins + 1) {
        case 1:
            PayMoney(2000);
            break;
        case 2:
            links->GrantSecretaryBySignIn(2);
            OpenOrHideMyPanel(false);
            break;
        case 3:
            if (tap) tap->StartSign_StartAutoClick(120);
            OpenOrHideMyPanel(false);
            break;
        case 4:
            PayMoney(links->GiftAmount());
            break;
        case 5:
            if (tap) tap->StartSign_StartDoubleGetMoeny(120);
            OpenOrHideMyPanel(false);
            break;
        case 6:
            links->GrantAsset(0);
            // The sign-in panel is closed before the assets are shown, so the two are not open
            // together; day 7 does the same with the secretaries.
            OpenOrHideMyPanel(false);
            links->ShowAssets();
            break;
        case 7:
            links->GrantSecretaryBySignIn(5);
            OpenOrHideMyPanel(false);
            links->ShowSecretaries();
            break;
        default:
            break;
    }
}

// Doubles money and durations only: 2000 becomes 4000, 120 becomes 240, and the gift amount is
// multiplied by two.
void SignInPanel::DoubleGetReward() {
    tarnwick::ClickAddMoneyController* tap = clickAddMoneyController.Get();
    switch (check_ins + 1) {
        case 1:
            PayMoney(4000);
            break;
        case 3:
            if (tap) tap->StartSign_StartAutoClick(240);
            OpenOrHideMyPanel(false);
            break;
        case 4:
            PayMoney(links->GiftAmount() * 2);
            break;
        case 5:
            if (tap) tap->StartSign_StartDoubleGetMoeny(240);
            OpenOrHideMyPanel(false);
            break;
        default:
            GetReward();
            break;  // days 2, 6 and 7 grant the same either way
    }
}

void SignInPanel::FinishClaim() {
    // Raised first, so the new count is the number of the day just claimed: the first claim goes
    // from 0 to 1 and writes the key of day 1.
    SetCheck_ins(check_ins + 1);
    Prefstore::SetInt(FeatureSaveKeys::SignInReward(check_ins), 1);
    Prefstore::SetInt(FeatureSaveKeys::SignInDayNums, TodayWeekday());
    const std::int64_t now = serverTime();
    Prefstore::SetString(FeatureSaveKeys::SignInCheckTimes64, std::to_string(now));
    // Past the 32-bit range the old key keeps its earlier value. Readers are not misled, because
    // the text written above takes precedence.
    if (FitsInt32(now)) Prefstore::SetInt(FeatureSaveKeys::SignInCheckTimes, static_cast<std::int32_t>(now));
    // Reads the weekday and time from the store, so it must come after those writes; otherwise the
    // claim would still look due.
    JudgeTodayRevive();
    if (check_ins >= 1 && check_ins <= static_cast<int>(MyOneDayItems.size()))
        if (OneDayItems* cell = MyOneDayItems[std::size_t(check_ins - 1)].Get()) cell->JudgeIsReceive();
    engine::Toast::Show("领取成功", engine::ToastPosition::Top);
    SetShown(ShowClickThis, TodayRevive);
}

void SignInPanel::OnClickGetRerward() {
    orvik::Prefstore::Commit commit;
    Play(soundManager, tarnwick::SoundManager::Click);
    // A claim is taken only while one is due: a second press, or one during a doubled claim's
    // video, would claim the day twice and walk past the seventh day.
    if (!TodayRevive || check_ins >= Days) return;
    GetReward();
    FinishClaim();
}

void SignInPanel::OnClickDoubleGetRerward() {
    Play(soundManager, tarnwick::SoundManager::Click);
    if (!TodayRevive || check_ins >= Days) return;
    tarnwick::ShowRewardedVideo(*this, "ReceiveDoubleSign-inRewards", [this] {
        // The answer comes later: the day may have been claimed meanwhile.
        if (!TodayRevive || check_ins >= Days) {
            engine::Log::Warning("签到奖励已领取，双倍领取作废");
            return;
        }
        DoubleGetReward();
        FinishClaim();
    });
}

// A scale other than 0 becomes 0, and the next call sets 1, so a custom scale such as 0.5 is not
// restored.
void SignInPanel::Test() {
    engine::Time::SetTimeScale(engine::Time::TimeScale() == 0 ? 1.0f : 0.0f);
    const auto device =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    engine::Log::Info("服务器时间: " + std::to_string(serverTime()) + "，设备时间: " +
                      std::to_string(device) + "，时间缩放: " + std::to_string(engine::Time::TimeScale()));
}

}  // namespace features
