/*
 * Drives the secretaries' panel: browsing the carousel, recruiting, upgrading and the daily
 * interaction. InitData copies the configuration into the characters and avatars; from then on
 * each change of the carousel leads to SetMyBtnSelet and RefreshDisplay, which redraw from the
 * secretary shown. Money, video and free grants all end in CompleteRecruitment, which writes the
 * ownership key in the save before anything rereads it. Carousel positions count from 1, while
 * AllCharacter, Avatars and the save codes count from 0, so most methods convert between the two.
 */
#include "features/secretaries/MySRPanel.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/secretaries/SecretaryOfflineBonus.h"
#include "game/app/managers/MData.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace features {

using orvik::Prefstore;
using tarnwick::MyNumericConversion;

namespace {
// Both ends are included and count from 0, like AllCharacter. TurntableGetMS draws from this range
// when the secretary it was asked for cannot be granted.
constexpr int kTurntableFirst = 13, kTurntableLast = 25;

// Takes a fraction, not a percentage: 0.125 becomes "12.50%".
std::string Percent(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(fraction * 100));
    return text;
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// For a component this switches its whole scene object, so a hidden button's picture and caption
// go with it. An empty reference is skipped.
template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->GetSceneObject().SetActive(shown);
}
}  // namespace

// tm_yday counts from 0, so the result runs from 1 to 366. It follows the device's local time,
// which makes the daily interaction renew at local midnight.
int MySRPanel::LocalDayOfYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}

// Looks the data up on first use and keeps the reference, trying again while it is empty. Callers
// check the result for null before they touch the money.
tarnwick::MData* MySRPanel::Data() {
    if (!M_data) M_data = tarnwick::MData::Resolve();
    return M_data.Get();
}

void MySRPanel::PlayClick() {
    if (auto* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(1);
}

// The data comes first because the labels drawn by SetMyBtnSelet read the names and ownership that
// InitData sets up.
void MySRPanel::Start() {
    InitData();
    SetMyBtnSelet();
    RegistrationBnts();
}

void MySRPanel::InitData() {
    const SecretaryConfig* config = MySecretaryConfig.get();
    // Returning here also leaves `_started` false, so no offline gain is published for a panel
    // without configuration.
    if (!config) {
        LogError("The secretaries have no configuration; the panel shows nothing");
        return;
    }
    // Without a LoadPicture function every picture is an empty pointer, and the rest of the setup
    // still runs.
    auto picture = [this](const std::string& file) {
        return LoadPicture ? LoadPicture(file) : std::shared_ptr<engine::Sprite>();
    };
    for (int i = 0; i < SecretaryCount; ++i) {
        SecretaryCharacter* secretary = AllCharacter[i].Get();
        if (!secretary) continue;
        const MySecretaryShow& row = config->MySecretaryItems[i];
        secretary->ItemName = row.ItemsName_str;
        // The code ends in the index counted from 0, so the secretary at carousel position 13 has
        // the suffix 12. It is part of the save keys: a changed prefix or order would detach
        // players from what they own.
        secretary->ItemCoding = config->SecretaryCoding_str + std::to_string(i);
        secretary->ItemValueAdded = row.ItemValueAdded_int;
        secretary->UpgradeItemValueAdded = row.UpgradeItemValueAdded;
        secretary->ItemIcon = picture(row.ItemsIcon_spr);
        secretary->OfflineGain_Nums = row.offlineNums;
        secretary->OfflineGainChanged = [this] { PublishOfflineGain(); };
        // Init comes after all the fields and the callback are in place, so it can rely on the
        // code, the values and the listener.
        secretary->Init();
    }
    for (int i = 0; i < SecretaryCount; ++i) {
        AvatarSelectionItems* avatar = Avatars[i].Get();
        if (!avatar) continue;
        avatar->ItemCoding = config->SecretaryCoding_str + std::to_string(i);
        avatar->SetMyAvatar(picture(config->MySecretaryItems[i].ItemsShowAvatarspr));
    }
    // Set only when every secretary has been through Init. Until then PublishOfflineGain does
    // nothing, which keeps a sum over a half-filled list from being published.
    _started = true;
}

void MySRPanel::RegistrationBnts() {
    // Each listener is registered with the panel as its owner, and a button that was not wired is
    // passed over.
    auto on = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) button->OnClick().AddListener(std::move(action), this);
    };
    on(CloseThisBnts, [this] { OpenOrHideMyPanel(false); });
    on(CloseRecruitmentPanelBnts, [this] {
        if (auto* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(2);
        OpenOrCloseRecruitmentPanel(false);
    });
    on(OpenRecruitmentPanelBnts, [this] {
        PlayClick();
        OpenOrCloseRecruitmentPanel(true);
    });
    on(SureChoseBnts, [this] {
        PlayClick();
        SureChoseSecretary();
    });
    on(CostSecretaryBnts, [this] {
        PlayClick();
        CostMoneyRecruit();
    });
    on(VideoSecretaryBnts, [this] {
        PlayClick();
        VideoRecruit();
    });
    on(DontGetBnts, [this] {
        PlayClick();
        DontRecruit();
    });
    on(UpgradeBnts, [this] {
        PlayClick();
        OnClickUpgrade();
    });
    on(VideoUpgradeBnts, [this] {
        PlayClick();
        OnClickVideoUpgrade();
    });
    on(LeftBnts, [this] {
        PlayClick();
        if (MySlide) MySlide->GoToNow(1, false);
    });
    on(RightBnts, [this] {
        PlayClick();
        if (MySlide) MySlide->GoToNow(1, true);
    });
    on(intimateInteractionBtns, [this] {
        PlayClick();
        showIntimateInteraction();
    });
    // Whatever moved the carousel (arrows, an avatar, a drag, a recruitment), the labels and
    // the upgrade follow the secretary it now shows.
    if (MySlide) MySlide->OnItemChanged().AddListener([this](int) { SetMyBtnSelet(); }, this);
}

