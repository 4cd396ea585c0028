// The bottom and top bars on a small map: prices, the room for cars, purchases that check the
// price in the handler and leave every face up to date in the same frame, the hint chain, the
// unlock cap, the blink of the area just opened, and the purchase reaching the disk.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/configs/CoreConfig.h"
#include "game/economy/bars/UI_DowShow.h"
#include "game/economy/bars/UI_TopShow.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/world/WorldFixture.h"
#include "game/world/map/MapAsset.h"
#include "game/world/map/MapBuilder.h"
#include "game/world/systems/ESAreaView.h"

namespace {

using tarnwick::UI_DowShow;

// Defaults for the tests that don't care about prices. With minCars 5 and perCity 3, the two areas
// open at the start hold 5 + 2 * 3 - 1 = 10 cars, so the room runs out only in the test that buys
// until it does.
struct Prices {
    int spawn = 100, merge = 100, upgrade = 100, unlock = 1000, minCars = 5, perCity = 3;
};

// Wires the real bars, the hint panel and the per-second counter to bare labels and buttons, so a
// test reads the faces as a player would. The pointers at the end stay null until Build or BuildOn
// has run.
class BarsTest : public world_test::WorldTest {
protected:
    // Boots the world on `sizes` and builds both bars with the given prices and `money`.
    // With `driving` slots the fleet runs (the merge system too) and the cars are out on the map.
    void Build(const std::vector<int>& sizes, long money, Prices p = {},
               const std::vector<int>& driving = {}) {
        BuildOn(MakeContinent(sizes), money, p, driving);
    }
    // Takes a ready continent, for the test that brings the real map. The order matters: the
    // prices and the stored balance have to be in place before Boot, and the top bar has to exist
    // before the bottom bar, which keeps a reference to it. The ASSERTs leave only this function,
    // not the test that called it.
    void BuildOn(tarnwick::CContinent* continent, long money, Prices p = {},
                 const std::vector<int>& driving = {}) {
        auto assets = game_test::AuthoredAssets();
        // The prices go into a copy, so the config object handed out with the authored assets
        // keeps its own values.
        auto core = std::make_shared<tarnwick::CoreConfig>(*assets.coreConfig);
        core->SpawnCost = p.spawn;
        core->MergeCost = p.merge;
        core->UpgradeCost = p.upgrade;
        core->UnlockCost = p.unlock;
        core->MinCars = p.minCars;
        core->MaxCarsPerCity = p.perCity;
        assets.coreConfig = core;
        // The balance is stored as decimal text, the same form in which the tests later read it
        // back from disk.
        store->SetString("Money", std::to_string(money));
        PrepareSlots(driving);
        ASSERT_NE(Boot(continent, assets), nullptr);
        AddFleet(!driving.empty());
        if (!driving.empty()) {
            auto* merge = engine::SceneObject::Create("Merge")->AddComponent<tarnwick::ESCarMerge>();
            merge->_movementAndRotationCurve = tarnwick::WorldCurves::Authored().mergeMovement;
            merge->_scaleCurve = tarnwick::WorldCurves::Authored().mergeScale;
        }
        hints = AddManager<tarnwick::GuidPanel>("Hints", [](tarnwick::GuidPanel&) {});
        // The loop runs over the addresses of the panel's fields, so that each assignment lands in
        // the panel and not in a copy.
        for (auto* hint : {&hints->TouchAddCar_01, &hints->TouchAddCar_02, &hints->TouchMergeCar_01,
                           &hints->TouchUpgrade_01})
            *hint = engine::SceneObject::Create("Hint");
        perSecond =
            AddManager<tarnwick::AddMoneyController>("PerSecond", [&](tarnwick::AddMoneyController& c) {
                c.m_Data = data;
                c.EarningsSecond_T = Label("PerSecond");
                // The income is looked up through the controller at each call, so the label works
                // with the current value and not the one at wiring time.
                c.CarIncomeOf = [this] { return controller->CarIncome; };
            });
        top = AddManager<tarnwick::UI_TopShow>("Top", [&](tarnwick::UI_TopShow& t) {
            t.MoneyNums_Text = Label("Balance");
            t.CarNums_Text = Label("Cars");
            t.AreaNums_Text = Label("Areas");
            t.Car_Level_Text = Label("Level");
        });
        bar = AddManager<UI_DowShow>("Bottom", [&](UI_DowShow& b) {
            b.topShow = top;
            b.NotPosTips = engine::SceneObject::Create("NoRoom");
            b.m_AddCarBtn = Button("AddCar");
            b.m_MergeBtn = Button("Merge");
            b.m_AddIncomeBtn = Button("Upgrade");
            b.m_AddAreaBtn = Button("Unlock");
            b.AddCarCost_Text = Label("CarPrice");
            b.MergeCost_Text = Label("MergePrice");
            b.InfoAddIncomeCost_Text = Label("UpgradePrice");
            b.AddAreaCost_Text = Label("UnlockPrice");
            b.CarTips_Text = Label("Multiplier");
            // A camera that arrives at once: it notes the glide and calls the continuation before
            // it returns. What the bar does on arrival therefore happens within the press, and
            // tests need not wait out the glide's seconds.
            b.glideCamera = [this](engine::Vector3 at, float zoom, float seconds, bool clamp,
                                   std::function<void()> arrived) {
                glides.push_back({at, zoom, seconds, clamp});
                arrived();
            };
        });
        // With driving slots the wait is longer, to give the cars time to get out on the map.
        Run(driving.empty() ? 0.6 : 3);
        ASSERT_TRUE(bar->SetUp());
    }
    static engine::Label* Label(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Label>();
    }
    static engine::Button* Button(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Button>();
    }
    // Only for balances that fit a long. The whole-map test sets a 41-digit balance and from there
    // on reads no amount through this.
    long Money() const { return data->Money.Value().get_si(); }
    std::string Face(const engine::Ref<engine::Label>& l) const { return l->Text(); }

