// The gameplay window: its price and cap tables, the faces of its four buttons as the balance,
// the counters and the cars change, the purchases (which never take more than the balance), and
// the HUD panels: level, settings, progress, hearts, safe area and joystick.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/app/configs/CoreConfig.h"
#include "game/economy/moneytext/ConnectMoneyText.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/ui/gameplay/GameplayPrices.h"
#include "game/ui/gameplay/UIWGameplay.h"
#include "game/ui/hud/UIElementJoystick.h"
#include "game/ui/hud/UIPLevelIndicator.h"
#include "game/ui/hud/UIPLevelProgress.h"
#include "game/ui/hud/UIPLivesIndicator.h"
#include "game/ui/hud/UIPSettings.h"
#include "game/ui/hud/UISafeArea.h"
#include "game/world/WorldFixture.h"
#include "game/world/components/CMergeable.h"

namespace {

using tarnwick::CoreConfig;
using tarnwick::GameplayPrices;

// Each price is a base plus an increment times a power of a counter, and these pairs keep the
// expected sums easy to work out by hand. BootWindow copies the same ten fields into the booted
// config, so a field added here reaches the window only once it is copied there too.
CoreConfig Prices() {
    CoreConfig core;
    core.SpawnCost = 100;
    core.SpawnCostIncrement = 50;
    core.MergeCost = 10;
    core.MergeCostIncrement = 5;
    core.UpgradeCost = 100;
    core.UpgradeCostIncrement = 10;
    core.UnlockCost = 1000;
    core.UnlockCostIncrement = 100;
    core.MinCars = 3;
    core.MaxCarsPerCity = 2;
    return core;
}

// Calls the price functions directly, without a window. Spawn and merge grow linearly: 100 + 50 *
// 3 = 250 and 10 + 5 * 4 = 30. Upgrade uses the squared counter, 100 + 10 * 9 = 190, and unlock
// the cubed one, 1000 + 100 * 8 = 1800. A counter of zero gives the plain base price.
TEST(GameplayPricesTest, PricesGrowWithTheirCounters) {
    const CoreConfig core = Prices();
    EXPECT_EQ(GameplayPrices::Spawn(core, 0), 100);
    EXPECT_EQ(GameplayPrices::Spawn(core, 3), 250);
    EXPECT_EQ(GameplayPrices::Merge(core, 4), 30);
    EXPECT_EQ(GameplayPrices::Upgrade(core, 3), 190);  // the square of the counter
    EXPECT_EQ(GameplayPrices::Unlock(core, 2), 1800);  // the cube
    EXPECT_EQ(GameplayPrices::Unlock(core, 0), 1000);
    // Past 32 bits a price holds at the largest value instead of turning negative.
    CoreConfig steep = core;
    // 1000000 times 2000 cubed is 8 * 10^15, far past the 32-bit maximum though still within 64
    // bits.
    steep.UnlockCostIncrement = 1000000;
    EXPECT_EQ(GameplayPrices::Unlock(steep, 2000), std::numeric_limits<std::int32_t>::max());
}

TEST(GameplayPricesTest, TheCarCapAndTheCeilingOf65) {
    const CoreConfig core = Prices();
    // The cap is MinCars plus MaxCarsPerCity for every open area: 3 + 2 * 2 = 7.
    EXPECT_EQ(GameplayPrices::MaxCars(core, 2), 7);
    struct Case {
        int cars;
        std::int64_t maxCars;
        bool allowed;
    };
    // The first two rows sit on both sides of the cap: a seventh car may join six, an eighth may
    // not join seven. The next two put the cap at 500, out of reach, so 65 cars are refused by the
    // fixed ceiling. In the last row a cap of zero refuses even the first car.
    for (const Case& c :
         std::vector<Case>{{6, 7, true}, {7, 7, false}, {64, 500, true}, {65, 500, false}, {0, 0, false}})
        EXPECT_EQ(GameplayPrices::CapAllowsCar(c.cars, c.maxCars), c.allowed)
            << c.cars << " of " << c.maxCars;
}

// The using declarations make the two lifecycle hooks public here, so BootWindow can run them by
// hand. Nothing is overridden: the tests exercise the window's own code.
class TestGameplay : public tarnwick::UIWGameplay {
public:
    using UIWGameplay::OnCreation;
    using UIWGameplay::OnShowEnd;
};

// Runs the window against a booted world. A test stores the counters it needs, calls BootWindow
// once, then changes the balance, the slots or the counters through data and reads the button
// faces back.
class GameplayWindowTest : public world_test::WorldTest {
protected:
    struct Face {
        engine::Button* button;
        engine::Image* image;
        engine::Label* label;
    };