// Opening needs at least 100,000,000 in money and at least ten opened areas, since the comparison
// with 9 is strict. Missing data counts as not met.
bool MySRPanel::judgeOpened() {
    tarnwick::MData* data = Data();
    return data && data->Money.Value() >= 100000000 && data->AreasOpened.Value() > 9;
}

// The conditions are checked only on opening; closing goes through regardless. A refused opening
// shows the tip and returns before `_shown` and the panel's visibility are touched.
void MySRPanel::OpenOrHideMyPanel(bool show) {
    if (show) {
        if (!judgeOpened()) {
            SetShown(dissatisfiedTips.Get(), true);
            return;
        }
        SetShown(dissatisfiedTips.Get(), false);
    }
    _shown = show;
    tarnwick::ShowPanel(MyPanelCanvas.Get(), show);
    if (show) RefreshDisplay();
}

// Turns the carousel's position into an array index, so position 1 gives AllCharacter[0]. Without
// a carousel the first secretary counts as shown, and a position out of range gives null.
SecretaryCharacter* MySRPanel::Shown() const {
    const int index = MySlide ? MySlide->currentIndex() : 1;
    if (index < 1 || index > SecretaryCount) return nullptr;
    return AllCharacter[index - 1].Get();
}

void MySRPanel::SetMyBtnSelet() {
    const int index = MySlide ? MySlide->currentIndex() : 1;
    for (int i = 0; i < SecretaryCount; ++i)
        if (Avatars[i] && Avatars[i]->selectGo) Avatars[i]->selectGo->SetActive(i == index - 1);
    RefreshDisplay();
}

// Redraws everything that depends on the shown secretary, and also updates NowIsBuy, which
// dialogShow and Update read. It must therefore run after any change of ownership, level or
// carousel position.
void MySRPanel::RefreshDisplay() {
    SecretaryCharacter* secretary = Shown();
    if (!secretary) return;
    NowIsBuy = secretary->IsBuy;
    if (Names_T) Names_T->SetText(secretary->ItemName);
    // Needs NowIsBuy from the line above it, and starts a new idle line on each refresh, so an
    // upgrade also makes the secretary speak.
    dialogShow();
    SetShown(UpgradeBnts, NowIsBuy);
    SetShown(VideoUpgradeBnts, NowIsBuy);
    SetShown(intimateInteractionBtns, NowIsBuy);
    if (BuyInfoBg) BuyInfoBg->SetEnabled(NowIsBuy);
    if (NotBuyInfoBg) NotBuyInfoBg->SetEnabled(!NowIsBuy);
    SetShown(OpenRecruitmentPanelBnts, !NowIsBuy);
    if (NowIsBuy) {
        if (Level_T) Level_T->SetText(std::to_string(secretary->MyItemLevel()));
        if (makeBonus_T)
            makeBonus_T->SetText(MyNumericConversion::ConvertNumberToString(secretary->NextAddMoneyInfo) +
                                 "元/秒");
        if (UpgradeBnts_T)
            UpgradeBnts_T->SetText(MyNumericConversion::ConvertNumberToString(secretary->UpgradeCost) + "元");
        // The upgrade price has no text in the other branch because its button is hidden there.
        if (OfflineGain_T) OfflineGain_T->SetText(Percent(secretary->OfflineGain));
    } else {
        if (Level_T) Level_T->SetText("0");
        if (makeBonus_T) makeBonus_T->SetText("招募后显示");
        if (OfflineGain_T) OfflineGain_T->SetText("招募后显示");
    }
    SetLRbtns();
}

