/*
 * Runs the purchases behind the bottom bar's buttons and keeps prices and button states in step
 * with the save data. Start loads the stored spending total and launches SetUpLater, which waits
 * for the managers, builds the price curves, subscribes and only then sets _setUp, without which
 * Pay refuses. The purchase counters drive the prices through the curves, and the Money
 * subscription redraws the buttons from those prices. A click handler therefore copies its price,
 * takes the money, raises its counter and ends with Announce, which sends the balance through that
 * subscription once more.
 */
#include "game/economy/bars/UI_DowShow.h"

#include <string>
#include <utility>

#include "engine/async/Awaiters.h"
#include "engine/ui/Toast.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/configs/CoreConfig.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/bars/UI_TopShow.h"
#include "game/economy/common/Common.h"
#include "game/economy/firstrun/GameInitController.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/income/MyCarController.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/sound/SoundManager.h"
#include "game/world/camera/MCamera.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {
constexpr const char* PriceColour = "37200F";
constexpr const char* MaxColour = "FF2400";

std::string PriceFace(const mpz_class& price) {
    return MyNumericConversion::ConvertNumberToString(price) + "元";
}

// Without a controller the count is 0, so the bar treats the map as empty of cars.
int AllCarNums() {
    const MyCarController* cars = MyCarController::Instance();
    return cars ? cars->AllCarNums() : 0;
}
}  // namespace

// Each channel is two hex digits divided by 255: "37200F" gives 55, 32 and 15, or about 0.216,
// 0.125 and 0.059. A channel the text is too short for becomes 0, but std::stoi throws when a pair
// does not start with a hex digit, so pass only well-formed constants.
engine::Color UI_DowShow::HexToColor(const char* hex) {
    const std::string text(hex);
    auto channel = [&](std::size_t at) {
        return text.size() >= at + 2 ? static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f
                                     : 0.0f;
    };
    return engine::Color(channel(0), channel(2), channel(4), 1);
}

// With MinCars 10, MaxCarsPerCity 5 and 3 open areas this gives 10 + 15 - 1 = 24. Callers test
// count < 24, so the 24th car can still be bought and a 25th cannot.
int UI_DowShow::MaxCars(const CoreConfig& core, int areasOpened) {
    return core.MinCars + areasOpened * core.MaxCarsPerCity - 1;
}

int UI_DowShow::AreaCount(const CContinent& continent) {
    int count = 0;
    for (const auto& region : continent.ChildRegions)
        if (const CRegion* r = region.Get()) count += static_cast<int>(r->ChildAreas.size());
    return count;
}

// Turns the running total of opened areas into a position inside the newest region by subtracting
// the areas of the regions before it. With regions of 3 and 4 areas, 5 areas opened and 2 regions
// opened, before is 3 and index is 5 - 1 - 3 = 1, the second area of the second region. Counts
// that disagree with the map give null, never an out-of-range access.
CArea* UI_DowShow::OpenedArea(const CContinent& continent, int areasOpened, int regionsOpened) {
    if (regionsOpened < 1 || regionsOpened > static_cast<int>(continent.ChildRegions.size())) return nullptr;
    int before = 0;
    for (int k = 0; k + 1 < regionsOpened; ++k)
        if (const CRegion* r = continent.ChildRegions[static_cast<std::size_t>(k)].Get())
            before += static_cast<int>(r->ChildAreas.size());
    const CRegion* region = continent.ChildRegions[static_cast<std::size_t>(regionsOpened - 1)].Get();
    const int index = areasOpened - 1 - before;
    if (!region || index < 0 || index >= static_cast<int>(region->ChildAreas.size())) return nullptr;
    return region->ChildAreas[static_cast<std::size_t>(index)].Get();
}

const CoreConfig* UI_DowShow::Core() const {
    const MConfig* config = _mConfig.Get();
    return config ? config->Core() : nullptr;
}

// Member and store change together, so this is the way to alter the total; writing the member
// alone would leave the old value in the store.
void UI_DowShow::SetAllBuyCarCost(mpz_class value) {
    allBuyCarCost = std::move(value);
    orvik::Prefstore::SetString(SaveKeys::AllBuyCarCost, quillon::ToDecimalString(allBuyCarCost));
}

