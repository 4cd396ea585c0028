// Curves from the asset, the Bezier point, the powers and the formatters.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/GameFixture.h"
#include "game/app/curves/Curves.h"
#include "game/world/utilities/UtilityCalculations.h"

namespace {

using engine::LogCapture;
using engine::Vector3;
using tarnwick::Curves;
using tarnwick::CurveType;
using tarnwick::UtilityCalculations;

using HelpersTest = game_test::GameTest;

// The order of steps matters: a lookup with nothing loaded, then one asset added by hand, then
// curves.json. Lookups are expected to stay with the first asset, and a missing asset or preset
// gives null and an error line.
TEST_F(HelpersTest, CurvesComeFromTheFirstLoadedAssetAndReportWhatIsMissing) {
    LogCapture log;
    EXPECT_EQ(Curves::EaseInOut(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[Curves]: 无法初始化值！ 项目中未找到 CurvesConfig 的实例。"));
    // Holds a single preset, so one asset can show both a curve that is found and one, FastIn,
    // that is reported as missing.
    auto partial = std::make_shared<tarnwick::CurvesConfig>();
    partial->CurvePresets[CurveType::EaseInOut] = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    tarnwick::CurvesConfig::AddLoaded(partial);
    auto authored = tarnwick::CurvesConfig::Load(game_test::ConfigDir() / "curves.json");  // loaded later
    ASSERT_NE(Curves::EaseInOut(), nullptr);
    EXPECT_FLOAT_EQ(Curves::EaseInOut()->Evaluate(1), 1);
    EXPECT_EQ(Curves::FastIn(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Curves]: Preset FastIn is not stated in config."));
    // Compares pointers: the preset must hand out the very curve object that Curves returns, not
    // an equal copy.
    EXPECT_EQ(tarnwick::AnimationCurvePreset{CurveType::EaseInOut}.Curve(), Curves::EaseInOut());
}

TEST_F(HelpersTest, BezierClampsItsParameterAndPassesItsEnds) {
    const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{3, 2, 0}, d{4, 0, 1};
    EXPECT_EQ(UtilityCalculations::GetPointOnBezierCurve(a, b, c, d, -0.5f), a);
    EXPECT_EQ(UtilityCalculations::GetPointOnBezierCurve(a, b, c, d, 2.0f), d);
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 9/8 + 4/8 = 2, y = 6/8 + 6/8 =
    // 1.5, and z = 1/8 comes from d alone.
    const Vector3 mid = UtilityCalculations::GetPointOnBezierCurve(a, b, c, d, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.5f);
    EXPECT_FLOAT_EQ(mid.z, 0.125f);
}

TEST_F(HelpersTest, PowersAndFormatters) {
    EXPECT_EQ(UtilityCalculations::Pow(3, 0), 1);
    // A negative exponent gives 1, just as zero does, and not 1/9.
    EXPECT_EQ(UtilityCalculations::Pow(3, -2), 1);
    EXPECT_EQ(UtilityCalculations::Pow(2, 10), 1024);
    EXPECT_DOUBLE_EQ(UtilityCalculations::Pow(4.0f, 0.5f), 2.0);
    struct Case {
        std::string (*format)(double);
        double value;
        const char* text;
    };
    // 万 is 10000, so 12345 splits into 1 and a rest of 2345, and a rest of zero is left out.
    // FormatDoubleShort keeps 99999 whole but turns 123456 into 123.456 thousands, rounded to
    // 123.5.
    const Case cases[] = {
        {UtilityCalculations::MyFormatDoubleLong, 12345, "1万2345"},
        {UtilityCalculations::MyFormatDoubleLong, 20000, "2万"},
        {UtilityCalculations::MyFormatDoubleLong, 999, "999"},
        {UtilityCalculations::FormatDoubleShort, 99999, "99999"},
        {UtilityCalculations::FormatDoubleShort, 123456, "123.5千"},
        {UtilityCalculations::FormatDoubleShort, 200000, "200千"},
        {UtilityCalculations::FormatDoubleShort, 1e70, "1E+70"},
        {UtilityCalculations::FormatDoubleLong, 2.5e9, "2.50亿"},
        {UtilityCalculations::FormatDoubleLong, 999, "999"},
        {UtilityCalculations::FormatDoubleLong, 1500, "1.50千"},
        {UtilityCalculations::FormatDoubleLong, 250000, "250.0千"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.value), c.text) << c.value;
}

}  // namespace