// The carousel does not wrap round for the arrows: the left one disappears at position 1 and the
// right one at the last position.
void MySRPanel::SetLRbtns() {
    const int index = MySlide ? MySlide->currentIndex() : 1;
    SetShown(LeftBnts, index != 1);
    SetShown(RightBnts, index != SecretaryCount);
}

// Replaces whatever the bubble is doing: the running animation is stopped first, since two of them
// would both write its scale. With no lines the bubble is shut and the list's name goes to the
// log; otherwise it grows from scale 0 to 2 in `seconds`.
void MySRPanel::Say(const std::vector<std::string>& lines, const char* listName, float seconds) {
    engine::SceneObject* bubble = dialogBox.Get();
    if (!bubble) return;
    if (_bubble) _bubble->Kill();
    _bubble.reset();
    if (lines.empty()) {
        LogError(std::string("The secretaries' ") + listName + " is empty; the bubble stays closed");
        bubble->GetTransform().SetLocalScale({0, 0, 0});
        return;
    }
    if (dialogBox_text)
        dialogBox_text->SetText(
            lines[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))]);
    bubble->GetTransform().SetLocalScale({0, 0, 0});
    // The animation holds a reference rather than the raw pointer and tests it on each step, so it
    // does not write to a bubble that has gone.
    engine::Ref<engine::SceneObject> target = bubble;
    _bubble = engine::Tweens::Vec3(this, {0, 0, 0}, {2, 2, 2}, seconds, [target](const engine::Vector3& s) {
        if (target) target->GetTransform().SetLocalScale(s);
    });
}

void MySRPanel::dialogShow() {
    engine::SceneObject* bubble = dialogBox.Get();
    if (!bubble) return;
    if (NowIsBuy) {
        Say(SecretaryDialogue, "idle line list", 0.5f);
        return;
    }
    // For a secretary who is not owned the bubble is shut at once, and the previous animation is
    // stopped so that it cannot open it again.
    if (_bubble) _bubble->Kill();
    bubble->GetTransform().SetLocalScale({0, 0, 0});
    engine::Ref<engine::SceneObject> target = bubble;
    _bubble = engine::Tweens::Vec3(this, {0, 0, 0}, {0, 0, 0}, 0.1f, [target](const engine::Vector3& s) {
        if (target) target->GetTransform().SetLocalScale(s);
    });
}

// Counts down to the next idle line while an owned secretary is shown. During an interaction the
// line is skipped but the countdown still restarts, so the next one is a full IdleLineSeconds
// away.
void MySRPanel::Update() {
    if (!NowIsBuy) return;
    intimateInteractionTime -= engine::Time::DeltaTime();
    if (intimateInteractionTime > 0) return;
    if (!intimateInteraction) dialogShow();
    intimateInteractionTime = IdleLineSeconds;
}

void MySRPanel::OpenOrCloseRecruitmentPanel(bool show) {
    SetShown(RecruitmentPanelGo.Get(), show);
}

void MySRPanel::OpenOrCloseShowSpanel(bool show) {
    SetShown(ShowSpanel.Get(), show);
}

