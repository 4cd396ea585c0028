// The developer's tools: the console's balance and level, the car statistics and the money button.
// The view comes before the test framework: its routine is named like the framework's macro.
#include "features/debug/CarStatsDebugView.h"

#include <gtest/gtest.h>

#include "features/RewardFixture.h"
#include "features/debug/DebugOptions.h"
#include "game/world/components/CCar.h"

namespace {

using DebugToolsTest = reward_test::RewardTest;

TEST_F(DebugToolsTest, TheConsoleSetsTheBalanceNeverBelowZeroAndTheLevelWithItsIndicator) {
    features::DebugOptions& options = features::DebugOptions::Current();
    EXPECT_EQ(options.CurrentMoney(), 0) << "no data manager yet";
    options.SetCurrentMoney(5);  // ignored without one
    BootData();
    std::vector<std::string> changed;
    options.AddPropertyChanged([&](const std::string& p) { changed.push_back(p); });
    options.SetCurrentMoney(-5);
    EXPECT_EQ(Money(), 0);
    // Thirty digits are far beyond 64 bits, so the balance has to pass through as a big integer on
    // both the write and the read.
    options.SetCurrentMoney(mpz_class("123456789012345678901234567890"));
    EXPECT_EQ(options.CurrentMoney(), mpz_class("123456789012345678901234567890"));
    options.SetCurrentLevel(7);
    EXPECT_EQ(data->Level.Value(), 7);
    EXPECT_EQ(data->LevelIndicator.Value(), 7);
    // The clamped -5 still notifies, and the level notifies once although it sets two values. The
    // first call came before the listener was added, so it leaves no entry.
    EXPECT_EQ(changed, std::vector<std::string>({"CurrentMoney", "CurrentMoney", "CurrentLevel"}));
}

TEST_F(DebugToolsTest, CarStatisticsCountActiveCarsPerGradeWithTheirIncomeEstimate) {
    BootData();
    engine::SceneObject* fleet = engine::SceneObject::Create("Fleet");
    for (int grade : {1, 1, 1, 0, 9}) {
        engine::SceneObject* carObject = engine::SceneObject::Create("Car");
        carObject->SetParent(fleet);
        carObject->AddComponent<tarnwick::CCar>()->Grade().SetValue(grade);
    }
    // An inactive car of grade 1: if it were counted, Car_Level[1] would be 4 and not 3.
    engine::SceneObject* hidden = engine::SceneObject::Create("Car");
    hidden->SetParent(fleet);
    hidden->AddComponent<tarnwick::CCar>()->Grade().SetValue(1);
    hidden->SetActive(false);

    auto* view = AddManager<features::CarStatsDebugView>("Stats", [&](features::CarStatsDebugView& v) {
        v.parent = fleet;
        v.mData = data;
        v.ShowTips = engine::CreateUIObject("Tips", nullptr)->AddComponent<engine::Label>();
        v.ShowTips2 = engine::CreateUIObject("Tips2", nullptr)->AddComponent<engine::Label>();
    });
    data->CarIncome.SetValue(2);
    view->Show();
    EXPECT_EQ(view->Car_Level[1], 3);
    EXPECT_EQ(view->Car_Level[0], 1);
    // Grades count from 0 in the data and from 1 in the text. With a car income of 2, the one car
    // of grade 0 earns 2 and the three of grade 1 earn 18 together, 6 each; the total's 20 is the
    // sum of these two.
    const std::string income = view->ShowTips2->Text();
    EXPECT_NE(income.find("一级汽车收益:2 "), std::string::npos) << income;
    EXPECT_NE(income.find("二级汽车收益:18 "), std::string::npos) << income;
    EXPECT_NE(income.find("总收益：20"), std::string::npos) << income;
    EXPECT_NE(view->ShowTips->Text().find("2级车辆:3辆"), std::string::npos);

    const mpz_class before = Money();
    // Two calls add 2 * 10^19 together, more than an unsigned 64-bit integer can hold, so the sum
    // must stay in mpz_class.
    view->setMyValue();
    view->setMyValue();
    EXPECT_EQ(Money() - before, mpz_class("20000000000000000000"));

    // Held through a Ref because the second view is gone after the step: the Ref then reads as
    // false, where a raw pointer would dangle.
    engine::Ref<features::CarStatsDebugView> second(
        engine::SceneObject::Create("Stats2")->AddComponent<features::CarStatsDebugView>());
    Step();
    EXPECT_FALSE(second) << "the first view keeps the place";
    EXPECT_EQ(features::CarStatsDebugView::Instance(), view);
}

}  // namespace
