// Colour conversions, rectangles and bounds, eases at fixed points, keyframed curves.
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Ease.h"
#include "engine/math/Rect.h"
#include "engine/math/curves/AnimationCurve.h"

using namespace engine;

TEST(ColorTest, HsvRoundTripKeepsHueAndSaturationAndDoesNotClampValue) {
    float h, s, v;
    // Value is the largest channel, 0xE1 / 255. Saturation is 1 because the smallest channel,
    // blue, is 0.
    Color::RGBToHSV(Color::FromRGBA8(0xA4, 0xE1, 0x00), h, s, v);
    EXPECT_NEAR(v, 0xE1 / 255.0f, 1e-6);
    EXPECT_NEAR(s, 1.0f, 1e-6);
    Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, 0xA4 / 255.0f, 1e-5);
    EXPECT_NEAR(back.g, 0xE1 / 255.0f, 1e-5);
    EXPECT_NEAR(back.b, 0, 1e-5);
    // With no saturation all channels equal the value, so 1.5 passes through unclamped unless the
    // last argument is false.
    Color over = Color::HSVToRGB(0, 0, 1.5f);
    EXPECT_FLOAT_EQ(over.r, 1.5f);
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0, 0, 1.5f, false).r, 1.0f);
    Color::RGBToHSV(Color(0.2f, 0.2f, 0.2f), h, s, v);
    // A grey has no spread between its channels, so hue and saturation must be set to 0, not
    // divided out.
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
}

TEST(RectTest, ContainsIsHalfOpenAndIntersectClampsToEmpty) {
    Rect r(10, 20, 100, 50);
    EXPECT_TRUE(r.Contains({10, 20}));
    // The rectangle spans x from 10 up to 110 and y from 20 up to 70, with the upper edges
    // outside.
    EXPECT_FALSE(r.Contains({110, 20}));
    EXPECT_FALSE(r.Contains({50, 70}));
    EXPECT_EQ(r.Intersect(Rect(200, 200, 5, 5)).width, 0);
    // The overlap runs from x 50 to 110 and from y 20 to 30, hence 60 by 10.
    EXPECT_EQ(r.Intersect(Rect(50, 0, 100, 30)), Rect(50, 20, 60, 10));
    // Given as centre and size, so y spans 0.1 to 0.9. Unlike Rect, the upper edge counts as
    // inside.
    Bounds b({0.5f, 0.5f, 0}, {1, 0.8f, 0});
    EXPECT_TRUE(b.Contains({0.5f, 0.9f, 0}));
    EXPECT_FALSE(b.Contains({0.5f, 0.95f, 0}));
    // Growing to take in x = 2 moves only the maximum; the minimum stays at 0.
    b.Encapsulate({2, 0.5f, 0});
    EXPECT_FLOAT_EQ(b.Max().x, 2);
    EXPECT_FLOAT_EQ(b.Min().x, 0);
}

// For example, OutQuint at 0.5 is 1 - 0.5^5 = 0.96875. The Back eases leave the 0 to 1 range on
// the way, yet still start at 0 and end at 1.
TEST(EaseTest, FixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << int(c.ease) << " at " << c.t;
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6) << int(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6) << int(c.ease);
    }
}

TEST(AnimationCurveTest, EaseInOutIsSmoothAndClampsOutsideItsKeys) {
    auto curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6);  // 3t^2 - 2t^3
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    auto line = AnimationCurve::Linear(0, 2, 2, 6);
    // The arguments are start time and value, then end time and value: the slope is (6 - 2) / 2 =
    // 2, so 2 + 0.5 * 2 = 3.
    EXPECT_NEAR(line.Evaluate(0.5f), 3, 1e-5);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    AnimationCurve steps;
    // The later key is added first, to show that keys are kept in order of time.
    steps.AddKey({1, 10});
    steps.AddKey({0, 0});
    EXPECT_FLOAT_EQ(steps.Keys().front().time, 0);
}
