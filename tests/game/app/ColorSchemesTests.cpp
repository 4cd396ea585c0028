// The colour scheme the game starts with: the choice table, the fallbacks on bad data, the
// manager's 0.3 s wait before it chooses, and what applying a scheme changes in the scene's look
// and gives back when the manager is disabled.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameFixture.h"
#include "game/app/managers/ColorSchemeChoice.h"
#include "game/app/managers/MColorSchemes.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/app/schemes/SceneLook.h"

namespace {

using tarnwick::ColorSchemeChangeLogic;
using tarnwick::ColorSchemeChoice;
using tarnwick::ColorSchemesConfig;
using Kind = ColorSchemeChoice::Kind;

// Builds a valid list of `count` schemes. All of them name the same material, which is allowed: a
// repeat counts as bad data only within the list of one scheme.
ColorSchemesConfig Schemes(int count, ColorSchemeChangeLogic logic, int interval = 1) {
    ColorSchemesConfig config;
    config.ChangeLogic = logic;
    config.Interval = interval;
    for (int i = 0; i < count; ++i) {
        tarnwick::ColorScheme scheme;
        // Values start at 1, so no scheme made here carries the enum's zero value.
        scheme.AssociatedSchemeInEnum = static_cast<tarnwick::ColorSchemes>(i + 1);
        scheme.ColoredMaterialsList = {"MapGround"};
        config.ColorSchemesList.push_back(scheme);
    }
    return config;
}
// The level logic stays set beside the forced index so that the two can disagree: at level 7 with
// three schemes the level would give 7 / 3 = 2, 2 mod 3 = 2, while Forced(3, 1) must give 1.
ColorSchemesConfig Forced(int count, int index) {
    ColorSchemesConfig config = Schemes(count, ColorSchemeChangeLogic::ChangeWithLevelProgression, 3);
    config.ForceSpecificScheme = true;
    config.ForcedSchemeIndex = index;
    return config;
}

struct ChoiceCase {
    const char* name;
    ColorSchemesConfig config;
    int level;
    Kind kind;
    // -1 whenever the choice names no scheme itself, for Kind::None and Kind::Random alike.
    int index;
    // Whether the choice must carry a problem text. This is separate from the kind: interval 0
    // reports a problem and still gives index 0.
    bool logged;
};

TEST(ColorSchemeChoice, Table) {
    // Only the second scheme is bad, and its repeats are not neighbours, so the check has to go
    // through every scheme and compare whole lists.
    ColorSchemesConfig twice = Schemes(2, ColorSchemeChangeLogic::RandomEveryLevel);
    twice.ColorSchemesList[1].ColoredMaterialsList = {"MapGround", "Roads", "MapGround"};
    // Following the level means level / interval in whole numbers, then modulo the scheme count: 7
    // / 3 = 2 and 2 mod 4 = 2; 4 / 1 = 4 and 4 mod 3 = 1. With three schemes the valid forced
    // indices are 0 to 2, so -1 and 3 test both edges.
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
        const ColorSchemeChoice choice = tarnwick::ChooseColorScheme(c.config, c.level);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.index, c.index);
        // The function hands its problem back as text; that the manager writes it to the log is
        // checked in BadDataIsLoggedAndTheBootGoesOnWithoutAScheme.
        EXPECT_EQ(!choice.problem.empty(), c.logged);
    }
}

class ColorSchemesTest : public game_test::GameTest {};

TEST_F(ColorSchemesTest, TheSchemeIsChosenAfterAThirdOfASecondFromTheStoredLevel) {
    // Must be stored before MData is added, so that the manager finds level 7 when it loads.
    store->SetInt("Level", 7);
    AddConfig();
    AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
    auto config = std::make_shared<ColorSchemesConfig>(
        Schemes(4, ColorSchemeChangeLogic::ChangeWithLevelProgression, 3));
    auto* schemes = AddManager<tarnwick::MColorSchemes>(
        "MColorSchemes", [&](tarnwick::MColorSchemes& m) { m._schemesConfig = config; });
    // Three frames are 0.05 s: enough to register, too short for the 0.3 s wait. The 20 frames
    // after them bring the total to about 0.38 s.
    Step(3);
    ASSERT_EQ(Registered<tarnwick::MColorSchemes>(), schemes);  // registered before the choice
    EXPECT_EQ(schemes->CurrentColorScheme().Value(), nullptr);
    Step(20);
    ASSERT_NE(schemes->CurrentColorScheme().Value(), nullptr);
    // Compares addresses: the current scheme is a pointer into the config's own list, so the
    // config must live as long as the pointer is used. Index 2 comes from level 7 / interval 3.
    EXPECT_EQ(schemes->CurrentColorScheme().Value(), &config->ColorSchemesList[2]);
}