    // The arguments of one glideCamera call, kept in call order in glides.
    struct Glide {
        engine::Vector3 at;
        float zoom, seconds;
        bool clamp;
    };
    std::vector<Glide> glides;
    tarnwick::GuidPanel* hints = nullptr;
    tarnwick::AddMoneyController* perSecond = nullptr;
    tarnwick::UI_TopShow* top = nullptr;
    UI_DowShow* bar = nullptr;
};

// 205 is chosen to pay for exactly two cars: 205 - 100 = 105, the price rises to 100 * 1050 / 1000
// = 105, and 105 - 105 = 0. The third price is 110.25 cut to 110. No frame is stepped between a
// press and the checks of the faces, so a face that waited for the next update would fail.
TEST_F(BarsTest, ACarPurchaseTakesThePriceRaisesItAndShowsTheNewStateInTheSameFrame) {
    Build({3}, 205);
    EXPECT_EQ(Face(bar->AddCarCost_Text), "100元");
    EXPECT_EQ(Face(top->MoneyNums_Text), "205元");
    EXPECT_TRUE(bar->m_AddCarBtn->Interactable());
    // The first hint is put up by hand, so that the purchase has something to take down.
    hints->ShowOrHideAddCar_01(true);

    bar->m_AddCarBtn->Press();
    EXPECT_EQ(Money(), 105);
    EXPECT_EQ(data->CarsBought.Value(), 1);
    EXPECT_EQ(Slot(1), 0);
    EXPECT_EQ(Face(bar->AddCarCost_Text), "105元");
    EXPECT_EQ(Face(top->MoneyNums_Text), "105元");
    EXPECT_EQ(Face(top->CarNums_Text), "2");
    EXPECT_TRUE(bar->m_AddCarBtn->Interactable());  // 105 covers 105
    // The running total of the prices paid: 100 after the first car, 100 + 105 = 205 after the
    // second, as the disk check at the end shows.
    EXPECT_EQ(bar->AllBuyCarCost(), 100);
    // The first car moves the hints on and is remembered; the second hint follows shortly.
    EXPECT_EQ(store->GetInt("MyTouchAddCarGuide", 0), 1);
    EXPECT_FALSE(hints->TouchAddCar_01_bool);
    Run(0.15);
    EXPECT_TRUE(hints->TouchAddCar_02_bool);

    bar->m_AddCarBtn->Press();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Face(bar->AddCarCost_Text), "110元");
    EXPECT_FALSE(bar->m_AddCarBtn->Interactable());
    Run(0.15);
    EXPECT_FALSE(hints->TouchAddCar_02_bool);
    EXPECT_TRUE(hints->TouchMergeCar_01_bool);

