#pragma once
// The bottom bar: the four purchases of the core loop (a new car, a merge of three cars, an
// income upgrade, the next map area), each a button with its price face. A button is enabled
// only while the balance covers its price, and every press checks the price and the room again
// before it takes anything, so the balance never goes below zero. After a purchase the counter
// rises first and the balance is announced again, so every price face and button shows the new
// state in the same frame. What a purchase takes and what it gives reach the disk in one commit
// at its end (a merge's slots included, though its flight shows them a second later), so a kill
// keeps it whole or not at all.
#include <gmpxx.h>

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/economy/bars/PriceCurve.h"

namespace tarnwick {

class CArea;
class CContinent;
struct CoreConfig;
class MCamera;
class MConfig;
class MData;
class MWorld;
class ShowTips;
class UI_TopShow;

class UI_DowShow : public quillon::MBWithLog {
public:
    static constexpr float SetUpDelaySeconds = 0.5f;
    static constexpr int MaxCarCount = 512;
    static constexpr int CarRoomCeiling = 3000;
    static constexpr float GlideZoom = 5;
    static constexpr float GlideSeconds = 0.6f;
    static constexpr int UnlockSound = 3;

    // The camera's glide to a newly opened area: target, zoom, duration, clamp, on arrival.
    using CameraGlide = std::function<void(engine::Vector3, float, float, bool, std::function<void()>)>;

    // Set in the scene (the managers are resolved when left empty).
    engine::Ref<ShowTips> showTips;
    engine::Ref<engine::SceneObject> NotPosTips;
    engine::Ref<UI_TopShow> topShow;
    engine::Ref<MData> m_Data;
    engine::Ref<MWorld> m_World;
    engine::Ref<MCamera> m_MCamera;  // resolved when left empty; none: the new area shows at once
    CameraGlide glideCamera;         // stands in for the camera's glide when set
    engine::Ref<engine::Button> m_AddCarBtn, m_AddAreaBtn, m_AddIncomeBtn, m_MergeBtn;
    engine::Ref<engine::Label> AddCarCost_Text, AddAreaCost_Text, InfoAddIncomeCost_Text, CarTips_Text,
        MergeCost_Text;
    engine::Ref<engine::ParticleSystem> YHparticleSystem;

    const mpz_class& AllBuyCarCost() const { return allBuyCarCost; }
    // Stores the value under "AllBuyCarCost".
    void SetAllBuyCarCost(mpz_class value);

    const engine::ReactiveProperty<mpz_class>& SpawnPrice() const { return spawnPrice; }
    const engine::ReactiveProperty<mpz_class>& MergePrice() const { return mergePrice; }
    const engine::ReactiveProperty<mpz_class>& UpgradePrice() const { return upgradePrice; }
    const engine::ReactiveProperty<mpz_class>& UnlockPrice() const { return unlockPrice; }
    bool AllUnlocked() const { return allUnlock; }
    bool SetUp() const { return _setUp; }

    // The most cars the buy button allows with `areasOpened` areas open.
    static int MaxCars(const CoreConfig& core, int areasOpened);
    // The number of areas the map can open: every area of every region.
    static int AreaCount(const CContinent& continent);
    // The area that opening number `areasOpened` revealed, or null when the map has no such area.
    static CArea* OpenedArea(const CContinent& continent, int areasOpened, int regionsOpened);
    // Six hexadecimal digits, red, green, blue; alpha 1.
    static engine::Color HexToColor(const char* hex);

    void OnClickAddCar();
    void OnClickMerge();
    void OnClickUpgrade();
    void OnClickUnlock();

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    engine::Routine SetUpLater();
    void Subscribe();
    // The stored car count the room check reads is taken from the filled slots when an old or
    // damaged save disagrees with them.
    void MatchCarCount();
    void UpdateSpawnButton(const mpz_class& curMoney, int currentCars, int maxCars);
    void UpdateMergeButton(const mpz_class& cost, const mpz_class& curMoney, bool canMerge,
                           bool mergeInProgress);
    void RefreshSpawnButton();
    void RefreshMergeButton();
    void RefreshPriceButton(engine::Button* button, engine::Label* label, const mpz_class& price);
    void OnUpgradesBought(std::int32_t v);
    void OnAreasOpened(std::int32_t v);
    // Takes `price` from the balance when it covers it; false (logged) when it does not.
    bool Pay(const mpz_class& price, const char* what);
    // The purchase's end: every view follows the new balance and prices; the store reaches disk.
    void Announce();
    // One line per purchase, written once the purchase is on disk.
    void LogPurchase(const char* what, const mpz_class& price) const;
    void After(float seconds, std::function<void()> action);
    void ShowOpenedArea();

    mpz_class allBuyCarCost;
    bool allUnlock = false;
    bool _setUp = false;
    engine::ReactiveProperty<mpz_class> spawnPrice, unlockPrice, upgradePrice, mergePrice;
    std::optional<PriceCurve> _spawnCurve, _unlockCurve, _upgradeCurve, _mergeCurve;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    const CoreConfig* Core() const;
    engine::Ref<MConfig> _mConfig;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace tarnwick