// Turns the three selectors, each limited to 0 to 2, into a type name and then into a secretary's
// number; an unknown name falls back to 0. The choice stays in mySecretary, which the money and
// video buttons read later. If it is owned already, the recruitment panel stays open for another
// choice.
void MySRPanel::SureChoseSecretary() {
    auto option = [](const engine::Ref<MySRRecruitment>& selector) {
        return selector ? std::clamp(selector->SelectingNums, 0, 2) : 0;
    };
    const std::string typeName = std::string(StyleTexts[option(MySSR_style)]) + "_" +
                                 ClothingTexts[option(MySSR_clothing)] + "_" +
                                 FigureTexts[option(MySSR_figure)];
    const int value = SecretaryValueOf(typeName).value_or(0);
    mySecretary = static_cast<MySecretary>(value);
    Log("====当前枚举======" + typeName);
    // The prefix is written out here, whereas CompleteRecruitment uses ItemCoding. The two keys
    // agree only while SecretaryCoding_str is "Secretary_", so they must be changed together.
    if (Prefstore::HasKey(std::string(FeatureSaveKeys::MyIsBuySecretary_) + "Secretary_" +
                          std::to_string(value))) {
        engine::Toast::Show("你已经拥有此类型,请更换!", engine::ToastPosition::Top);
        return;
    }
    SecretaryCharacter* secretary = AllCharacter[value].Get();
    if (!secretary) return;
    // Priced before the offer opens, so the button already carries the new amount when it appears.
    SetSecretaryPrice();
    if (ShowSpanel)
        if (auto* offer = ShowSpanel->GetComponent<ShowSPanel>())
            offer->Init(secretary->ItemName, secretary->ItemIcon);
    OpenOrCloseRecruitmentPanel(false);
    OpenOrCloseShowSpanel(true);
}

// Sets a price relative to the player's money at this moment. A draw of 0.2 or more, about four in
// five, puts it above what the player has; the others put it below.
void MySRPanel::SetSecretaryPrice() {
    SecretaryCharacter* secretary = AllCharacter[static_cast<int>(mySecretary)].Get();
    tarnwick::MData* data = Data();
    if (!secretary || !data) return;
    float factor = 0;
    if (Uniform(0, 1) >= 0.2f) {
        factor = Uniform(1.1f, 1.5f);
        Log("随机到买不起了");
    } else {
        factor = Uniform(0.8f, 0.99f);
        Log("随机到买得起了");
    }
    // The factor is cut to a whole percentage so that the rest is exact integer arithmetic. With
    // 1,000,000 in money, 1.25 gives 125 and a price of 1,250,000, while 0.875 gives 87 and
    // 870,000. Multiplying before dividing keeps the precision.
    const int pct = static_cast<int>(factor * 100);
    const mpz_class price = data->Money.Value() * pct / 100;
    secretary->SetItemCost(price);  // kept even when the player declines
    if (CostSecretaryBnts_T)
        CostSecretaryBnts_T->SetText(MyNumericConversion::ConvertNumberToString(price) + "元");
}

// The common end of paid, video and free recruitment; `n` counts from 0. It returns false and
// changes nothing when the secretary is missing or already owned, so a reward arriving twice is
// granted once.
bool MySRPanel::CompleteRecruitment(int n) {
    SecretaryCharacter* secretary = AllCharacter[n].Get();
    if (!secretary) return false;
    const std::string ownedKey = FeatureSaveKeys::MyIsBuySecretary_ + secretary->ItemCoding;
    if (Prefstore::HasKey(ownedKey)) {
        Log("Secretary " + secretary->ItemCoding + " is owned already; it stays as it is");
        return false;
    }
    // The key goes in before the JudgeIsBuy calls: the avatar decides about its mask by looking
    // for exactly this key.
    Prefstore::SetInt(ownedKey, 1);
    Log("====编号=" + std::to_string(n) + "===秘书招募的itemcoding=" + secretary->ItemCoding +
        "===2=" + ownedKey);
    secretary->JudgeIsBuy();
    // The carousel counts from 1, hence n + 1.
    if (MySlide) MySlide->SetMyGos(n + 1, MySlide->currentIndex());
    if (Avatars[n]) Avatars[n]->JudgeIsBuy();
    secretary->BuyIt();
    OpenOrCloseShowSpanel(false);
    RefreshDisplay();
    return true;
}