TEST_F(ColorSchemesTest, BadDataIsLoggedAndTheBootGoesOnWithoutAScheme) {
    AddConfig();
    AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
    auto config = std::make_shared<ColorSchemesConfig>(Forced(2, -4));
    engine::LogCapture log;
    auto* schemes = AddManager<tarnwick::MColorSchemes>(
        "MColorSchemes", [&](tarnwick::MColorSchemes& m) { m._schemesConfig = config; });
    // Half a second, well past the wait, so a null scheme means none was chosen and not that the
    // choice is still to come.
    Step(30);
    EXPECT_EQ(Registered<tarnwick::MColorSchemes>(), schemes);
    EXPECT_EQ(schemes->CurrentColorScheme().Value(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ColorSchemesManager]: the forced scheme index -4"));

    // No frame is stepped before the check, so a missing config has to be reported as soon as the
    // manager is enabled.
    AddManager<tarnwick::MColorSchemes>("Unset", [](tarnwick::MColorSchemes&) {});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[ColorSchemesManager]: color schemes config is not stated"));
}

// A look with a ground material, a variant of it, a sky and a fog colour; each test lists the
// changes of its one scheme.
class ApplySchemeTest : public game_test::GameTest {
protected:
    using Color = engine::Color;
    // The fog and ground colours before any scheme. Both differ from the colours the schemes set,
    // so applying and giving back are each visible.
    static constexpr Color Sea{0.1f, 0.2f, 0.3f, 1};
    static constexpr Color Land{0.4f, 0.4f, 0.4f, 1};

    ApplySchemeTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Look");
        look = object->AddComponent<tarnwick::SceneLook>();
        look->SetFogColor(Sea);
        ground = Material("MapGround", "Flat", Land);
        variant = Material("Glowing", "Glow", Color::Red());
        look->skybox = Material("Sky", "Sky", Color::Blue());
        Material("Night", "Sky", Color::Black());
        AddConfig();
        AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
    }
    // Sets the main colour only. The emission colour stays unset, and the first test relies on
    // that to see it become unset again. The look finds materials by name, so a second one with
    // the same name would replace the first.
    tarnwick::SchemeMaterialPtr Material(const std::string& name, const std::string& shader, Color color) {
        auto material = std::make_shared<tarnwick::SchemeMaterial>(name, shader);
        material->SetColor(tarnwick::SchemeMaterial::ColorProperty, color);
        look->materials[name] = material;
        return material;
    }
    // Aims at the ground material. Without a variant name the colours below are applied; with one,
    // the variant's shader and colour are expected instead.
    static tarnwick::MaterialChange Change(const std::string& variantName = "") {
        tarnwick::MaterialChange change;
        change.TargetMaterial = "MapGround";
        change.MaterialVariant = variantName;
        change.MainColor = Color(1, 0.8f, 0.4f, 1);
        change.EmmisionColor = Color(0.1f, 0, 0, 1);
        return change;
    }
    // Starts the manager on a list of one scheme and waits for it to be applied.
    void Apply(tarnwick::ColorScheme scheme) {
        // Replaces whatever list the test gave, so tests need not fill it in.
        scheme.ColoredMaterialsList = {"MapGround"};
        config = std::make_shared<ColorSchemesConfig>();
        // With a single scheme the choice is index 0 whatever the logic and level, so every test
        // here knows which scheme it gets.
        config->ColorSchemesList = {scheme};
        schemes = AddManager<tarnwick::MColorSchemes>("MColorSchemes", [&](tarnwick::MColorSchemes& m) {
            m._schemesConfig = config;
            m._sceneLook = look;
        });
        Step(30);
        ASSERT_NE(schemes->CurrentColorScheme().Value(), nullptr);
    }
    Color Ground(const char* property = tarnwick::SchemeMaterial::ColorProperty) const {
        // The fallback is a colour no test uses, so a missing property fails a comparison instead
        // of matching by chance.
        return ground->GetColor(property).value_or(Color(9, 9, 9, 9));
    }
    // Deactivates the object without destroying it, so `schemes` can still be used afterwards.
    void Disable() {
        schemes->GetSceneObject().SetActive(false);
        Step();
    }

    tarnwick::SceneLook* look = nullptr;
    tarnwick::SchemeMaterialPtr ground, variant;
    std::shared_ptr<ColorSchemesConfig> config;
    tarnwick::MColorSchemes* schemes = nullptr;
};

