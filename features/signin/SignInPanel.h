#pragma once
// The seven-day sign-in: one claim per local calendar day (a missed day keeps the count), taken
// plainly or doubled by a rewarded video; the panel opens by itself a second after start when
// a claim is due and the first-run guides are done. Days come from the server clock in the
// device's zone; both are handed in so tests choose them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <gmpxx.h>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "features/calendar/LocalCalendar.h"
#include "features/calendar/ServerTime.h"
#include "features/common/FeatureLinks.h"
#include "features/signin/OneDayItems.h"
#include "features/signin/SignInConfig.h"

namespace tarnwick {
class MData;
class ClickAddMoneyController;
class ShowTips;
class SoundManager;
}  // namespace tarnwick

namespace features {

class SignInPanel : public engine::Behaviour {
public:
    static constexpr int Days = 7;
    static constexpr std::int64_t SameWeekdayAgainSeconds = 172801;

    engine::Ref<tarnwick::MData> M_Data;
    // The secretaries, the corporate assets and the ad gift it grants through.
    std::shared_ptr<FeatureLinks> links = std::make_shared<FeatureLinks>();
    engine::Ref<tarnwick::ClickAddMoneyController> clickAddMoneyController;
    engine::Ref<tarnwick::ShowTips> showTips;
    engine::Ref<tarnwick::SoundManager> soundManager;
    std::shared_ptr<const SignInConfig> mySignInConfig;
    std::filesystem::path assetDir;  // the icons' paths are relative to it
    std::vector<engine::Ref<OneDayItems>> MyOneDayItems;
    bool TodayRevive = false;
    engine::Ref<engine::SceneObject> ShowClickThis;
    std::array<engine::Ref<engine::SceneObject>, 3> ShowBnts;  // claim group, claimed today, all claimed
    int Today = 0;
    engine::Ref<engine::Button> GetRewardBtns, DoubleGetRewardBtns, CloseTaskPanel;
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    TimeSource serverTime = ServerNow;
    LocalZone zone = LocalZone::Device();

    int Check_ins() const { return check_ins; }
    void SetCheck_ins(int value);

    void OpenOrHideMyPanel(bool Show);
    void JudgeTodayRevive();
    void InitData();
    void SetMyState();
    void SetTTips();
    void GetReward();
    void DoubleGetReward();
    void OnClickGetRerward();
    void OnClickDoubleGetRerward();
    // Toggles the game's time scale between 0 and 1 and logs the clocks; a developer's aid.
    void Test();

    int TodayWeekday() const;
    std::int64_t LastClaimTime() const;

protected:
    void Start() override;

private:
    engine::Routine ShowMyPanel();
    void PayMoney(const mpz_class& amount);
    void FinishClaim();
    void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);

    int check_ins = 0;
};

}  // namespace features