void MySRPanel::CostMoneyRecruit() {
    // Lives until the method returns, so it spans both the payment and the ownership key.
    Prefstore::Commit commit;
    const int n = static_cast<int>(mySecretary);
    SecretaryCharacter* secretary = AllCharacter[n].Get();
    tarnwick::MData* data = Data();
    if (!secretary || !data) return;
    if (Prefstore::HasKey(FeatureSaveKeys::MyIsBuySecretary_ + secretary->ItemCoding)) {
        OpenOrCloseShowSpanel(false);  // granted meanwhile: nothing more to pay for
        return;
    }
    // The money is read now, but the price dates from when the offer was made. A price that was
    // out of reach can be met after earning more, and having exactly the price is enough.
    if (data->Money.Value() < secretary->ItemCost()) {
        engine::Toast::Show("金钱不足", engine::ToastPosition::Top);
        return;
    }
    data->Money.SetValue(data->Money.Value() - secretary->ItemCost());
    CompleteRecruitment(n);
}

void MySRPanel::VideoRecruit() {
    // The number is copied before the video starts, so the reward goes to the secretary on offer
    // at the tap even if mySecretary changes meanwhile.
    const int n = static_cast<int>(mySecretary);
    tarnwick::ShowRewardedVideo(*this, "RecruitmentSecretary", [this, n] { CompleteRecruitment(n); });
}

// Upgrades the secretary now shown, and only an owned one. The final refresh is what brings the
// new level, bonus and cost onto the labels.
void MySRPanel::OnClickUpgrade() {
    Prefstore::Commit commit;
    SecretaryCharacter* secretary = Shown();
    tarnwick::MData* data = Data();
    if (!secretary || !data || !secretary->IsBuy) return;
    if (data->Money.Value() < secretary->UpgradeCost) {
        engine::Toast::Show("金钱不足", engine::ToastPosition::Top);
        return;
    }
    data->Money.SetValue(data->Money.Value() - secretary->UpgradeCost);
    secretary->OnClickUpgrade();
    RefreshDisplay();
}

void MySRPanel::OnClickVideoUpgrade() {
    // The video stands in for the payment: no money is checked or taken on this path.
    tarnwick::ShowRewardedVideo(*this, "UpgradeSecretary", [this] {
        // The secretary shown when the video ends: the one the player is looking at.
        if (SecretaryCharacter* secretary = Shown()) secretary->OnClickUpgrade();
        RefreshDisplay();
    });
}

// Adds up plain fractions with no upper limit here: owned secretaries at 0.05 and 0.10 give 0.15.
// Those not owned add nothing.
float MySRPanel::OwnedOfflineGain() const {
    float total = 0;
    for (const auto& secretary : AllCharacter)
        if (secretary && secretary->IsBuy) total += secretary->OfflineGain;
    return total;
}

// Publishes the whole sum each time rather than the change, so repeated calls do not add up.
void MySRPanel::PublishOfflineGain() {
    if (_started) PublishSecretaryOfflineBonus(OwnedOfflineGain());
}

// Gives a secretary away without taking money; `caller` only labels the log. An invalid index or
// an owned secretary ends it before any price is set.
void MySRPanel::GrantFree(int n, const char* caller) {
    if (n < 0 || n >= SecretaryCount || !AllCharacter[n]) {
        LogError(std::string(caller) + " names no secretary: " + std::to_string(n));
        return;
    }
    SecretaryCharacter& secretary = *AllCharacter[n];
    if (Prefstore::HasKey(FeatureSaveKeys::MyIsBuySecretary_ + secretary.ItemCoding)) {
        Log(std::string(caller) + ": secretary " + secretary.ItemCoding +
            " is owned already; it stays as it is");
        return;
    }
    tarnwick::MData* data = Data();
    const mpz_class money = data ? data->Money.Value() : mpz_class(0);
    const int pct = static_cast<int>(Uniform(0.8f, 0.99f) * 100);
    // The secretary still gets a cost, set before the recruitment is completed. At 87 percent,
    // money of 150,000 gives the flat 87,000 and money of 1,000,000 gives 435,000. The two
    // formulas meet at 200,000, where both give 87,000; missing data counts as no money.
    const mpz_class price = money < 200000 ? mpz_class(pct * 1000) : mpz_class(money * pct / 100 / 2);
    secretary.SetItemCost(price);
    CompleteRecruitment(n);
}

void MySRPanel::SignGetMS(int n) {
    GrantFree(n, "SignGetMS");
}

void MySRPanel::ShareGetMS(int n) {
    GrantFree(n, "ShareGetMS");
}

