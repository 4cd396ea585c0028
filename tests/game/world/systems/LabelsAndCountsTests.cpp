// The income label shows "+" and the money text of its amount, rises and goes back to the pool;
// the car recount values each grade at three times the one below; a coin signal restarts the
// city's bounce.
#include <gtest/gtest.h>

#include "game/app/pool/Pool.h"
#include "game/economy/moneytext/ConnectMoneyText.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/world/WorldFixture.h"
#include "game/world/components/CIncomeText.h"
#include "game/world/systems/ESCityView.h"
#include "game/world/systems/ESIncomeTextBehaviour.h"

namespace {

class LabelsAndCountsTest : public world_test::WorldTest {};

TEST_F(LabelsAndCountsTest, AnIncomeLabelShowsItsAmountRisesAndReturnsToThePool) {
    ASSERT_NE(Boot(MakeContinent({1})), nullptr);
    auto* labels = engine::SceneObject::Create("Labels")->AddComponent<tarnwick::ESIncomeTextBehaviour>();
    labels->_scaleCurve = tarnwick::WorldCurves::Authored().incomeTextScale;
    tarnwick::ConnectMoneyText(*labels);  // as the world scene connects its labels
    Step(2);
    auto labelTemplate = tarnwick::MakeIncomeTextTemplate("IncomeText");
    struct Case {
        mpz_class amount;
        std::string text;
    };
    const std::vector<Case> cases = {{0, "+0"}, {mpz_class("123456789012345678901234567890"), "+"}};
    for (const Case& c : cases) {
        engine::Transform* t =
            tarnwick::Pool::Spawn(labelTemplate, {2, 3, 0}, engine::Quaternion::Identity());
        ASSERT_NE(t, nullptr);
        auto* label = t->Owner().GetComponent<tarnwick::CIncomeText>();
        label->OnSpawnData = tarnwick::IncomeSpawnData{c.amount, {2, 3, 0}};
        Step(2);
        const std::string shown = label->Label->Text();
        if (c.text == "+0") {
            EXPECT_EQ(shown, "+0");
        } else {
            // Far past 64 bits: the money text of the whole amount, with its Chinese units.
            EXPECT_EQ(shown, "+" + tarnwick::MyNumericConversion::ConvertNumberToString(c.amount));
            EXPECT_GT(shown.size(), 4u);
        }
        Run(0.4);
        EXPECT_GT(t->Position().y, 3.1f);
        EXPECT_TRUE(t->Owner().ActiveSelf());
        Run(0.45);
        EXPECT_FALSE(t->Owner().ActiveSelf());  // back in the pool
        EXPECT_NEAR(t->Position().y, 3.5f, 1e-3);
    }
}

TEST_F(LabelsAndCountsTest, TheRecountValuesEachGradeThreeTimesTheOneBelow) {
    PrepareSlots({0, 0, 1, 2, -1, 7});
    ASSERT_NE(Boot(MakeContinent({2})), nullptr);
    AddFleet();
    Run(3);
    controller->UpdateMyCar();
    EXPECT_EQ(controller->CarNums, 5);
    // Income 2: 2 x (2 + 3 + 9 + 2187).
    EXPECT_EQ(controller->CarIncome, 2 * (2 + 3 + 9 + 2187));
    EXPECT_EQ(store->GetString("AllCarIncome", ""), controller->CarIncome.get_str());
    EXPECT_EQ(controller->CarLevelCounts[7], 1);
}

TEST_F(LabelsAndCountsTest, ACoinSignalRestartsTheCityBounce) {
    ASSERT_NE(Boot(MakeContinent({1})), nullptr);
    auto* views = engine::SceneObject::Create("Cities")->AddComponent<tarnwick::ESCityView>();
    const auto curves = tarnwick::WorldCurves::Authored();
    views->_sizeXCurve = curves.citySizeX;
    views->_sizeYCurve = curves.citySizeY;
    views->_sizeXCurveOnReceived = engine::AnimationCurve::Linear(0, 0, 1, 1);
    views->_sizeYCurveOnReceived = engine::AnimationCurve::Linear(0, 0, 1, 1);
    Step(2);
    tarnwick::CCity& city = *areas[0]->Cities[0];
    engine::Transform& building = city.BuildingRendererParent->GetTransform();
    Run(0.4);
    EXPECT_FLOAT_EQ(building.LocalScale().x, 1.0f);  // the pop-in ended at full size
    city.OnCoinReceived.Execute();
    Run(0.2);
    const float before = building.LocalScale().x;
    EXPECT_GT(before, 1.04f);
    city.OnCoinReceived.Execute();  // from t = 0 again
    Step(1);
    EXPECT_LT(building.LocalScale().x, 1.02f);
    Run(0.6);
    EXPECT_FLOAT_EQ(building.LocalScale().x, 1.15f);  // a linear bounce curve ends at its peak
}

}  // namespace