void UI_DowShow::Start() {
    canvasGroup = GetSceneObject().GetComponent<engine::CanvasGroup>();
    const std::string stored = orvik::Prefstore::GetString(SaveKeys::AllBuyCarCost, "0");
    mpz_class cost;
    // Text that does not parse and negative numbers are both replaced by 0. The log quotes at most
    // 40 characters, as a damaged entry could be very long.
    if (!quillon::TryParseBigInteger(stored, cost) || cost < 0) {
        LogError(std::string("存档\"") + SaveKeys::AllBuyCarCost + "\"不是0或以上的整数: \"" +
                 stored.substr(0, 40) + "\"，使用0");
        cost = 0;
    }
    // Goes through the setter so that a rejected entry is also overwritten in the store and is not
    // reported again at the next start.
    SetAllBuyCarCost(std::move(cost));
    StartRoutine(SetUpLater());
}

// The order matters: managers, car count, curves, subscriptions, _setUp, and last the bar's alpha.
// If a manager or the config is missing the routine ends early, so no click listener is ever added
// and _setUp stays false.
engine::Routine UI_DowShow::SetUpLater() {
    if (!m_Data) m_Data = co_await MData::ResolveAsync();
    if (!m_World) m_World = co_await MWorld::ResolveAsync();
    _mConfig = co_await MConfig::ResolveAsync();
    const CoreConfig* core = Core();
    if (!m_Data || !m_World || !core) {
        LogError("底部栏缺少MData、MWorld或CoreConfig，按钮不可用");
        co_return;
    }
    {
        // The re-announcement writes the count up and back down; a kill between its two flushes
        // must not keep an area nobody bought.
        orvik::Prefstore::Commit commit;
        m_World->UpDateArea();
    }
    co_await engine::Delay(SetUpDelaySeconds);
    // Runs before Subscribe because the spawn button's room check reads this count.
    MatchCarCount();
    // The subscription handlers dereference these optionals without a test, so all four must hold
    // a curve before Subscribe is called.
    _spawnCurve = PriceCurve::Compound(core->SpawnCost, 1050, 1000);
    _mergeCurve = PriceCurve::Compound(core->MergeCost, 11, 10);
    _upgradeCurve = PriceCurve::Compound(core->UpgradeCost, 105, 100);
    _unlockCurve = PriceCurve::Power(core->UnlockCost, 4);
    Subscribe();
    _setUp = true;
    if (MyCarController* cars = MyCarController::Instance()) cars->UpdateMyCar();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
}

// A slot counts as filled when its level is 0 or more: levels 0, 2 and -1 make two cars. The slots
// win over the stored number, which would otherwise make the room check refuse or allow the wrong
// purchases.
void UI_DowShow::MatchCarCount() {
    MyCarController* cars = MyCarController::Instance();
    const MData* data = m_Data.Get();
    if (!cars || !data) return;
    int filled = 0;
    for (const auto& slot : data->CarLevels) filled += slot && slot->Value() >= 0 ? 1 : 0;
    if (cars->AllCarNums() == filled) return;
    LogWarning("存档的汽车数量" + std::to_string(cars->AllCarNums()) + "与车位上的" + std::to_string(filled) +
               "辆车不符，按车位计");
    cars->SetAllCarNums(filled);
}

