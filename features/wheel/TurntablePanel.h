#pragma once
// The wheel of fortune: two free spins per local calendar day and series of five spins for a
// rewarded video. A spin turns the wheel for 2.5 s (or until skipped), draws one of twelve slots
// with fixed odds, grants the slot's reward and raises the day's lucky meter, whose counts 3, 8,
// 15 and 20 pay extra. Days come from the server clock in the device's zone, both handed in.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <gmpxx.h>

#include "engine/async/Task.h"
#include "engine/async/TaskLife.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/calendar/LocalCalendar.h"
#include "features/calendar/ServerTime.h"
#include "features/common/FeatureLinks.h"
#include "features/wheel/TurntableConfig.h"

namespace tarnwick {
class MData;
class ClickAddMoneyController;
class CoinEffect;
class SoundManager;
}  // namespace tarnwick

namespace features {

class TurntablePanel : public engine::Behaviour {
public:
    static constexpr int FreeSpinsPerDay = 2;
    // A stored lucky count above this is damage: a day of spins never comes near it.
    static constexpr int LuckyCountCeiling = 1'000'000'000;
    static constexpr float SpinSeconds = 2.5f;
    static constexpr float SeriesPauseSeconds = 3;
    static constexpr int SeriesSpins = 5;
    static constexpr float DegreesPerSlot = 30;

    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    engine::Ref<tarnwick::MData> M_Data;
    // The ad gift it pays from and the secretaries it grants through.
    std::shared_ptr<FeatureLinks> links = std::make_shared<FeatureLinks>();
    engine::Ref<tarnwick::ClickAddMoneyController> clickAddMoneyController;
    engine::Ref<tarnwick::CoinEffect> coinEffect;
    engine::Ref<tarnwick::SoundManager> soundManager;
    std::shared_ptr<const TurntableConfig> turntableConfig;
    std::filesystem::path assetDir;                // the icons' paths are relative to it
    engine::Ref<engine::SceneObject> TurntableGo;  // child i carries slot i's TurntableRewards
    engine::Ref<engine::Button> rotateBtn, fiveRotateBtn, SkipBtn;
    bool startRotation = false;
    float nums = 800;
    int RewardNums = 0;
    bool fiveRotate = false;
    bool fiveRotateAndSkip = false;
    int fiveCount = 0;
    int day = 0;
    engine::Ref<engine::Label> ShowFreeCount;
    engine::Ref<engine::Image> showLuckyPg;
    engine::Ref<engine::Label> ShowluckyCount;
    std::array<engine::Ref<engine::SceneObject>, 4> ShowGets;
    mpz_class MyRewards;
    TimeSource serverTime = ServerNow;
    LocalZone zone = LocalZone::Device();
    // The draw's two uniform values; tests fix them.
    std::function<int()> drawR;
    std::function<float()> drawU;

    int TurntableCount() const { return turntableCount; }
    // With `store` false the count is shown but not yet written (a spin taken and still turning).
    void SetTurntableCount(int value, bool store = true);
    int LuckyCount() const { return luckyCount; }
    void SetLuckyCount(int value);

    void OpenOrHideMyPanel(bool Show);
    void InitTurnble();
    void InitForm();
    int TimeStampToDayOfYear(std::int64_t timeStamp) const;
    void OnclikRotateTurntable();
    void FiverotateTurntable();
    void rotateTurntable();
    void skipTurntable();
    int ProbabilityControl();
    void ShowRewards();
    void LuckyCountShow(int Value);

    // The wheel's angle about its face, in degrees.
    float WheelAngle() const { return _angle; }
    // The caption slot i shows (also the text of its toast).
    std::string SlotText(int slot) const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine startRotate(int spin);
    engine::Routine EndTurntable();
    engine::Routine ShowLuckyReward(int reachedCount);
    // Pays the reward of a lucky count (money and a secretary are noted as owed until paid).
    void GiveLuckyReward(int reachedCount);
    // At start: pays a reward a kill took away between its spin and its payment.
    engine::Routine PayOwedLuckyReward();
    // Writes the count of up to `spins` free spins taken but not yet stored.
    void StoreSpentSpins(int spins);
    void SetWheelAngle(float degrees);
    void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    void PayMoney(const mpz_class& amount);
    void Play(int clip);
    void StoredOrFreshDay();
    void ShowIdleButtons();
    void StopTurningSpins();
    // The stored count of `key`, kept to 0..most with one log line when it is outside.
    static int StoredCountInRange(const char* key, int most);

    int turntableCount = 0;
    int _spinsUnstored = 0;  // free spins taken whose end has not come
    int luckyCount = 0;
    float _angle = 0;
    // One timer per spin still turning, oldest first: a spin once started is always evaluated,
    // even when another starts before it ends (a free spin during a series' pause).
    struct TurningSpin {
        int id;
        engine::TaskLifePtr timer;
    };
    std::vector<TurningSpin> _turning;
    int _lastSpinId = 0;
};

}  // namespace features