    // The balance goes in through the store, because it is loaded at boot; a counter such as
    // CarsBought must likewise be stored before this call. The return type has to be void, as
    // ASSERT_NE returns from the function when it fails.
    void BootWindow(CoreConfig core = Prices(), const std::string& money = "1000") {
        auto assets = game_test::AuthoredAssets();
        // Edits a copy, so the authored config keeps its values. Fields other than the ten below
        // stay as authored.
        auto edited = std::make_shared<CoreConfig>(*assets.coreConfig);
        const CoreConfig prices = core;
        edited->SpawnCost = prices.SpawnCost;
        edited->SpawnCostIncrement = prices.SpawnCostIncrement;
        edited->MergeCost = prices.MergeCost;
        edited->MergeCostIncrement = prices.MergeCostIncrement;
        edited->UpgradeCost = prices.UpgradeCost;
        edited->UpgradeCostIncrement = prices.UpgradeCostIncrement;
        edited->UnlockCost = prices.UnlockCost;
        edited->UnlockCostIncrement = prices.UnlockCostIncrement;
        edited->MinCars = prices.MinCars;
        edited->MaxCarsPerCity = prices.MaxCarsPerCity;
        assets.coreConfig = edited;
        store->SetString("Money", money);
        ASSERT_NE(Boot(MakeContinent({3, 2}), assets), nullptr);

        auto* object = engine::SceneObject::Create("UIWGameplay");
        // The object stays inactive until its labels, buttons and sprites are assigned, so that
        // activation does not meet a half-wired window.
        object->SetActive(false);
        window = object->AddComponent<TestGameplay>();
        tarnwick::ConnectMoneyText(*window);  // whoever builds the window hands it the money text
        window->_moneyLabel = object->AddComponent<engine::Label>();
        window->_carsCountLabel = MakeLabel("cars");
        window->_citiesCountLabel = MakeLabel("cities");
        spawn = MakeButton("spawn");
        merge = MakeButton("merge");
        unlock = MakeButton("unlock");
        upgrade = MakeButton("upgrade");
        window->SpawnButton = spawn.button;
        window->_spawnButtonImage = spawn.image;
        window->_spawnButtonLabel = spawn.label;
        window->MergeButton = merge.button;
        window->_mergeButtonImage = merge.image;
        window->_mergeButtonLabel = merge.label;
        window->UnlockButton = unlock.button;
        window->_unlockButtonImage = unlock.image;
        window->_unlockButtonLabel = unlock.label;
        window->UpgradeButton = upgrade.button;
        window->_upgradeButtonImage = upgrade.image;
        window->_upgradeButtonLabel = upgrade.label;
        window->_buttonEnabledSprite = enabled;
        window->_buttonDisabledSprite = disabled;
        window->_buttonMergeSprite = mergeSprite;
        object->SetActive(true);
        // Creation is a task. It is started here and given three frames to finish before the end
        // of the show is signalled; calling OnShowEnd right after RunTask could reach a window
        // whose creation is still waiting for a frame.
        window->RunTask(window->OnCreation());
        Step(3);
        window->OnShowEnd();
    }
    engine::Label* MakeLabel(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Label>();
    }
    // Button and image share one object, while the label gets its own object with no parent. That
    // is why the tests for hiding look at the active flag of the button's object.
    Face MakeButton(const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        Face face{object->AddComponent<engine::Button>(), object->AddComponent<engine::Image>(), nullptr};
        face.label = MakeLabel(name + " label");
        return face;
    }
    // Cars on the map: car components, each bound to its slot.
    void PutCars(const std::vector<int>& grades) {
        // The position in the list is the slot index and the value is the grade. A second call
        // writes the same slots again from 0 and creates further car objects; nothing here removes
        // the earlier ones.
        for (std::size_t i = 0; i < grades.size(); ++i) {
            SetSlot(int(i), grades[i]);
            auto* object = engine::SceneObject::Create("car");
            auto* car = object->AddComponent<tarnwick::CCar>();
            object->AddComponent<tarnwick::CMergeable>();
            car->BindGrade(*data, int(i));
        }
    }
    void SetMoney(long value) { data->Money = mpz_class(value); }
    // The balance is an arbitrary-precision number, so this holds for sums that fit a long, as the
    // ones in these tests do.
    long Money() const { return data->Money.Value().get_si(); }