// Handlers hold a Ref and test it on each call instead of using a bare this. The price handlers
// are registered ahead of the Money handler, which reads the prices they set; moving Money up
// would let it draw faces from prices not yet computed.
void UI_DowShow::Subscribe() {
    MData* data = m_Data.Get();
    MWorld* world = m_World.Get();
    engine::Ref<UI_DowShow> self = this;
    auto add = [this](engine::DisposablePtr d) { _subscriptions.Add(std::move(d)); };

    add(data->AreasOpened.Subscribe([self](std::int32_t v) {
        if (UI_DowShow* bar = self.Get()) bar->OnAreasOpened(v);
    }));
    add(data->CarsBought.Subscribe([self](std::int32_t v) {
        if (UI_DowShow* bar = self.Get()) bar->spawnPrice = bar->_spawnCurve->At(v);
    }));
    add(data->UnlocksBought.Subscribe([self](std::int32_t v) {
        if (UI_DowShow* bar = self.Get()) bar->unlockPrice = bar->_unlockCurve->At(v);
        Common::OnUnlockMap(v + 2);
    }));
    add(data->UpgradesBought.Subscribe([self](std::int32_t v) {
        if (UI_DowShow* bar = self.Get()) bar->OnUpgradesBought(v);
    }));
    add(data->MergesBought.Subscribe([self](std::int32_t v) {
        if (UI_DowShow* bar = self.Get()) bar->mergePrice = bar->_mergeCurve->At(v);
    }));
    // Every view of the balance re-reads the prices: the counters above run first.
    add(data->Money.Subscribe([self](const mpz_class&) {
        UI_DowShow* bar = self.Get();
        if (!bar) return;
        bar->RefreshSpawnButton();
        // Once everything is unlocked this button is left alone, or the next change of the balance
        // would enable it again and replace its closing text with a price.
        if (!bar->allUnlock)
            bar->RefreshPriceButton(bar->m_AddAreaBtn.Get(), bar->AddAreaCost_Text.Get(),
                                    bar->unlockPrice.Value());
        bar->RefreshPriceButton(bar->m_AddIncomeBtn.Get(), bar->InfoAddIncomeCost_Text.Get(),
                                bar->upgradePrice.Value());
        bar->RefreshMergeButton();
    }));
    // Skip(1) drops the first value from each slot, so only later changes of a slot reach the
    // merge button. A null slot is passed over.
    for (const auto& slot : data->CarLevels)
        if (slot)
            add(slot->AsObservable().Skip(1).Subscribe([self](std::int32_t) {
                if (UI_DowShow* bar = self.Get()) bar->RefreshMergeButton();
            }));
    add(world->MergeInProgress.Subscribe([self](bool) {
        if (UI_DowShow* bar = self.Get()) bar->RefreshMergeButton();
    }));

    if (engine::Button* b = m_AddCarBtn.Get())
        b->OnClick().AddListener(
            [self] {
                if (UI_DowShow* bar = self.Get()) bar->OnClickAddCar();
            },
            this);
    if (engine::Button* b = m_MergeBtn.Get())
        b->OnClick().AddListener(
            [self] {
                if (UI_DowShow* bar = self.Get()) bar->OnClickMerge();
            },
            this);
    if (engine::Button* b = m_AddIncomeBtn.Get())
        b->OnClick().AddListener(
            [self] {
                if (UI_DowShow* bar = self.Get()) bar->OnClickUpgrade();
            },
            this);
    if (engine::Button* b = m_AddAreaBtn.Get())
        b->OnClick().AddListener(
            [self] {
                if (UI_DowShow* bar = self.Get()) bar->OnClickUnlock();
            },
            this);
}

// allUnlock is a latch: this sets it once and nothing here clears it. Without a current continent
// nothing is decided, and OnClickUnlock calls in again on a later press.
void UI_DowShow::OnAreasOpened(std::int32_t v) {
    const CContinent* continent = m_World ? m_World->CurrentContinent.Get() : nullptr;
    if (allUnlock || !continent || v < AreaCount(*continent)) return;
    allUnlock = true;
    if (engine::Button* b = m_AddAreaBtn.Get()) b->SetInteractable(false);
    if (engine::Label* l = AddAreaCost_Text.Get()) l->SetText("地图已全部解锁");
}

void UI_DowShow::OnUpgradesBought(std::int32_t v) {
    MData* data = m_Data.Get();
    data->CarIncome = mpz_class(2);
    upgradePrice = _upgradeCurve->At(v);
    data->CarIncome = mpz_class(2) + PriceCurve::ClampCount(v);
    if (engine::Label* l = CarTips_Text.Get()) {
        const float percent = static_cast<float>(data->CarIncome.Value().get_d()) * 0.5f * 100.0f;
        l->SetText("x" + std::to_string(static_cast<long long>(percent + 0.5f)) + "%");
    }
    if (engine::Label* l = InfoAddIncomeCost_Text.Get()) l->SetText(PriceFace(upgradePrice.Value()));
}

void UI_DowShow::RefreshPriceButton(engine::Button* button, engine::Label* label, const mpz_class& price) {
    const MData* data = m_Data.Get();
    if (!data) return;
    // A price equal to the balance is still affordable, matching Pay, which refuses only when the
    // price is greater.
    if (button) button->SetInteractable(price <= data->Money.Value());
    if (label) label->SetText(PriceFace(price));
}

