/*
 * Shows the balance, counts and prices of the gameplay window and carries out its purchases.
 * OnCreation resolves the managers; OnShowEnd then creates the four prices and subscribes to the
 * player data, so that a purchase counter recomputes its price and a balance notification repaints
 * the buttons. The purchase methods check the balance again, charge it through Pay and raise their
 * counter. They charge before the counter moves, since its subscription overwrites the price.
 */
#include "game/ui/gameplay/UIWGameplay.h"

#include <string>

#include "game/app/configs/CoreConfig.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/ui/gameplay/GameplayPrices.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CCar.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"

namespace tarnwick {

namespace {
// The map areas of the world's continent: the number of areas the player can open.
int MapAreaCount(const MWorld& world) {
    // Without a continent the count is 0, so UnlockArea refuses the purchase even when no area is
    // open yet.
    const CContinent* continent = world.CurrentContinent.Get();
    if (!continent) return 0;
    int total = 0;
    for (const auto& region : continent->ChildRegions)
        if (region) total += static_cast<int>(region->ChildAreas.size());
    return total;
}
}  // namespace

// MoneyText is an optional formatter; without it the plain decimal digits are shown, so a price of
// 1500 reads "$ 1500".
std::string UIWGameplay::MoneyFace(const mpz_class& amount) const {
    return MoneyText ? MoneyText(amount) : amount.get_str();
}

std::string UIWGameplay::PriceFace(std::int32_t price) const {
    return "$ " + MoneyFace(mpz_class(static_cast<long>(price)));
}

// Counts the car components that exist at this moment, so the cap depends on the cars present and
// not on the CarsBought counter.
int UIWGameplay::CarCount() {
    return static_cast<int>(CCar::GetAllComponents().Count());
}

engine::Task<void> UIWGameplay::OnCreation() {
    engine::Ref<MWorld> world = co_await MWorld::ResolveAsync();
    _mWorld = world;
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    _mData = data;
    engine::Ref<MConfig> config = co_await MConfig::ResolveAsync();
    _coreConfig = config;
}

// _coreConfig refers to the MConfig manager; the CoreConfig is fetched from it at each use, so
// callers must expect null while the manager is absent.
const CoreConfig* UIWGameplay::Core() const {
    const MConfig* config = _coreConfig.Get();
    return config ? config->Core() : nullptr;
}

void UIWGameplay::OnShowEnd() {
    MData* data = _mData.Get();
    const CoreConfig* core = Core();
    if (!data || !core || !_mWorld) {
        LogError("MWorld, MData or CoreConfig is missing; the gameplay window shows nothing");
        return;
    }
    // New price objects for this show. The counter subscriptions write into them, and
    // BindPurchaseButton keeps a shared pointer to the same object, so a price must be changed in
    // place: a replaced object would leave the bound button reading the old one.
    spawnPrice = std::make_shared<Price>(0);
    mergePrice = std::make_shared<Price>(0);
    unlockPrice = std::make_shared<Price>(0);
    upgradePrice = std::make_shared<Price>(0);
    engine::CompositeDisposable& show = ShowtimeDisposables();
    engine::Ref<UIWGameplay> self = this;
    // Wraps a step so that the callback holds a Ref to the window instead of a bare this, and does
    // nothing once the window is gone. The generic parameter lets one wrapper serve balances,
    // counters and flags.
    auto with = [self](auto step) {
        return [self, step](const auto& value) {
            if (UIWGameplay* w = self.Get()) step(*w, value);
        };
    };

    show.Add(data->Money.Subscribe(with([](UIWGameplay& w, const mpz_class& money) {
        if (engine::Label* l = w._moneyLabel.Get()) l->SetText(w.MoneyFace(money));
    })));
    show.Add(data->AreasOpened.Subscribe(with([](UIWGameplay& w, std::int32_t areas) {
        if (engine::Label* l = w._citiesCountLabel.Get()) l->SetText(std::to_string(areas));
    })));
    show.Add(data->CarsBought.Subscribe(with([](UIWGameplay& w, std::int32_t bought) {
        // The price is written first because RefreshSpawnButton reads it.
        if (const CoreConfig* c = w.Core()) *w.spawnPrice = GameplayPrices::Spawn(*c, bought);
        w.RefreshSpawnButton();
        if (engine::Label* l = w._carsCountLabel.Get()) l->SetText(std::to_string(CarCount()));
    })));
    show.Add(data->Money.Subscribe(with([](UIWGameplay& w, const mpz_class&) { w.RefreshSpawnButton(); })));
    // Subscribed before the button is bound, so a balance passed on at binding can already meet a
    // computed price instead of the initial 0.
    show.Add(data->UnlocksBought.Subscribe(with([](UIWGameplay& w, std::int32_t bought) {
        if (const CoreConfig* c = w.Core()) *w.unlockPrice = GameplayPrices::Unlock(*c, bought);
    })));
    BindPurchaseButton(UnlockButton, _unlockButtonImage, _unlockButtonLabel, unlockPrice);
    show.Add(data->UpgradesBought.Subscribe(with([](UIWGameplay& w, std::int32_t bought) {
        if (const CoreConfig* c = w.Core()) *w.upgradePrice = GameplayPrices::Upgrade(*c, bought);
    })));
    BindPurchaseButton(UpgradeButton, _upgradeButtonImage, _upgradeButtonLabel, upgradePrice);
    show.Add(data->MergesBought.Subscribe(with([](UIWGameplay& w, std::int32_t bought) {
        if (const CoreConfig* c = w.Core()) *w.mergePrice = GameplayPrices::Merge(*c, bought);
    })));
    // Balance and level changes do not carry the merge state, so this callback reads it from the
    // world; the MergeInProgress subscription passes on its own value.
    auto refreshMerge = with([](UIWGameplay& w, const auto&) {
        if (MWorld* world = w._mWorld.Get()) w.RefreshMergeButton(world->MergeInProgress.Value());
    });
    for (const auto& slot : data->CarLevels)
        if (slot) show.Add(slot->Subscribe(refreshMerge));
    show.Add(data->Money.Subscribe(refreshMerge));
    show.Add(_mWorld->MergeInProgress.Subscribe(
        with([](UIWGameplay& w, bool inProgress) { w.RefreshMergeButton(inProgress); })));
}

// Button and image are separate references and either may be null. The disabled sprite is shared,
// while the enabled one is a parameter because the merge button has its own.
void UIWGameplay::SetFace(engine::Button* button, engine::Image* image, bool enabled,
                          const engine::SpritePtr& on) const {
    if (button) button->SetInteractable(enabled);
    if (image) image->SetSprite(enabled ? on : _buttonDisabledSprite);
}

void UIWGameplay::RefreshSpawnButton() {
    const MData* data = _mData.Get();
    const CoreConfig* core = Core();
    if (!data || !core || !spawnPrice) return;
    const int cars = CarCount();
    // The cap and the balance are kept apart because they look different: 65 cars on the map show
    // MAX whatever the balance, while a price of 100 against a balance of 99 disables the button
    // but still shows the price.
    const bool allowed =
        GameplayPrices::CapAllowsCar(cars, GameplayPrices::MaxCars(*core, data->AreasOpened.Value()));
    // The comparison is made in mpz_class because the balance may lie beyond the range of a
    // built-in integer.
    const bool enabled = allowed && mpz_class(static_cast<long>(spawnPrice->Value())) <= data->Money.Value();
    SetFace(SpawnButton.Get(), _spawnButtonImage.Get(), enabled, _buttonEnabledSprite);
    if (engine::Label* l = _spawnButtonLabel.Get())
        l->SetText(allowed ? PriceFace(spawnPrice->Value()) : "MAX");
}

void UIWGameplay::RefreshMergeButton(bool mergeInProgress) {
    const MData* data = _mData.Get();
    const MWorld* world = _mWorld.Get();
    engine::Button* button = MergeButton.Get();
    if (!data || !world || !mergePrice || !button) return;
    // A negative level means that nothing can be merged. Then, and while a merge runs, the button
    // is hidden altogether; a price above the balance only disables it.
    const bool possible = world->GetLevelAvailableForMerge() >= 0;
    if (!possible || mergeInProgress) {
        button->GetSceneObject().SetActive(false);
        return;
    }
    button->GetSceneObject().SetActive(true);
    const bool affordable = mpz_class(static_cast<long>(mergePrice->Value())) <= data->Money.Value();
    SetFace(button, _mergeButtonImage.Get(), affordable, _buttonMergeSprite);
    if (engine::Label* l = _mergeButtonLabel.Get()) l->SetText(PriceFace(mergePrice->Value()));
}

// The references and the shared price are captured by value, so they outlast this call. The
// callback runs on Money notifications and reads the price as it stands then, not as it stood at
// binding.
void UIWGameplay::BindPurchaseButton(engine::Ref<engine::Button> button, engine::Ref<engine::Image> image,
                                     engine::Ref<engine::Label> label, std::shared_ptr<Price> price) {
    MData* data = _mData.Get();
    if (!data || !price) return;
    engine::Ref<UIWGameplay> self = this;
    ShowtimeDisposables().Add(
        data->Money.Subscribe([self, button, image, label, price](const mpz_class& money) {
            UIWGameplay* w = self.Get();
            if (!w) return;
            const bool affordable = mpz_class(static_cast<long>(price->Value())) <= money;
            w->SetFace(button.Get(), image.Get(), affordable, w->_buttonEnabledSprite);
            if (engine::Label* l = label.Get()) l->SetText(w->PriceFace(price->Value()));
        }));
}

// A price equal to the balance is covered: 100 out of 100 leaves 0. Missing data or a price not
// yet created, as before the first complete OnShowEnd, gives false without a warning.
bool UIWGameplay::Affords(const std::shared_ptr<Price>& price, const char* what) const {
    const MData* data = _mData.Get();
    if (!data || !price) return false;
    if (mpz_class(static_cast<long>(price->Value())) <= data->Money.Value()) return true;
    LogWarning(std::string("The balance does not cover ") + what + "; nothing is bought");
    return false;
}

// Expects the caller to have found the data and passed Affords; neither is tested here.
void UIWGameplay::Pay(std::int32_t price) {
    MData* data = _mData.Get();
    // Arithmetic on mpz_class gives an unevaluated expression, so the result is made into a number
    // before it is assigned.
    data->Money = mpz_class(data->Money.Value() - static_cast<long>(price));
}

void UIWGameplay::OnClickNewCar() {
    Log("====TEST点击了生成车辆按钮1");
    MData* data = _mData.Get();
    MWorld* world = _mWorld.Get();
    const CoreConfig* core = Core();
    if (!data || !world || !core || !Affords(spawnPrice, "the new car")) return;
    if (!GameplayPrices::CapAllowsCar(CarCount(),
                                      GameplayPrices::MaxCars(*core, data->AreasOpened.Value()))) {
        LogWarning("The map holds no more cars; nothing is bought");
        return;
    }
    Pay(spawnPrice->Value());
    // Spawned before the counter moves, because the counter's subscription counts the cars for the
    // label and for the cap.
    world->SpawnCar();
    data->CarsBought = data->CarsBought.Value() + 1;
    // Pay assigned the balance while the old price still stood. This notification comes after the
    // counter has updated the price, so the money callbacks run again with the new one.
    data->Money.SetValueAndForceNotify(data->Money.Value());
    Log("====TEST点击了生成车辆按钮2");
}

void UIWGameplay::OnClickMerge() {
    Log("====点击了合成车辆按钮1");
    MData* data = _mData.Get();
    MWorld* world = _mWorld.Get();
    if (!data || !world || !Affords(mergePrice, "the merge")) return;
    // A merge that cannot start costs nothing and is not counted.
    if (!world->MergeCars(world->GetLevelAvailableForMerge())) return;
    Pay(mergePrice->Value());
    data->MergesBought = data->MergesBought.Value() + 1;
    // A merge leaves CarsBought alone, and that counter's subscription is what otherwise sets this
    // label, so the label is written here.
    if (engine::Label* l = _carsCountLabel.Get()) l->SetText(std::to_string(CarCount()));
    Log("====点击了合成车辆按钮2");
}

void UIWGameplay::UnlockArea() {
    Log("解锁地图了");
    MData* data = _mData.Get();
    MWorld* world = _mWorld.Get();
    if (!data || !world || !Affords(unlockPrice, "the next area")) return;
    // With 15 areas on the map, the purchase goes on at 14 opened and stops at 15, before anything
    // is charged.
    if (data->AreasOpened.Value() >= MapAreaCount(*world)) {
        LogWarning("Every area of the map is open; nothing is bought");
        return;
    }
    // The balance is written before the unlock flushes the opened areas, so one flush holds both.
    Pay(unlockPrice->Value());
    data->Money.SetValueAndForceNotify(data->Money.Value());
    world->UnlockArea();
    // Raised last, once the unlock has been paid for and carried out; its subscription then
    // computes the price of the following area.
    data->UnlocksBought = data->UnlocksBought.Value() + 1;
}

void UIWGameplay::UpgradesBought() {
    Log("升级了");
    MData* data = _mData.Get();
    if (!data || !upgradePrice) return;
    Log("扣除" + std::to_string(upgradePrice->Value()) + "钱");
    if (!Affords(upgradePrice, "the upgrade")) return;
    // Charges the very price that Affords has just checked; raising the counter first would charge
    // the next one.
    Pay(upgradePrice->Value());
    data->Money.SetValueAndForceNotify(data->Money.Value());
    data->UpgradesBought = data->UpgradesBought.Value() + 1;
}

void UIWGameplay::OnClickAddCoins() {
    MData* data = _mData.Get();
    if (!data) return;
    // The sum is made in mpz_class, which grows as needed, so repeated additions do not overflow
    // the balance.
    data->Money = mpz_class(data->Money.Value() + 5000000);
    data->Money.SetValueAndForceNotify(data->Money.Value());
    Log("加钱");
}

}  // namespace tarnwick