    TestGameplay* window = nullptr;
    Face spawn{}, merge{}, unlock{}, upgrade{};
    // Three separate sprites, so comparing pointers tells which one a button shows.
    engine::SpritePtr enabled = engine::Sprite::FromRGBA(1, 1, {0, 255, 0, 255});
    engine::SpritePtr disabled = engine::Sprite::FromRGBA(1, 1, {90, 90, 90, 255});
    engine::SpritePtr mergeSprite = engine::Sprite::FromRGBA(1, 1, {255, 0, 255, 255});
};

TEST_F(GameplayWindowTest, TheSpawnButtonFollowsPriceBalanceAndCap) {
    // With three cars already bought the price is 100 + 50 * 3 = 250, which the starting balance
    // of 1000 covers.
    store->SetInt("CarsBought", 3);
    BootWindow();
    EXPECT_EQ(spawn.label->Text(), "$ 250");
    EXPECT_TRUE(spawn.button->IsInteractable());
    EXPECT_EQ(spawn.image->GetSprite(), enabled);
    // One short of 250: the button locks and changes its sprite, but the label goes on showing the
    // price. MAX is kept for the car limit.
    SetMoney(249);
    EXPECT_FALSE(spawn.button->IsInteractable());
    EXPECT_EQ(spawn.image->GetSprite(), disabled);
    EXPECT_EQ(spawn.label->Text(), "$ 250");

    // MinCars 3 + two areas x 2: seven cars at most. The fresh save's first car makes one.
    SetMoney(100000);
    PutCars({0, 1, 2, 3, 4, 5});
    // Writes the same balance back with a forced notification. The spawn face is worked out when
    // the balance notifies, so this makes it count the cars again without altering the money.
    data->Money.SetValueAndForceNotify(data->Money.Value());
    ASSERT_EQ(tarnwick::UIWGameplay::CarCount(), 6);
    EXPECT_TRUE(spawn.button->IsInteractable());
    PutCars({0, 1, 2, 3, 4, 5, 6});
    data->Money.SetValueAndForceNotify(data->Money.Value());
    EXPECT_FALSE(spawn.button->IsInteractable());
    EXPECT_EQ(spawn.label->Text(), "MAX");
    // A full map buys nothing, whatever the balance.
    window->OnClickNewCar();
    // The price of 250 is well within 100000, so it is the cap that refuses the purchase, and
    // neither the balance nor the counter moves.
    EXPECT_EQ(Money(), 100000);
    EXPECT_EQ(data->CarsBought.Value(), 3);
}

TEST_F(GameplayWindowTest, SixtyFiveCarsShowMaxWhateverTheCap) {
    CoreConfig core = Prices();
    // Raises the computed cap to 3 + 200 * 2 = 403, so the fixed ceiling of 65 is the limit that
    // takes effect.
    core.MaxCarsPerCity = 200;
    BootWindow(core, "100000");
    std::vector<int> grades(64, 0);
    PutCars(grades);
    data->Money.SetValueAndForceNotify(data->Money.Value());
    EXPECT_TRUE(spawn.button->IsInteractable()) << "64 cars still pass the ceiling";
    PutCars(std::vector<int>(65, 0));
    data->Money.SetValueAndForceNotify(data->Money.Value());
    EXPECT_EQ(spawn.label->Text(), "MAX");
}

TEST_F(GameplayWindowTest, TheMergeButtonHidesWithoutAMergeAndWhileOneRuns) {
    BootWindow();
    // A merge needs three cars of one grade: two of grade 0 beside one of grade 1 leave the button
    // hidden, three of grade 0 show it. The button reacts to the slots here, with no forced
    // balance notification.
    PutCars({0, 0, 1});
    EXPECT_FALSE(merge.button->GetSceneObject().ActiveSelf());
    PutCars({0, 0, 0});
    EXPECT_TRUE(merge.button->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(merge.button->IsInteractable());
    EXPECT_EQ(merge.image->GetSprite(), mergeSprite);
    EXPECT_EQ(merge.label->Text(), "$ 10");
    // 5 is below the merge price of 10. Lack of money locks the button but leaves it visible; lack
    // of a merge hides it.
    SetMoney(5);
    EXPECT_TRUE(merge.button->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(merge.button->IsInteractable());
    EXPECT_EQ(merge.image->GetSprite(), disabled);
    // A running merge hides the button at once. The later change to an affordable balance must not
    // bring it back, although three equal cars are still in the slots.
    world->MergeInProgress = true;
    EXPECT_FALSE(merge.button->GetSceneObject().ActiveSelf());
    SetMoney(1000);
    EXPECT_FALSE(merge.button->GetSceneObject().ActiveSelf()) << "hidden while a merge runs";
}

TEST_F(GameplayWindowTest, AnUnlockShowsTheNewPriceAtTheNextChangeOfTheBalance) {
    BootWindow(Prices(), "5000");
    EXPECT_EQ(unlock.label->Text(), "$ 1000");
    // The refresh caused by the payment still sees no unlocks bought, so the label stays at 1000.
    // At the next change of the balance the counter reads 1 and the price becomes 1000 + 100 * 1 =
    // 1100.
    window->UnlockArea();
    EXPECT_EQ(Money(), 4000);
    EXPECT_EQ(data->AreasOpened.Value(), 3);
    EXPECT_EQ(data->UnlocksBought.Value(), 1);
    EXPECT_EQ(unlock.label->Text(), "$ 1000");  // the button follows the balance only
    SetMoney(3999);
    EXPECT_EQ(unlock.label->Text(), "$ 1100");
}

TEST_F(GameplayWindowTest, PurchasesTakeTheirPriceAndNeverMoreThanTheBalance) {
    BootWindow(Prices(), "1150");
    // The balance runs 1150 - 100 = 1050 after the upgrade and 1050 - 100 = 950 after the car.
    // Upgrades and cars have separate counters, so buying the upgrade leaves the spawn price at
    // 100.
    window->UpgradesBought();
    EXPECT_EQ(Money(), 1050);
    EXPECT_EQ(data->UpgradesBought.Value(), 1);
    EXPECT_EQ(upgrade.label->Text(), "$ 100");  // the new price shows with the next balance

    window->OnClickNewCar();
    EXPECT_EQ(Money(), 950);
    EXPECT_EQ(data->CarsBought.Value(), 1);
    // The bought car has grade 0 and takes the slot after the fresh save's first car.
    EXPECT_EQ(Slot(1), 0);

    // Short of the price: nothing happens, the balance stays.
    window->UnlockArea();
    // An unlock costs 1000, which is 50 more than the balance.
    EXPECT_EQ(Money(), 950);
    EXPECT_EQ(data->AreasOpened.Value(), 2);
    // With one of each bought, a car now costs 100 + 50 = 150 and an upgrade 100 + 10 = 110, both
    // above 40.
    SetMoney(40);
    window->OnClickNewCar();
    window->UpgradesBought();
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(data->CarsBought.Value(), 1);
    EXPECT_EQ(data->UpgradesBought.Value(), 1);
    // No merge possible: no price taken, no merge counted.
    window->OnClickMerge();
    // The merge price of 10 is within the balance of 40, so the refusal comes from the cars on the
    // map, which are too few to merge.
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(data->MergesBought.Value(), 0);

    window->OnClickAddCoins();
    // The click adds a fixed 5000000 to the 40 already there.
    EXPECT_EQ(Money(), 5000040);
    // Every area open: the unlock sells nothing.
    data->AreasOpened = 5;
    // No unlock has been bought yet, so the price is still 1000 and easily covered; the area count
    // is what stops the sale. 5 equals the 3 + 2 passed to MakeContinent.
    window->UnlockArea();
    EXPECT_EQ(Money(), 5000040);
    EXPECT_EQ(data->AreasOpened.Value(), 5);
}

TEST_F(GameplayWindowTest, TheLabelsFollowBalanceAreasAndCars) {
    BootWindow(Prices(), "12345");
    EXPECT_EQ(window->_moneyLabel->Text(), tarnwick::MyNumericConversion::ConvertNumberToString(12345));
    EXPECT_EQ(window->_citiesCountLabel->Text(), "2");
    // Assigning the counter is enough: the label follows it without a change of the balance,
    // unlike the unlock price.
    data->AreasOpened = 4;
    EXPECT_EQ(window->_citiesCountLabel->Text(), "4");
}

// The HUD panels.
class HudPanelsTest : public game_test::GameTest {
protected:
    // The panels need the config and the data manager but no world. The empty callback sets
    // nothing up on MData, and the two frames let the manager start before a test uses it.
    void SetUp() override {
        AddConfig();
        data = AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
        Step(2);
    }
    tarnwick::MData* data = nullptr;
};

// This class and the three after it make lifecycle hooks public, so a test can drive a panel by
// hand in the order of a real show.
class ExposedLevel : public tarnwick::UIPLevelIndicator {
public:
    using UIPLevelIndicator::OnShowEnd;
};
class ExposedSettings : public tarnwick::UIPSettings {
public:
    using UIPSettings::OnCreation;
    using UIPSettings::OnShowBegin;
    using UIPSettings::OnShowEnd;
};
class ExposedProgress : public tarnwick::UIPLevelProgress {
public:
    using UIPLevelProgress::OnCreation;
    using UIPLevelProgress::OnShowBegin;
};
class ExposedLives : public tarnwick::UIPLivesIndicator {
public:
    using UIPLivesIndicator::OnCreation;
    using UIPLivesIndicator::OnShowBegin;
};

TEST_F(HudPanelsTest, TheLevelIndicatorCountsFromOne) {
    auto* panel = engine::SceneObject::Create("level")->AddComponent<ExposedLevel>();
    panel->_currentLevelText = engine::SceneObject::Create("text")->AddComponent<engine::Label>();
    panel->OnShowEnd();
    EXPECT_EQ(panel->_currentLevelText->Text(), "LEVEL 1");
    // The stored level counts from zero and the label adds one, so 4 reads LEVEL 5. The label
    // keeps following the value after OnShowEnd, without another show.
    data->LevelIndicator = 4;
    EXPECT_EQ(panel->_currentLevelText->Text(), "LEVEL 5");
}

TEST_F(HudPanelsTest, SettingsFoldAndToggleTheSwitchesWithTheirIcons) {
    auto* object = engine::SceneObject::Create("settings");
    object->SetActive(false);
    auto* panel = object->AddComponent<ExposedSettings>();
    auto button = [](const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Button>();
    };
    panel->_settingsButton = button("open");
    panel->_openedPart = engine::SceneObject::Create("part");
    panel->_soundButton = button("sound");
    panel->_soundIcon = engine::SceneObject::Create("soundIcon")->AddComponent<engine::Image>();
    panel->_vibrationButton = button("vibration");
    panel->_vibrationIcon = engine::SceneObject::Create("vibrationIcon")->AddComponent<engine::Image>();
    panel->_rateUsButton = button("rate");
    panel->_enabledIconColor = engine::Color(0, 1, 0, 1);
    panel->_disabledIconColor = engine::Color(1, 0, 0, 1);
    object->SetActive(true);
    panel->RunTask(panel->OnCreation());
    Step(2);
    panel->OnShowBegin();
    panel->OnShowEnd();
    EXPECT_FALSE(panel->_openedPart->ActiveSelf());
    // Sound is on in a fresh store, so the icon starts in the enabled colour.
    EXPECT_EQ(panel->_soundIcon->GetColor(), engine::Color(0, 1, 0, 1));

    panel->_settingsButton->Press();
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_TRUE(panel->_openedPart->ActiveSelf());
    panel->_soundButton->Press();
    EXPECT_FALSE(data->SoundEnabled.Value());
    // The default of -1 tells a stored 0 from a key that was never written: the switch has to be
    // saved, not just held in memory.
    EXPECT_EQ(store->GetInt("SoundEnabled", -1), 0);
    EXPECT_EQ(panel->_soundIcon->GetColor(), engine::Color(1, 0, 0, 1));
    panel->_soundButton->Press();
    EXPECT_TRUE(data->SoundEnabled.Value());
    EXPECT_EQ(panel->_soundIcon->GetColor(), engine::Color(0, 1, 0, 1));
    panel->_vibrationButton->Press();
    EXPECT_FALSE(data->VibrationEnabled.Value());
    EXPECT_EQ(panel->_vibrationIcon->GetColor(), engine::Color(1, 0, 0, 1));
    // The next show starts folded.
    panel->OnShowBegin();
    EXPECT_FALSE(panel->_openedPart->ActiveSelf());
    EXPECT_FALSE(panel->IsOpened());
}

TEST_F(HudPanelsTest, ProgressClampsAndShowsWholePercents) {
    auto* panel = engine::SceneObject::Create("progress")->AddComponent<ExposedProgress>();
    panel->_fillImage = engine::SceneObject::Create("fill")->AddComponent<engine::Image>();
    panel->_currentLevelText = engine::SceneObject::Create("current")->AddComponent<engine::Label>();
    panel->_nextLevelText = engine::SceneObject::Create("next")->AddComponent<engine::Label>();
    panel->_progressText = engine::SceneObject::Create("percent")->AddComponent<engine::Label>();
    // Stored from zero as well: 6 shows as current level 7 and next level 8.
    data->Level = 6;
    panel->RunTask(panel->OnCreation());
    Step(2);
    panel->OnShowBegin();
    EXPECT_EQ(panel->_currentLevelText->Text(), "7");
    EXPECT_EQ(panel->_nextLevelText->Text(), "8");
    // The input is clamped to the range 0 to 1 and the fill takes the clamped value, while the
    // text drops the fraction: 0.257 gives 25%, not 26%, and 0.999 stays at 99%, so a bar that is
    // not quite full does not claim 100%.
    const std::vector<std::tuple<float, float, std::string>> cases = {
        {0.257f, 0.257f, "25%"}, {1.5f, 1, "100%"}, {-1, 0, "0%"}, {0.999f, 0.999f, "99%"}};
    for (const auto& [progress, fill, text] : cases) {
        panel->SetProgress(progress);
        EXPECT_FLOAT_EQ(panel->_fillImage->FillAmount(), fill) << progress;
        EXPECT_EQ(panel->_progressText->Text(), text) << progress;
    }
}

TEST_F(HudPanelsTest, HeartsShowNoneWhileTheGameHasNoLives) {
    auto* object = engine::SceneObject::Create("lives");
    object->SetActive(false);
    auto* panel = object->AddComponent<ExposedLives>();
    // The test hands over just the objects; the panel gathers the images itself, so a heart needs
    // its Image before creation runs.
    for (int i = 0; i < 3; ++i) {
        auto* heart = engine::SceneObject::Create("heart");
        heart->AddComponent<engine::Image>();
        panel->_heartsGOs.emplace_back(heart);
    }
    object->SetActive(true);
    panel->RunTask(panel->OnCreation());
    Step();
    panel->OnShowBegin();
    EXPECT_EQ(panel->_heartsImages.size(), 3u);
    for (const auto& heart : panel->_heartsGOs) EXPECT_FALSE(heart->ActiveSelf());
}

TEST_F(HudPanelsTest, TheSafeAreaFitsItsRectOrRemovesAnObjectWithoutOne) {
    engine::Screen::SetSize(720, 1280);
    // A rect 1180 high that starts at 40 ends at 1220. The anchors are those edges as fractions of
    // the 1280 pixel height, and the full width gives an x maximum of 1. The screen is set up
    // first because the component fits its rect as soon as it is added.
    engine::Screen::SetSafeArea(engine::Rect(0, 40, 720, 1180));
    auto* panel = engine::CreateUIObject("safe", nullptr)->AddComponent<tarnwick::UISafeArea>();
    auto& rect = *panel->GetSceneObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 40.0f / 1280);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 1220.0f / 1280);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1);