void UI_DowShow::RefreshSpawnButton() {
    const MData* data = m_Data.Get();
    const CoreConfig* core = Core();
    if (!data || !core) return;
    UpdateSpawnButton(data->Money.Value(), AllCarNums(), MaxCars(*core, data->AreasOpened.Value()));
}

// Room and money are judged apart. A lack of room shows the tips object and turns the face to
// "MAX" in the other colour, while a lack of money only disables the button and keeps its price
// visible.
void UI_DowShow::UpdateSpawnButton(const mpz_class& curMoney, int currentCars, int maxCars) {
    const bool room = currentCars < maxCars && currentCars <= CarRoomCeiling;
    const bool affordable = spawnPrice.Value() <= curMoney;
    engine::Button* button = m_AddCarBtn.Get();
    engine::Label* label = AddCarCost_Text.Get();
    if (button) button->SetInteractable(room && affordable);
    if (engine::SceneObject* tips = NotPosTips.Get()) tips->SetActive(!room);
    if (!label) return;
    label->SetText(room ? PriceFace(spawnPrice.Value()) : "MAX");
    label->SetColor(HexToColor(room ? PriceColour : MaxColour));
}

void UI_DowShow::RefreshMergeButton() {
    const MData* data = m_Data.Get();
    const MWorld* world = m_World.Get();
    if (!data || !world) return;
    UpdateMergeButton(mergePrice.Value(), data->Money.Value(), world->GetLevelAvailableForMerge() >= 0,
                      world->MergeInProgress.Value());
}

// The button is hidden, not just disabled, while no level can be merged or a merge is running. Its
// label is not updated then, so each reappearance sets the price afresh.
void UI_DowShow::UpdateMergeButton(const mpz_class& cost, const mpz_class& curMoney, bool canMerge,
                                   bool mergeInProgress) {
    engine::Button* button = m_MergeBtn.Get();
    if (!button) return;
    const bool offered = canMerge && !mergeInProgress;
    button->GetSceneObject().SetActive(offered);
    if (!offered) return;
    button->SetInteractable(cost <= curMoney);
    if (engine::Label* l = MergeCost_Text.Get()) l->SetText(PriceFace(cost));
}

// The one place where a purchase lowers the balance, which is why the funds test sits here even
// though the buttons are already disabled by price. A false result means nothing was taken, either
// for want of money or because setup has not finished.
bool UI_DowShow::Pay(const mpz_class& price, const char* what) {
    MData* data = m_Data.Get();
    if (!data || !_setUp) return false;
    if (price > data->Money.Value()) {
        LogWarning(std::string(what) + ": 余额" + quillon::ToDecimalString(data->Money.Value()) + "不够价格" +
                   quillon::ToDecimalString(price));
        Announce();
        return false;
    }
    // This assignment notifies the views while the purchase counter still has its old value, so
    // they briefly work from the old price. The caller's closing Announce corrects that.
    data->Money = data->Money.Value() - price;
    return true;
}

void UI_DowShow::Announce() {
    MData* data = m_Data.Get();
    if (!data) return;
    // The balance itself is unchanged here, so a plain assignment could pass without a
    // notification; forcing it makes the Money handler re-read the prices the counters have just
    // moved.
    data->Money.SetValueAndForceNotify(data->Money.Value());
    // The balance has to be written into the store before Save, otherwise the save would carry the
    // purchase without its payment.
    GameInitController::WriteMoney(*data);
    orvik::Prefstore::Save();
}

void UI_DowShow::LogPurchase(const char* what, const mpz_class& price) const {
    const MData* data = m_Data.Get();
    Log(std::string(what) + ": 价格" + quillon::ToDecimalString(price) + " 余额" +
        quillon::ToDecimalString(data ? data->Money.Value() : mpz_class(0)));
}

// The lambda takes its values as parameters because a coroutine copies those into its own frame.
// Captures would live in the closure object, which is destroyed when After returns, before the
// delay has ended.
void UI_DowShow::After(float seconds, std::function<void()> action) {
    auto wait = [](float s, std::function<void()> a) -> engine::Routine {
        co_await engine::Delay(s);
        a();
    };
    StartRoutine(wait(seconds, std::move(action)));
}

