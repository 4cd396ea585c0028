// Tagged pictures follow the chosen colour scheme: both an image and a sprite renderer on one
// object change, a missing entry is logged and changes nothing, and a picture with neither
// target removes its component.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/ecs/EcsWorld.h"
#include "framework/ecs/Entity.h"
#include "game/GameFixture.h"
#include "game/app/managers/MColorSchemes.h"
#include "game/app/managers/MData.h"
#include "game/app/schemes/CSColorSchemePictures.h"

namespace {

using tarnwick::CColorSchemePictureColor;
using tarnwick::CColorSchemePictureSprite;
using tarnwick::ColorSchemes;

class ColorSchemePicturesTest : public game_test::GameTest {
protected:
    // Builds everything a picture needs to be painted: the stored level, the managers, a list of
    // two schemes and one system each for colours and sprites. The level goes into the store
    // before MData is added, so the manager finds it there.
    void Boot(int level) {
        store->SetInt("Level", level);
        // The result is dropped; the call is made so that the ECS world exists before the systems
        // and pictures are added.
        quillon::EcsWorld::Instance();
        AddConfig();
        AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
        auto config = std::make_shared<tarnwick::ColorSchemesConfig>();
        config->ChangeLogic = tarnwick::ColorSchemeChangeLogic::ChangeWithLevelProgression;
        // Counting starts at 1 because the enum runs one ahead of the list: index 0 holds
        // ColorScheme1 and index 1 holds ColorScheme2.
        for (int i = 1; i <= 2; ++i) {
            tarnwick::ColorScheme scheme;
            scheme.AssociatedSchemeInEnum = static_cast<ColorSchemes>(i);
            config->ColorSchemesList.push_back(scheme);
        }
        AddManager<tarnwick::MColorSchemes>("MColorSchemes",
                                            [&](tarnwick::MColorSchemes& m) { m._schemesConfig = config; });
        engine::SceneObject::Create("Colours")->AddComponent<tarnwick::CSColorSchemePictureColor>();
        engine::SceneObject::Create("Sprites")->AddComponent<tarnwick::CSColorSchemePictureSprite>();
    }
    // The targets are added here, and the tests add the colour or sprite component afterwards, so
    // it finds whatever Image and SpriteRenderer the picture has. With both flags false it finds
    // neither.
    engine::SceneObject* Picture(const std::string& name, bool image, bool renderer) {
        auto* object = engine::SceneObject::Create(name);
        object->AddComponent<quillon::Entity>();
        if (image) object->AddComponent<engine::Image>();
        if (renderer) object->AddComponent<engine::SpriteRenderer>();
        return object;
    }
};

TEST_F(ColorSchemePicturesTest, PicturesTakeTheChosenSchemesColourAndSprite) {
    Boot(1);  // level 1 of interval 1 over two schemes: the second
    const engine::Color red = engine::Color::FromRGBA8(220, 40, 40);
    auto sprite = engine::Sprite::FromRGBA(1, 1, {255, 255, 255, 255});
    engine::SceneObject* both = Picture("Both", true, true);
    both->AddComponent<CColorSchemePictureColor>()->SchemesColors = {{ColorSchemes::ColorScheme2, red}};
    both->AddComponent<CColorSchemePictureSprite>()->SchemesSprites = {{ColorSchemes::ColorScheme2, sprite}};
    engine::SceneObject* other = Picture("OnlyFirst", true, false);
    // This picture knows only ColorScheme1 while the choice falls on ColorScheme2, which leads to
    // the missing entry: an error in the log and an unchanged image.
    other->AddComponent<CColorSchemePictureColor>()->SchemesColors = {{ColorSchemes::ColorScheme1, red}};
    // Read before any frame runs, so the later comparison is with the image's untouched colour.
    const engine::Color before = other->GetComponent<engine::Image>()->GetColor();

    engine::LogCapture log;
    // 3 frames are 0.05 s, well inside the manager's 0.3 s wait. The 30 that follow bring the
    // total to 0.55 s, past the choice.
    Step(3);
    EXPECT_NE(both->GetComponent<engine::Image>()->GetColor(), red);  // no scheme chosen yet
    Step(30);
    EXPECT_EQ(both->GetComponent<engine::Image>()->GetColor(), red);
    EXPECT_EQ(both->GetComponent<engine::SpriteRenderer>()->GetColor(), red);
    EXPECT_EQ(both->GetComponent<engine::Image>()->GetSprite(), sprite);
    EXPECT_EQ(both->GetComponent<engine::SpriteRenderer>()->GetSprite(), sprite);
    EXPECT_EQ(other->GetComponent<engine::Image>()->GetColor(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "OnlyFirst doesn't have color entry for 'ColorScheme2' color scheme."));
}

TEST_F(ColorSchemePicturesTest, APictureWithoutImageOrSpriteRendererRemovesItsComponent) {
    Boot(0);
    engine::LogCapture log;
    engine::SceneObject* bare = Picture("Bare", false, false);
    bare->AddComponent<CColorSchemePictureColor>();
    // 2 frames are 0.033 s, so the component is removed before any scheme is chosen: the check of
    // its targets doesn't depend on the choice.
    Step(2);
    EXPECT_EQ(bare->GetComponent<CColorSchemePictureColor>(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "[CColorSchemePictureColor]: Bare doesn't contain either Image nor SpriteRenderer "
                     "component!"));
    // 32 frames in all are about 0.53 s, so the scheme is chosen in this stretch and the systems
    // run with a picture that has lost its component.
    Step(30);  // the systems go on without it
}

}  // namespace
