// Hue, saturation and value against RGB, sector by sector, and the colours kept in the store.
#include "framework/core/types/ColorHSV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "framework/core/data/Prefs.h"

namespace {

using engine::Color;
using quillon::ColorHSV;

// Checks the conversions between RGB and ColorHSV in both directions, then the text form in which
// Prefs stores a colour. The conversion tests are tables of input and expected output, compared
// mostly within a small tolerance because the arithmetic is in floats. The Prefs tests need a
// store installed in PlayerPrefs, which their fixture opens in a temporary directory.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// The hue divided by 60 gives the sector and, as its fraction, the blend inside it: 30 is sector 0
// at 0.5, so green is half up. 360 gives 6, past sector 5, and takes the last branch with fraction
// 0, hence full blue.
TEST(ColorHSVTest, EachSectorOfTheHueWheel) {
    struct Case {
        const char* what;
        ColorHSV hsv;
        Color rgb;
    };
    for (const Case& c : std::vector<Case>{
             {"sector 0", {30, 1, 1}, {1, 0.5f, 0}},
             {"sector 1", {90, 1, 1}, {0.5f, 1, 0}},
             {"sector 2", {150, 1, 1}, {0, 1, 0.5f}},
             {"sector 3", {210, 1, 1}, {0, 0.5f, 1}},
             {"sector 4", {270, 1, 1}, {0.5f, 0, 1}},
             {"sector 5", {330, 1, 1}, {1, 0, 0.5f}},
             {"hue 360 is magenta, not red", {360, 1, 1}, {1, 0, 1}},
             {"a negative hue falls in the last sector", {-30, 1, 1}, {1, 0, 0.5f}},
             {"no saturation is grey", {123, 0, 0.4f, 0.25f}, {0.4f, 0.4f, 0.4f, 0.25f}},
             {"half saturation, half value", {0, 0.5f, 0.5f, 0.7f}, {0.5f, 0.25f, 0.25f, 0.7f}},
         }) {
        ExpectColor(ColorHSV::HSVtoRGB(c.hsv), c.rgb, c.what);
    }
}

TEST(ColorHSVTest, AHueThatIsNotANumberStaysDefined) {
    const Color c = ColorHSV::HSVtoRGB({std::numeric_limits<float>::quiet_NaN(), 0.5f, 1});
    EXPECT_EQ(c.r, 1);     // v
    // Blue is not compared, since it is the channel that would depend on the hue.
    EXPECT_EQ(c.g, 0.5f);  // p: the last sector, whatever the hue
}

TEST(ColorHSVTest, FromRGBCoversBlackGreyAndTheWrapBelowZero) {
    struct Case {
        const char* what;
        Color rgb;
        ColorHSV hsv;
    };
    // For {1, 0, 0.5} the hue is 60 * (0 - 0.5) / 1 = -30, and 360 is added. Black has no hue to
    // compute and gets -1.
    for (const Case& c : std::vector<Case>{
             {"red", Color::Red(), {0, 1, 1}},
             {"green", Color::Green(), {120, 1, 1}},
             {"blue", Color::Blue(), {240, 1, 1}},
             {"red above blue wraps", {1, 0, 0.5f, 0.3f}, {330, 1, 1, 0.3f}},
             {"black", {0, 0, 0, 0.5f}, {-1, 0, 0, 0.5f}},
         }) {
        const ColorHSV hsv = ColorHSV::RGBtoHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-4f) << c.what;
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-6f) << c.what;
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-6f) << c.what;
        EXPECT_EQ(hsv.a, c.hsv.a) << c.what;
    }

    const ColorHSV grey = Color(0.5f, 0.5f, 0.5f, 1);  // implicit, through RGBtoHSV
    // With equal channels the hue is 0 / 0. The way back still gives the exact grey, because a
    // saturation of 0 ignores the hue.
    EXPECT_TRUE(std::isnan(grey.h));
    EXPECT_EQ(grey.s, 0);
    const Color back = grey;  // implicit, through HSVtoRGB
    EXPECT_EQ(back, Color(0.5f, 0.5f, 0.5f, 1));
}

// _dir is declared before _store so that the store is destroyed before its directory object. The
// destructor takes the store out of PlayerPrefs first, so no pointer to a destroyed store is left
// there.
class PrefsColorTest : public ::testing::Test {
protected:
    PrefsColorTest() : _store(engine::PrefStore::Open(_dir.Path() / "p.db")) {
        engine::PlayerPrefs::Install(_store.get());
    }
    ~PrefsColorTest() override { engine::PlayerPrefs::Install(nullptr); }
    storage_test::TempDir _dir;
    std::unique_ptr<engine::PrefStore> _store;
};

TEST_F(PrefsColorTest, ColoursAreAHashAndEightUpperCaseDigits) {
    using quillon::Prefs;
    Prefs::SetColor("C", Color::Red());
    EXPECT_EQ(engine::PlayerPrefs::GetString("C", ""), "#FF0000FF");
    // Channels are rounded to a byte: 0.5 * 255 = 127.5 becomes 80 hex and 0.25 * 255 = 63.75
    // becomes 40.
    Prefs::SetColor("C", {0.5f, 0.25f, 1, 0});
    EXPECT_EQ(engine::PlayerPrefs::GetString("C", ""), "#8040FF00");
    EXPECT_EQ(Prefs::GetColor("C", Color::White()), Color::FromRGBA8(0x80, 0x40, 0xFF, 0x00));
    Prefs::SetColor("C", {2, -1, 0.999f, 1});  // out of range channels are clamped
    EXPECT_EQ(engine::PlayerPrefs::GetString("C", ""), "#FF00FFFF");

    const Color deflt = Color::FromRGBA8(10, 20, 30, 40);
    EXPECT_EQ(Prefs::GetColor("absent", deflt), deflt);
}

TEST_F(PrefsColorTest, AStoredTextThatIsNoColourAnswersTheDefault) {
    using quillon::Prefs;
    const Color deflt = Color::FromRGBA8(10, 20, 30, 40);
    for (const char* text :
         {"", "#", "FF0000FF", "#GG0000FF", "#FF0000F", "#FF0000FF0", "red", "#ff0000ff "}) {
        engine::PlayerPrefs::SetString("C", text);
        EXPECT_EQ(Prefs::GetColor("C", deflt), deflt) << '"' << text << '"';
    }
    struct Case {
        const char* text;
        Color colour;
    };
    // Six and three digits mean opaque, and in the short forms a digit is doubled, so 8 becomes
    // 0x88.
    for (const Case& c : std::vector<Case>{{"#ff0000ff", Color::Red()},
                                           {"#00FF00", Color::Green()},
                                           {"#F00", Color::Red()},
                                           {"#F008", Color::FromRGBA8(255, 0, 0, 0x88)}}) {
        engine::PlayerPrefs::SetString("C", c.text);
        EXPECT_EQ(Prefs::GetColor("C", deflt), c.colour) << c.text;
    }
}

}  // namespace