// Room is tested before payment, so a full map costs nothing. Both refusals, for room and for
// money, still announce, which brings a stale button back in line.
void UI_DowShow::OnClickAddCar() {
    orvik::Prefstore::Commit commit;
    MData* data = m_Data.Get();
    MyCarController* cars = MyCarController::Instance();
    const CoreConfig* core = Core();
    if (!data || !cars || !core || !_setUp) return;
    const int count = cars->AllCarNums();
    if (count >= MaxCarCount || count >= MaxCars(*core, data->AreasOpened.Value()) ||
        count > CarRoomCeiling) {
        engine::Toast::Show("MAX", engine::ToastPosition::Top);
        Announce();
        return;
    }
    // A copy, since raising CarsBought below moves spawnPrice to the next car's price while the
    // spending total and the log need the one paid.
    const mpz_class price = spawnPrice.Value();
    if (!Pay(price, "买车")) return;
    // Must precede the CarsBought change: the top bar's handler for that counter reads the car
    // count at once and would otherwise show one car too few.
    cars->SetAllCarNums(count + 1);
    SetAllBuyCarCost(allBuyCarCost + price);
    m_World->SpawnCar();
    data->CarsBought = data->CarsBought.Value() + 1;
    Announce();
    LogPurchase("买车", price);
    if (ShowTips* tips = showTips ? showTips.Get() : ShowTips::Instance()) tips->ShowCarTips();
    // The hints form a chain with 0.1 seconds between steps: this purchase closes the first and
    // opens the second, the next one closes that and opens the merge hint, and a merge leads on to
    // the upgrade hint. Each delayed step looks the panel up again, as it may be gone by then.
    if (GuidPanel* hints = GuidPanel::Instance()) {
        if (hints->TouchAddCar_01_bool) {
            orvik::Prefstore::SetInt(SaveKeys::MyTouchAddCarGuide, 1);
            hints->ShowOrHideAddCar_01(false);
            After(0.1f, [] {
                if (GuidPanel* h = GuidPanel::Instance()) h->ShowOrHideAddCar_02(true);
            });
        } else if (hints->TouchAddCar_02_bool) {
            hints->ShowOrHideAddCar_02(false);
            After(0.1f, [] {
                if (GuidPanel* h = GuidPanel::Instance()) h->ShowOrHideMergeCar_01(true);
            });
        }
    }
    After(0.4f, [] {
        if (MyCarController* c = MyCarController::Instance()) c->UpdateMyCar();
    });
}

// MergeCars may refuse, so it is asked before money is taken. That requires the funds test ahead
// of it, because a merge that has started must not then turn out to be unpaid.
void UI_DowShow::OnClickMerge() {
    orvik::Prefstore::Commit commit;
    MData* data = m_Data.Get();
    MWorld* world = m_World.Get();
    if (!data || !world || !_setUp || world->MergeInProgress.Value()) return;
    const int grade = world->GetLevelAvailableForMerge();
    if (grade < 0) return;
    const mpz_class price = mergePrice.Value();
    if (price > data->Money.Value()) {
        Pay(price, "合成");  // logs the shortfall and refreshes the buttons
        return;
    }
    if (!world->MergeCars(grade)) return;  // nothing started, nothing taken
    Pay(price, "合成");
    data->MergesBought = data->MergesBought.Value() + 1;
    // The top bar renews its car count on CarsBought, which a merge does not raise, so it is told
    // directly. The count is read when the delay ends, after the reduction below.
    engine::Ref<UI_TopShow> top = topShow;
    After(0.5f, [top] {
        if (UI_TopShow* t = top.Get()) t->ShowCarCount(AllCarNums());
    });
    if (ShowTips* tips = showTips ? showTips.Get() : ShowTips::Instance())
        tips->ShowTextTips("合成车辆,收益增加!");
    Log("====点击了合成车辆按钮2");
    if (GuidPanel* hints = GuidPanel::Instance(); hints && hints->TouchMergeCar_01_bool) {
        hints->ShowOrHideMergeCar_01(false);
        After(0.1f, [] {
            if (GuidPanel* h = GuidPanel::Instance()) h->ShowOrHideUpgrade_01(true);
        });
    }
    if (MyCarController* cars = MyCarController::Instance()) {
        // Three cars become one, a net loss of two: 12 cars leave 10.
        cars->SetAllCarNums(cars->AllCarNums() - 2);
        cars->UpdateMyCar();
    }
    Announce();
    LogPurchase("合成", price);
}