    // What a kill right now would leave: the purchases and the balance are on disk together.
    auto disk = OnDisk();
    EXPECT_EQ(disk->GetString("Money", ""), "0");
    // The second car lands in slot 2 with value 0. The fallbacks here differ from the expected
    // values, so a key that was never written fails the check instead of passing by chance.
    EXPECT_EQ(disk->GetInt(tarnwick::MData::CarSlotKey(2), -1), 0);
    EXPECT_EQ(disk->GetInt("CarsBought", -1), 2);
    EXPECT_EQ(disk->GetString("AllBuyCarCost", ""), "205");
}

// 99 is one short of the spawn, merge and upgrade prices of 100, and far below the 1000 for an
// unlock.
TEST_F(BarsTest, EveryHandlerRefusesAPriceTheBalanceDoesNotCover) {
    Build({2, 2}, 99);
    // Two equal cars make a merge available. Without them the merge could be refused for want of
    // cars, and its price check would go untested.
    SetSlot(1, 0);
    SetSlot(2, 0);
    ASSERT_GE(world->GetLevelAvailableForMerge(), 0);
    // Pressed past the buttons' state, as a late or scripted tap would.
    bar->OnClickAddCar();
    bar->OnClickMerge();
    bar->OnClickUpgrade();
    bar->OnClickUnlock();
    EXPECT_EQ(Money(), 99);
    EXPECT_EQ(data->CarsBought.Value() + data->MergesBought.Value() + data->UpgradesBought.Value() +
                  data->UnlocksBought.Value(),
              0);
    EXPECT_EQ(data->AreasOpened.Value(), 2);
    EXPECT_EQ(Slot(3), -1);
    EXPECT_FALSE(world->MergeInProgress.Value());
    for (engine::Button* b :
         {bar->m_AddCarBtn.Get(), bar->m_AddIncomeBtn.Get(), bar->m_AddAreaBtn.Get(), bar->m_MergeBtn.Get()})
        EXPECT_FALSE(b->Interactable()) << b->GetSceneObject().Name();
}

// A spawn price of 10 never rises, since 10 * 1050 / 1000 = 10.5 is cut back to 10. Nine cars cost
// 90 of the 100000, so only the room for cars can stop the purchases.
TEST_F(BarsTest, TheBuyButtonTurnsToMaxWhenTheOpenedAreasHoldNoMoreCars) {
    // 5 + 2 areas x 3 - 1: ten cars, the first one included.
    Build({4}, 100000, Prices{.spawn = 10});
    struct Row {
        int minCars, perCity, areas, expected;
    };
    // MaxCars is minCars + areas * perCity - 1: 8 + 34 * 4 - 1 = 143, and 1 + 2 * 0 - 1 = 0 for
    // the smallest case.
    for (const Row& r : {Row{5, 3, 2, 10}, Row{8, 4, 34, 143}, Row{1, 0, 2, 0}}) {
        tarnwick::CoreConfig core;
        core.MinCars = r.minCars;
        core.MaxCarsPerCity = r.perCity;
        EXPECT_EQ(UI_DowShow::MaxCars(core, r.areas), r.expected);
    }
    int bought = 0;
    // The bound of 20 ends the loop if the button never turns off; the count of 9 then fails. It
    // is 9 and not 10 because one car is there from the start.
    while (bar->m_AddCarBtn->Interactable() && bought < 20) {
        bar->m_AddCarBtn->Press();
        ++bought;
    }
    EXPECT_EQ(bought, 9);
    EXPECT_EQ(controller->AllCarNums(), 10);
    EXPECT_EQ(Face(bar->AddCarCost_Text), "MAX");
    EXPECT_TRUE(bar->NotPosTips->ActiveSelf());
    // The balance would cover another car, so this refusal can only come from the lack of room.
    const long left = Money();
    bar->OnClickAddCar();
    EXPECT_EQ(Money(), left);
    EXPECT_EQ(controller->AllCarNums(), 10);
}

