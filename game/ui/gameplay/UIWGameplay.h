#pragma once
// The game layer's main window: the balance, the cars on the map and the opened areas, and four
// purchases whose prices grow with their counters: a new car, a merge, the next map area and an
// income upgrade. Each button is interactable only while the balance covers its price, and
// every handler checks the price again, so a late or scripted click never drives the balance
// below zero.
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIWindow.h"

namespace tarnwick {

class MConfig;
class MData;
class MWorld;
struct CoreConfig;

class UIWGameplay : public quillon::UIWindow {
public:
    // The money text of an amount, from the money layer (ConnectMoneyText); unset, plain digits.
    std::function<std::string(const mpz_class&)> MoneyText;
    std::string MoneyFace(const mpz_class& amount) const;
    // "$ " and the money text of a price.
    std::string PriceFace(std::int32_t price) const;

    using Price = engine::ReactiveProperty<std::int32_t>;

    // Set in the scene.
    engine::Ref<engine::Label> _moneyLabel, _carsCountLabel, _citiesCountLabel;
    engine::Ref<engine::Button> SpawnButton;
    engine::Ref<engine::Label> _spawnButtonLabel;
    engine::Ref<engine::Image> _spawnButtonImage;
    engine::Ref<engine::Button> MergeButton;
    engine::Ref<engine::Label> _mergeButtonLabel;
    engine::Ref<engine::Image> _mergeButtonImage;
    engine::Ref<engine::Button> UnlockButton;
    engine::Ref<engine::Label> _unlockButtonLabel;
    engine::Ref<engine::Image> _unlockButtonImage;
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::Label> _upgradeButtonLabel;
    engine::Ref<engine::Image> _upgradeButtonImage;
    engine::SpritePtr _buttonEnabledSprite, _buttonDisabledSprite, _buttonMergeSprite;

    // Made anew at every show; null before the first.
    std::shared_ptr<Price> spawnPrice, mergePrice, unlockPrice, upgradePrice;

    void OnClickNewCar();
    void OnClickMerge();
    void UnlockArea();
    void UpgradesBought();
    // Five million for nothing: a developer's shortcut that no button is bound to.
    void OnClickAddCoins();

    // The cars on the map: the enabled car components.
    static int CarCount();

protected:
    engine::Task<void> OnCreation() override;
    void OnShowEnd() override;

private:
    const CoreConfig* Core() const;
    // False (logged) when the balance does not cover the price.
    bool Affords(const std::shared_ptr<Price>& price, const char* what) const;
    void Pay(std::int32_t price);
    void RefreshSpawnButton();
    void RefreshMergeButton(bool mergeInProgress);
    void BindPurchaseButton(engine::Ref<engine::Button> button, engine::Ref<engine::Image> image,
                            engine::Ref<engine::Label> label, std::shared_ptr<Price> price);
    void SetFace(engine::Button* button, engine::Image* image, bool enabled,
                 const engine::SpritePtr& on) const;

    engine::Ref<MWorld> _mWorld;
    engine::Ref<MData> _mData;
    engine::Ref<MConfig> _coreConfig;
};

}  // namespace tarnwick