    engine::LogCapture log;
    // The Ref reads null once its object is destroyed, where a raw pointer would dangle. The step
    // gives the removal a frame to take effect.
    engine::Ref<engine::SceneObject> bare = engine::SceneObject::Create("bare");
    bare->AddComponent<tarnwick::UISafeArea>();
    Step();
    EXPECT_TRUE(log.Contains("Cannot apply safe area - no RectTransform found."));
    EXPECT_EQ(bare.Get(), nullptr);
    // The screen is shared state, so the full safe area is put back for the tests that follow.
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 720, 1280));
}

TEST_F(HudPanelsTest, TheJoystickHidesWhenEnabledAndPlacesItsParts) {
    engine::Screen::SetSize(720, 1280);
    auto* parent = engine::CreateUIObject("parent", nullptr, {0, 0}, {360, 640});
    auto* whole = engine::CreateUIObject("whole", parent, {0, 0}, {100, 100});
    auto* zone = engine::CreateUIObject("zone", whole, {0, 0}, {80, 80});
    auto* handle = engine::CreateUIObject("handle", zone, {0, 0}, {20, 20});
    auto* object = engine::SceneObject::Create("joystick");
    object->SetActive(false);
    auto* joystick = object->AddComponent<tarnwick::UIElementJoystick>();
    // The component sits on a different object from the one it hides, so hiding the joystick
    // leaves the component's own object active.
    joystick->_joystickObject = whole;
    joystick->_wholeJoystickRT = whole->GetComponent<engine::RectTransform>();
    joystick->_handleZone = zone->GetComponent<engine::RectTransform>();
    joystick->_joystickHandleRT = handle->GetComponent<engine::RectTransform>();
    object->SetActive(true);
    EXPECT_FALSE(whole->ActiveSelf());
    // The point is in screen pixels and the parent is half the screen's size in both directions,
    // so {360, 320} becomes {180, 160}.
    joystick->ShowJoystick({360, 320});
    EXPECT_TRUE(whole->ActiveSelf());
    const engine::Vector2 at = joystick->_wholeJoystickRT->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 180);
    EXPECT_FLOAT_EQ(at.y, 160);
    // One unit of input is half the zone's size. With a zone of 80 that gives 0.5 * 40 = 20 to the
    // right and -1 * 40 = -40, which is down.
    joystick->SetHandle({0.5f, -1});
    EXPECT_FLOAT_EQ(handle->GetTransform().LocalPosition().x, 20);
    EXPECT_FLOAT_EQ(handle->GetTransform().LocalPosition().y, -40);
    joystick->HideJoystick();
    EXPECT_FALSE(whole->ActiveSelf());
}

}  // namespace