// There is no room limit here, so Pay alone decides. Raising UpgradesBought runs OnUpgradesBought,
// which sets the new income and the next price.
void UI_DowShow::OnClickUpgrade() {
    orvik::Prefstore::Commit commit;
    MData* data = m_Data.Get();
    if (!data) return;
    const mpz_class price = upgradePrice.Value();
    if (!Pay(price, "升级收益")) return;
    data->UpgradesBought = data->UpgradesBought.Value() + 1;
    // After the counter: the recount and its "元/秒" label see the new base income.
    if (MyCarController* cars = MyCarController::Instance()) cars->UpdateMyCar();
    Announce();
    LogPurchase("升级收益", price);
}

void UI_DowShow::OnClickUnlock() {
    orvik::Prefstore::Commit commit;
    MData* data = m_Data.Get();
    MWorld* world = m_World.Get();
    if (!data || !world || allUnlock) return;
    const CContinent* continent = world->CurrentContinent.Get();
    // Reached when the last area is open but the latch is not yet set, or when no continent is
    // current. The call disables the button if the map is indeed complete, and nothing is charged.
    if (!continent || data->AreasOpened.Value() >= AreaCount(*continent)) {
        OnAreasOpened(data->AreasOpened.Value());
        return;
    }
    const mpz_class price = unlockPrice.Value();
    if (!Pay(price, "解锁地图")) return;
    world->UnlockArea();
    data->UnlocksBought = data->UnlocksBought.Value() + 1;
    Announce();
    LogPurchase("解锁地图", price);
    ShowOpenedArea();
}

// Reads the opened counts, so it has to follow UnlockArea. It only presents the result: the
// purchase was already announced and saved, and a missing area is logged without undoing it.
void UI_DowShow::ShowOpenedArea() {
    const MData* data = m_Data.Get();
    const CContinent* continent = m_World ? m_World->CurrentContinent.Get() : nullptr;
    CArea* area =
        continent ? OpenedArea(*continent, data->AreasOpened.Value(), data->RegionsOpened.Value()) : nullptr;
    if (!area) LogError("打开的地图区域" + std::to_string(data->AreasOpened.Value()) + "不在地图上");
    engine::Ref<UI_DowShow> self = this;
    engine::Ref<CArea> opened = area;
    // May run after the glide has ended, so bar and area are both looked up again through their
    // Refs. Without an area or its lock object the firework plays where it already stands.
    std::function<void()> arrived = [self, opened] {
        UI_DowShow* bar = self.Get();
        if (!bar) return;
        if (CArea* a = opened.Get()) a->MyShow();
        bar->Log("移动完成");
        if (ShowTips* tips = bar->showTips ? bar->showTips.Get() : ShowTips::Instance())
            tips->ShowTextTips("地图扩建成功");
        if (engine::ParticleSystem* firework = bar->YHparticleSystem.Get()) {
            CArea* a = opened.Get();
            if (engine::SceneObject* lock = a ? a->LockTransform.Get() : nullptr)
                firework->GetSceneObject().GetTransform().SetPosition(lock->GetTransform().Position());
            firework->Play();
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(UnlockSound);
    };
    engine::SceneObject* lock = area ? area->LockTransform.Get() : nullptr;
    MCamera* camera = m_MCamera ? m_MCamera.Get() : MCamera::Resolve();
    // glideCamera takes precedence over the scene camera, and both need a lock object to aim at.
    if (lock && glideCamera) {
        glideCamera(lock->GetTransform().Position(), GlideZoom, GlideSeconds, true, std::move(arrived));
    } else if (lock && camera) {
        const engine::Vector3 at = lock->GetTransform().Position();
        camera->MoveAndZoomSmoothlyTo({at.x, at.y}, GlideZoom, GlideSeconds, true, std::move(arrived));
    } else {
        // With no target or no camera the arrival step runs at once, so the area, text and sound
        // still appear.
        arrived();
    }
}

}  // namespace tarnwick