// One merge turns the three equal cars into a single one, which leaves nothing to merge until two
// more cars of value 1 are placed. The second price is 100 * 11 / 10 = 110.
TEST_F(BarsTest, AMergeTakesItsPriceAndTheNewPriceShowsAtOnce) {
    Build({3}, 1000, {}, {0, 0, 0});
    ASSERT_TRUE(bar->m_MergeBtn->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Face(bar->MergeCost_Text), "100元");
    // Read here instead of assuming 1000, because the cars have been on the map during Build and
    // may have earned something.
    const long before = Money();
    bar->m_MergeBtn->Press();
    EXPECT_EQ(Money(), before - 100);
    EXPECT_EQ(data->MergesBought.Value(), 1);
    EXPECT_FALSE(bar->m_MergeBtn->GetSceneObject().ActiveSelf());  // merging
    Run(1.2);
    EXPECT_FALSE(world->MergeInProgress.Value());
    EXPECT_EQ(world->GetLevelAvailableForMerge(), -1);
    Run(0.6);
    EXPECT_EQ(Face(top->CarNums_Text), "1");  // the count follows the merge half a second later
    // Placing the cars brings the button and its price back with no frame stepped in between.
    SetSlot(5, 1);
    SetSlot(6, 1);
    ASSERT_TRUE(bar->m_MergeBtn->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Face(bar->MergeCost_Text), "110元");
}

// The multiplier is the income measured against the starting income of 2: 2 gives x100%, 3 gives
// x150%, 4 gives x200%. With one car on the road the per-second label shows the same 2, 3 and 4.
TEST_F(BarsTest, AnUpgradeRaisesTheCarIncomeAndThePerSecondLabelFollowsTheNewIncome) {
    Build({3}, 1000, {}, {0});
    controller->UpdateMyCar();
    EXPECT_EQ(Face(bar->CarTips_Text), "x100%");
    EXPECT_EQ(perSecond->EarningsSecond_T->Text(), "2元/秒");
    const long before = Money();
    bar->m_AddIncomeBtn->Press();
    EXPECT_EQ(Money(), before - 100);
    EXPECT_EQ(data->CarIncome.Value(), 3);
    EXPECT_EQ(Face(bar->CarTips_Text), "x150%");
    EXPECT_EQ(Face(bar->InfoAddIncomeCost_Text), "105元");
    EXPECT_EQ(perSecond->EarningsSecond_T->Text(), "3元/秒");  // counted after the counter rose
    EXPECT_EQ(Face(top->Car_Level_Text), "等级:1");
    bar->m_AddIncomeBtn->Press();
    EXPECT_EQ(Face(bar->CarTips_Text), "x200%");
    EXPECT_EQ(perSecond->EarningsSecond_T->Text(), "4元/秒");
}

// Two of the four areas are open at the start, so two purchases end the map. They cost 1000 and
// then 4000, four times as much.
TEST_F(BarsTest, UnlockingGlidesToAndBlinksTheAreaJustOpenedUpToTheMapsLastArea) {
    // Two regions: the third area opened is the first of the second region.
    Build({2, 2}, 100000);
    EXPECT_EQ(Face(bar->AddAreaCost_Text), "1000元");
    // A position of its own, so that a glide to another area or to the origin can't pass. With
    // three areas opened the newest has index 2.
    areas[2]->LockTransform->GetTransform().SetPosition({7, 8, 0});
    bar->m_AddAreaBtn->Press();
    EXPECT_EQ(Money(), 99000);
    EXPECT_EQ(data->AreasOpened.Value(), 3);
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "99000");  // one flush holds both
    EXPECT_EQ(Face(bar->AddAreaCost_Text), "4000元");
    ASSERT_EQ(glides.size(), 1u);
    EXPECT_EQ(glides[0].at, (engine::Vector3{7, 8, 0}));
    EXPECT_FLOAT_EQ(glides[0].zoom, 5);
    EXPECT_FLOAT_EQ(glides[0].seconds, 0.6f);
    EXPECT_TRUE(glides[0].clamp);
    Run(0.15);
    EXPECT_LT(areas[2]->StateBorderSprite->GetColor().a, 0.5f);  // blinking
    // The neighbour opened earlier keeps its full border, so the blink is limited to the new area.
    EXPECT_FLOAT_EQ(areas[1]->StateBorderSprite->GetColor().a, 1);

    bar->m_AddAreaBtn->Press();
    EXPECT_EQ(data->AreasOpened.Value(), 4);
    EXPECT_TRUE(bar->AllUnlocked());
    EXPECT_EQ(Face(bar->AddAreaCost_Text), "地图已全部解锁");
    EXPECT_FALSE(bar->m_AddAreaBtn->Interactable());
    // 95000 is left, more than the next fourfold price of 16000 would take, so it is the end of
    // the map that stops this unlock.
    const long left = Money();
    bar->OnClickUnlock();
    EXPECT_EQ(data->AreasOpened.Value(), 4);
    EXPECT_EQ(Money(), left);
    EXPECT_EQ(Face(top->AreaNums_Text), "4");
}