void MySRPanel::TurntableGetMS(int n) {
    // An empty slot counts as owned, so it is neither granted directly nor put into the draw.
    auto owned = [this](int i) {
        return !AllCharacter[i] ||
               Prefstore::HasKey(FeatureSaveKeys::MyIsBuySecretary_ + AllCharacter[i]->ItemCoding);
    };
    // A valid secretary who is not yet owned is granted as asked, even outside the turntable's
    // range. Only an invalid or owned one leads to the replacement draw.
    if (n < 0 || n >= SecretaryCount || owned(n)) {
        std::vector<int> free;
        for (int i = kTurntableFirst; i <= kTurntableLast; ++i)
            if (!owned(i)) free.push_back(i);
        if (free.empty()) {
            Log("TurntableGetMS: secretaries 13 to 25 are all owned; nothing is granted");
            return;
        }
        // A uniform pick among the unowned: the draw never lands on one already owned.
        const float at = Uniform(0, static_cast<float>(free.size()));
        // Cutting off the fraction picks the entry: with four free, 2.7 gives entry 2. The limits
        // keep a draw of exactly 4.0 on entry 3, inside the list.
        n = free[std::min(free.size() - 1, static_cast<std::size_t>(std::max(0.0f, at)))];
    }
    GrantFree(n, "TurntableGetMS");
}

// The level is checked before the day, so a secretary below the required level gets the unlock
// message whatever the save holds. The daily limit applies to each secretary separately, because
// the key includes her code.
void MySRPanel::showIntimateInteraction() {
    SecretaryCharacter* secretary = Shown();
    if (!secretary) return;
    if (secretary->MyItemLevel() < InteractionLevel) {
        engine::Toast::Show("等级30解锁互动", engine::ToastPosition::Top);
        return;
    }
    // A DayOfYear function, when set, replaces the device's date. The default of -1 below cannot
    // equal a day from LocalDayOfYear, so a first interaction passes.
    const int today = DayOfYear ? DayOfYear() : LocalDayOfYear();
    if (Prefstore::GetInt(FeatureSaveKeys::MySecretaryQMHD + secretary->ItemCoding, -1) == today) {
        engine::Toast::Show("一天只能互动一次", engine::ToastPosition::Top);
        return;
    }
    StartInteraction(*secretary, today);
}

engine::Routine MySRPanel::ShowMSTips() {
    while (NowIsBuy) {
        co_await engine::Delay(IdleLineSeconds);
        if (!NowIsBuy) co_return;
        dialogShow();
    }
}

// Plays the interaction on timers: the curtain opens for 1.5 seconds, then a line is spoken; at 4
// seconds an idle line starts and the curtain closes for one second. The flag is cleared only when
// it has closed, which keeps Update's idle lines out until then.
void MySRPanel::StartInteraction(SecretaryCharacter& secretary, int today) {
    // The day is saved before anything plays, so an interaction that is cut short still counts as
    // today's.
    Prefstore::SetInt(FeatureSaveKeys::MySecretaryQMHD + secretary.ItemCoding, today);
    if (_bubble) _bubble->Kill();
    _bubble.reset();
    if (dialogBox) dialogBox->GetTransform().SetLocalScale({0, 0, 0});
    intimateInteraction = true;
    engine::Ref<engine::RectTransform> rect = curtain;
    // Changes only the curtain's width and keeps its height. The closed width is applied before
    // the curtain is switched on, so it does not appear at its old size first.
    auto width = [rect](const float& w) {
        if (rect) rect->SetSizeDelta({w, rect->SizeDelta().y});
    };
    width(CurtainClosedWidth);
    if (rect) rect->GetSceneObject().SetActive(true);
    if (_curtain) _curtain->Kill();
    // Another secretary's interaction can start while one is still playing. Without stopping the
    // old timer, it would close the new curtain too early.
    if (_interactionEnd) _interactionEnd->Kill();
    _curtain = engine::Tweens::Float(this, CurtainClosedWidth, CurtainOpenWidth, 1.5f, width);
    _curtain->OnComplete([this] { Say(QMHDSecretaryDialogue, "interaction line list", 0.5f); });
    _interactionEnd = engine::Tweens::DelayedCall(this, 4, [this, width] {
        dialogShow();
        if (_curtain) _curtain->Kill();
        _curtain = engine::Tweens::Float(this, CurtainOpenWidth, CurtainClosedWidth, 1, width);
        _curtain->OnComplete([this] {
            intimateInteraction = false;
            if (curtain) curtain->GetSceneObject().SetActive(false);
        });
    });
}

}  // namespace features
