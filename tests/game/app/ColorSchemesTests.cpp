// The colour scheme the game starts with: the choice table, the fallbacks on bad data and the
// manager's 0.3 s wait before it chooses.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameFixture.h"
#include "game/app/managers/ColorSchemeChoice.h"
#include "game/app/managers/MColorSchemes.h"
#include "game/app/managers/MData.h"

namespace {

using tarnwick::ColorSchemeChangeLogic;
using tarnwick::ColorSchemeChoice;
using tarnwick::ColorSchemesConfig;
using Kind = ColorSchemeChoice::Kind;

// Makes a list that passes the checks: scheme i carries the enum value i + 1 and names one
// material once. A count of 0 gives the empty list, and each test spoils only what it is about.
ColorSchemesConfig Schemes(int count, ColorSchemeChangeLogic logic, int interval = 1) {
    ColorSchemesConfig config;
    config.ChangeLogic = logic;
    config.Interval = interval;
    for (int i = 0; i < count; ++i) {
        tarnwick::ColorScheme scheme;
        scheme.AssociatedSchemeInEnum = static_cast<tarnwick::ColorSchemes>(i + 1);
        scheme.ColoredMaterialsList = {"MapGround"};
        config.ColorSchemesList.push_back(scheme);
    }
    return config;
}
// The index is stored as given, even when negative or past the end, since the bad ones are what
// the table tries. The logic below is level progression with interval 3, so that forcing can be
// told apart from it: level 7 over three schemes would give 7 / 3 = 2, while the forced case
// expects 1.
ColorSchemesConfig Forced(int count, int index) {
    ColorSchemesConfig config = Schemes(count, ColorSchemeChangeLogic::ChangeWithLevelProgression, 3);
    config.ForceSpecificScheme = true;
    config.ForcedSchemeIndex = index;
    return config;
}

// index is -1 unless kind is Index. logged tells whether the choice carries a problem text, which
// can come with a usable index too: interval 0 reports a problem and still gives scheme 0.
struct ChoiceCase {
    const char* name;
    ColorSchemesConfig config;
    int level;
    Kind kind;
    int index;
    bool logged;
};

TEST(ColorSchemeChoice, Table) {
    // The repeat sits in the second scheme, with another material between the two, so a check of
    // the first scheme or of neighbours alone would miss it.
    ColorSchemesConfig twice = Schemes(2, ColorSchemeChangeLogic::RandomEveryLevel);
    twice.ColorSchemesList[1].ColoredMaterialsList = {"MapGround", "Roads", "MapGround"};
    // With level progression the index is level / interval in whole numbers, modulo the number of
    // schemes: level 7, interval 3 and four schemes give 7 / 3 = 2, and level 4, interval 1 and
    // three schemes give 4 mod 3 = 1. Interval 0 can't be divided by, so the first scheme is
    // taken.
    const ChoiceCase cases[] = {
        {"level 7 / interval 3 mod 4 schemes",
         Schemes(4, ColorSchemeChangeLogic::ChangeWithLevelProgression, 3), 7, Kind::Index, 2, false},
        {"level 0 takes the first", Schemes(4, ColorSchemeChangeLogic::ChangeWithLevelProgression, 3), 0,
         Kind::Index, 0, false},
        {"past the list it wraps", Schemes(3, ColorSchemeChangeLogic::ChangeWithLevelProgression, 1), 4,
         Kind::Index, 1, false},
        {"forcing wins over the logic", Forced(3, 1), 7, Kind::Index, 1, false},
        {"a single scheme is used as it is", Schemes(1, ColorSchemeChangeLogic::RandomEveryLevel), 5,
         Kind::Index, 0, false},
        {"random every level", Schemes(3, ColorSchemeChangeLogic::RandomEveryLevel), 0, Kind::Random, -1,
         false},
        {"random every X levels", Schemes(3, ColorSchemeChangeLogic::RandomEveryXCompletedLevels, 2), 0,
         Kind::Random, -1, false},
        {"an empty list changes nothing", Schemes(0, ColorSchemeChangeLogic::RandomEveryLevel), 0, Kind::None,
         -1, true},
        {"interval 0 stops following the level",
         Schemes(3, ColorSchemeChangeLogic::ChangeWithLevelProgression, 0), 7, Kind::Index, 0, true},
        {"a negative forced index changes nothing", Forced(3, -1), 0, Kind::None, -1, true},
        {"a forced index past the list changes nothing", Forced(3, 3), 0, Kind::None, -1, true},
        {"a material listed twice changes nothing", twice, 0, Kind::None, -1, true},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice is a plain function of configuration and level, so no engine is needed. A
        // random choice comes back as a kind with index -1 and not as a drawn number, which keeps
        // the table repeatable.
        const ColorSchemeChoice choice = tarnwick::ChooseColorScheme(c.config, c.level);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(!choice.problem.empty(), c.logged);
    }
}

class ColorSchemesTest : public game_test::GameTest {};

TEST_F(ColorSchemesTest, TheSchemeIsChosenAfterAThirdOfASecondFromTheStoredLevel) {
    // Stored before MData is added, so the manager starts from level 7.
    store->SetInt("Level", 7);
    AddConfig();
    AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
    // The test keeps its own share of the configuration, because the chosen scheme is a pointer
    // into this list. Resizing the list while a scheme is current would leave that pointer
    // dangling.
    auto config = std::make_shared<ColorSchemesConfig>(
        Schemes(4, ColorSchemeChangeLogic::ChangeWithLevelProgression, 3));
    auto* schemes = AddManager<tarnwick::MColorSchemes>(
        "MColorSchemes", [&](tarnwick::MColorSchemes& m) { m._schemesConfig = config; });
    // 3 frames are 0.05 s: enough to register the manager, too few for the 0.3 s wait. The 20 that
    // follow reach 23 frames, about 0.38 s.
    Step(3);
    ASSERT_EQ(Registered<tarnwick::MColorSchemes>(), schemes);  // registered before the choice
    EXPECT_EQ(schemes->CurrentColorScheme().Value(), nullptr);
    Step(20);
    ASSERT_NE(schemes->CurrentColorScheme().Value(), nullptr);
    // 7 / 3 = 2, within the four schemes. Comparing addresses shows that the manager hands out the
    // entry of the list itself and not a copy.
    EXPECT_EQ(schemes->CurrentColorScheme().Value(), &config->ColorSchemesList[2]);
}

TEST_F(ColorSchemesTest, BadDataIsLoggedAndTheBootGoesOnWithoutAScheme) {
    AddConfig();
    AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
    auto config = std::make_shared<ColorSchemesConfig>(Forced(2, -4));
    engine::LogCapture log;
    auto* schemes = AddManager<tarnwick::MColorSchemes>(
        "MColorSchemes", [&](tarnwick::MColorSchemes& m) { m._schemesConfig = config; });
    // Half a second is past the wait, so a null scheme now means that the choice was refused, not
    // that it is still to come.
    Step(30);
    EXPECT_EQ(Registered<tarnwick::MColorSchemes>(), schemes);
    EXPECT_EQ(schemes->CurrentColorScheme().Value(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ColorSchemesManager]: the forced scheme index -4"));

    // No frame runs between adding this manager and the check, so the missing configuration has to
    // be reported during the enable itself.
    AddManager<tarnwick::MColorSchemes>("Unset", [](tarnwick::MColorSchemes&) {});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[ColorSchemesManager]: color schemes config is not stated"));
}

}  // namespace