// The first number is a count, the result an index that runs on across the regions: 3 opened in 2
// regions is index 2, the first area of the second region. None is found for 6 of 5 areas, for 3
// of 2 regions, or when either number is 0. The functions are static, so no bars are built.
TEST_F(BarsTest, TheOpenedAreaIsFoundAcrossRegionsAndNoneOutsideTheMap) {
    tarnwick::CContinent* continent = MakeContinent({2, 3});
    struct Row {
        int opened, regions, area;  // area -1: none
    };
    for (const Row& r : {Row{1, 1, 0}, Row{2, 1, 1}, Row{3, 2, 2}, Row{5, 2, 4}, Row{6, 2, -1}, Row{3, 3, -1},
                         Row{0, 1, -1}, Row{2, 0, -1}}) {
        tarnwick::CArea* found = UI_DowShow::OpenedArea(*continent, r.opened, r.regions);
        EXPECT_EQ(found, r.area < 0 ? nullptr : areas[static_cast<std::size_t>(r.area)])
            << r.opened << " areas in " << r.regions << " regions";
    }
    EXPECT_EQ(UI_DowShow::AreaCount(*continent), 5);
}

// The real map from a home province other than the default: its own areas open first, the
// next unlock opens the next of its own order, and the map's last area ends the unlocks.
TEST_F(BarsTest, AHomeProvinceOtherThan28OpensItsOwnAreasFirstAndTheWholeMapCapsTheUnlocks) {
    const std::filesystem::path assets(RICH_ASSET_DIR);
    const auto map = tarnwick::MapAsset::Load((assets / "map" / "map.json").string());
    ASSERT_TRUE(map);
    constexpr int Home = 5;
    const auto& order = map->chooseIt[Home].childAreas;
    // If this province's order began with 28 as well, the test could not tell its own order from
    // the default one.
    ASSERT_NE(order[0], 28);
    tarnwick::CContinent* continent =
        tarnwick::BuildMap(*map, assets / "map", tarnwick::LoadMapPictures(assets),
                           game_test::AuthoredAssets().coreConfig->MapInactiveColors, Home);
    ASSERT_NE(continent, nullptr);
    BuildOn(continent, 2000000000);
    // This is the only test here that reads CurrentState, so it adds an area view and lets a few
    // frames pass first.
    engine::SceneObject::Create("Views")->AddComponent<tarnwick::ESAreaView>();
    Step(3);
    const auto& opening = continent->ChildRegions[0]->ChildAreas;
    auto areaOf = [&](int province) { return map->areas[static_cast<std::size_t>(province)].name; };
    EXPECT_EQ(opening[0]->MyName, areaOf(Home));
    EXPECT_EQ(opening[0]->CurrentState.Value(), tarnwick::UnlockState::Unlocked);
    EXPECT_EQ(opening[1]->MyName, areaOf(order[1]));
    EXPECT_EQ(opening[1]->CurrentState.Value(), tarnwick::UnlockState::Unlocked);
    EXPECT_EQ(opening[2]->CurrentState.Value(), tarnwick::UnlockState::Locked);

    bar->m_AddAreaBtn->Press();
    EXPECT_EQ(opening[2]->MyName, areaOf(order[2]));
    EXPECT_EQ(opening[2]->CurrentState.Value(), tarnwick::UnlockState::Unlocked);
    ASSERT_EQ(glides.size(), 1u);
    EXPECT_EQ(glides[0].at, opening[2]->LockTransform->GetTransform().Position());

    // One short of the whole map, then the last area.
    const int all = static_cast<int>(map->areas.size());
    // The counter is set directly instead of buying every area in between. The balance becomes a 1
    // with 40 zeros, because a price that grows fourfold soon passes what a long can hold.
    data->AreasOpened = all - 1;
    data->Money = mpz_class("1" + std::string(40, '0'));
    ASSERT_FALSE(bar->AllUnlocked());
    bar->m_AddAreaBtn->Press();
    EXPECT_EQ(data->AreasOpened.Value(), all);
    EXPECT_TRUE(bar->AllUnlocked());
    EXPECT_EQ(glides.back().at, opening.back()->LockTransform->GetTransform().Position());
    // A further call at the cap must leave the counter at the number of areas.
    bar->OnClickUnlock();
    EXPECT_EQ(data->AreasOpened.Value(), all);
}

}  // namespace