TEST_F(ApplySchemeTest, ColoursFogAndSkyAreAppliedAndADisabledManagerGivesThemBack) {
    tarnwick::ColorScheme scheme;
    scheme.SchemeColors = {Change()};
    scheme.ChangeFogColor = true;
    scheme.FogColor = Color(0.9f, 0.95f, 1, 1);
    scheme.ChangeSkyboxMaterial = true;
    scheme.SchemeSkyboxMaterial = "Night";
    // Taken before the scheme is applied, because applying it overwrites look->skybox.
    const tarnwick::SchemeMaterialPtr sky = look->skybox;
    Apply(scheme);
    EXPECT_EQ(Ground(), Change().MainColor);
    EXPECT_EQ(Ground(tarnwick::SchemeMaterial::EmissionColorProperty), Change().EmmisionColor);
    EXPECT_EQ(look->FogColor(), scheme.FogColor);
    EXPECT_EQ(look->skybox, look->Material("Night"));

    Disable();
    EXPECT_EQ(Ground(), Land);
    // The emission colour had no value before the scheme, so giving it back means removing the
    // property, not setting it to black.
    EXPECT_FALSE(ground->GetColor(tarnwick::SchemeMaterial::EmissionColorProperty).has_value());
    EXPECT_EQ(look->FogColor(), Sea);
    EXPECT_EQ(look->skybox, sky);
}

TEST_F(ApplySchemeTest, AVariantLendsItsShaderAndColoursUntilDisabled) {
    tarnwick::ColorScheme scheme;
    scheme.SchemeColors = {Change("Glowing")};
    Apply(scheme);
    EXPECT_EQ(ground->Shader(), "Glow");
    // The change also carries a MainColor, but the variant's red wins over it.
    EXPECT_EQ(Ground(), Color::Red());
    Disable();
    EXPECT_EQ(ground->Shader(), "Flat");
    EXPECT_EQ(Ground(), Land);
}

TEST_F(ApplySchemeTest, TheTargetAsItsOwnVariantChangesNothing) {
    tarnwick::ColorScheme scheme;
    scheme.SchemeColors = {Change("MapGround")};
    Apply(scheme);
    EXPECT_EQ(ground->Shader(), "Flat");
    // Not even the change's own MainColor is applied; the whole entry is passed over.
    EXPECT_EQ(Ground(), Land);
}

TEST_F(ApplySchemeTest, TheFogIsGivenBackOnlyWhenItDiffersByASquaredDistanceOfAtLeastATenBillionth) {
    struct Case {
        float offset;  // on the red component
        bool givenBack;
    };
    // The squared distances are 1e-12 and 4e-10, on either side of the limit of 1e-10. The smaller
    // offset is still large enough to change the float, so the exact comparison below can tell a
    // kept fog from a restored one.
    for (Case c : {Case{1e-6f, false}, Case{2e-5f, true}}) {
        SCOPED_TRACE(c.offset);
        // The first row leaves the fog slightly off, so each row starts again from the exact
        // colour.
        look->SetFogColor(Sea);
        tarnwick::ColorScheme scheme;
        scheme.ChangeFogColor = true;
        scheme.FogColor = Color(Sea.r + c.offset, Sea.g, Sea.b, Sea.a);
        Apply(scheme);
        Disable();
        EXPECT_EQ(look->FogColor() == Sea, c.givenBack);
        // The old manager has to be gone before the next row adds another; the frame after it lets
        // the destruction take effect.
        engine::SceneObject::Destroy(&schemes->GetSceneObject());
        Step();
    }
}

TEST_F(ApplySchemeTest, AChangeLogicOutsideTheThreeIsAnErrorAfterTheSchemeWasApplied) {
    engine::LogCapture log;
    // Two schemes are needed, since a single one is used without asking the logic. Both get the
    // same change, so the ground colour is the same whichever one is picked.
    config = std::make_shared<ColorSchemesConfig>(Schemes(2, static_cast<ColorSchemeChangeLogic>(7)));
    for (auto& scheme : config->ColorSchemesList) scheme.SchemeColors = {Change()};
    AddManager<tarnwick::MWorld>("MWorld", [](tarnwick::MWorld&) {});  // the logic is bound after it
    AddManager<tarnwick::MColorSchemes>("MColorSchemes", [&](tarnwick::MColorSchemes& m) {
        m._schemesConfig = config;
        m._sceneLook = look;
    });
    Step(30);
    EXPECT_EQ(Ground(), Change().MainColor);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChangeLogic"));
}

}  // namespace
