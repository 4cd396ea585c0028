// The map views: an area's look per state, the region states, an area already opened when it
// arrives, and the border blink's timeline.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/world/WorldFixture.h"
#include "game/world/systems/ESAreaView.h"
#include "game/world/systems/ESRegionBehaviour.h"

namespace {

using tarnwick::UnlockState;

class MapViewsTest : public world_test::WorldTest {
protected:
    // The object stays inactive until _groundMaterial is set, so the area view never becomes
    // active without it. Call this after Boot, as the tests do. Without a ground, closed land is
    // expected in the inactive palette's colour.
    void AddViews(tarnwick::SchemeMaterialPtr ground = nullptr) {
        auto* object = engine::SceneObject::Create("Views");
        object->SetActive(false);
        areaView = object->AddComponent<tarnwick::ESAreaView>();
        areaView->_groundMaterial = std::move(ground);
        object->SetActive(true);
        object->AddComponent<tarnwick::ESRegionBehaviour>();
        Step(3);
    }
    const tarnwick::CoreConfig& Core() { return *Registered<tarnwick::MConfig>()->Core(); }
    // Stops at the first hidden city. False therefore means that at least one is hidden, not all
    // of them, and an area without cities counts as shown.
    static bool CitiesShown(tarnwick::CArea& a) {
        for (auto& c : a.Cities)
            if (!c->GetSceneObject().ActiveSelf()) return false;
        return true;
    }
    tarnwick::ESAreaView* areaView = nullptr;
};

TEST_F(MapViewsTest, EachStateHasItsLook) {
    tarnwick::CContinent* continent = MakeContinent({3});
    ASSERT_NE(Boot(continent), nullptr);
    AddViews();
    tarnwick::CArea& area = *areas[0];
    const auto& open = Core().MapAreaColors[0];
    const auto& locked = Core().MapInactiveColors;
    struct Case {
        UnlockState state;
        bool opened;
    };
    // An Unlocked step stands between the closed states, so each closed look has to be applied
    // again and cannot be left over from the case before.
    for (Case c : {Case{UnlockState::Locked, false}, Case{UnlockState::Unlocked, true},
                   Case{UnlockState::CanUnlockForMoney, false}, Case{UnlockState::Unlocked, true},
                   Case{UnlockState::CanUnlockForFree, false}}) {
        // The checks follow without a Step: the look has to change during the assignment itself.
        area.CurrentState = c.state;
        const auto& colors = c.opened ? open : locked;
        EXPECT_EQ(area.StateSprite->GetColor(), colors.StateColor);
        EXPECT_EQ(area.StateBorderSprite->GetColor(), colors.BorderColor);
        EXPECT_EQ(area.StateBorderSprite->SortingOrder(), c.opened ? -2000 : -2001);
        EXPECT_EQ(CitiesShown(area), c.opened);
        EXPECT_EQ(area.LockTransform->ActiveSelf(), !c.opened);
    }
    // Red is a marker: if Hidden repainted the sprite, the marker would be gone.
    area.StateSprite->SetColor(engine::Color::Red());
    area.CurrentState = UnlockState::Hidden;  // leaves everything as it is
    EXPECT_EQ(area.StateSprite->GetColor(), engine::Color::Red());
    // 9 is cast in to stand for a value outside the known states; ApplyState is called directly so
    // that the exception reaches the test.
    EXPECT_THROW(areaView->ApplyState(area, static_cast<UnlockState>(9)), std::out_of_range);
}

TEST_F(MapViewsTest, LandNotYetOpenedFollowsTheGroundMaterialAndOpenedLandKeepsItsColour) {
    // Stored before Boot, so the count is in place when the world starts: areas 0 and 1 are open,
    // 2 and 3 are not.
    store->SetInt("AreasOpened", 2);  // the fewest a save holds
    ASSERT_NE(Boot(MakeContinent({4})), nullptr);
    auto ground = std::make_shared<tarnwick::SchemeMaterial>("MapGround", "Flat");
    ground->SetColor(tarnwick::SchemeMaterial::ColorProperty, engine::Color::Blue());
    AddViews(ground);
    Step();
    const engine::Color open = Core().MapAreaColors[0].StateColor;
    EXPECT_EQ(areas[0]->StateSprite->GetColor(), open);
    EXPECT_EQ(areas[2]->StateSprite->GetColor(), engine::Color::Blue());
    // No area changes state here. Only the shared material does, so closed land has to pick up the
    // new colour by the next frame.
    ground->SetColor(tarnwick::SchemeMaterial::ColorProperty, engine::Color::Green());
    Step();
    EXPECT_EQ(areas[0]->StateSprite->GetColor(), open);
    EXPECT_EQ(areas[3]->StateSprite->GetColor(), engine::Color::Green());
    // The ground colours the fill only; the border keeps the inactive palette.
    EXPECT_EQ(areas[3]->StateBorderSprite->GetColor(), Core().MapInactiveColors.BorderColor);
    data->AreasOpened = 3;  // newly opened land takes its own colour; the rest stays ground
    Step();
    // Opened land is coloured by its own palette number, which need not equal its index.
    EXPECT_EQ(areas[2]->StateSprite->GetColor(),
              Core().MapAreaColors[std::size_t(areas[2]->ColorPaletteNumber)].StateColor);
    EXPECT_EQ(areas[3]->StateSprite->GetColor(), engine::Color::Green());
}

TEST_F(MapViewsTest, TheOpenedCountOpensAreasRegionAfterRegionAndSetsTheRegions) {
    store->SetInt("AreasOpened", 4);
    // Areas are numbered across regions: 0 to 2, 3 and 4, then 5 and 6. Four opened areas fill the
    // first region and reach one area into the second.
    tarnwick::CContinent* continent = MakeContinent({3, 2, 2});
    ASSERT_NE(Boot(continent), nullptr);
    AddViews();
    // The count was announced before the areas arrived: they show it all the same.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(areas[i]->CurrentState.Value(), i < 4 ? UnlockState::Unlocked : UnlockState::Locked) << i;
        if (i < 4) {
            EXPECT_TRUE(CitiesShown(*areas[i])) << i;  // locked ones keep the authored look
        }
    }
    EXPECT_EQ(data->RegionsOpened.Value(), 2);
    std::vector<UnlockState> regions;
    for (auto& r : continent->ChildRegions) regions.push_back(r->CurrentState.Value());
    // Region i is open while i <= RegionsOpened.
    EXPECT_EQ(regions, (std::vector<UnlockState>{UnlockState::Unlocked, UnlockState::Unlocked,
                                                 UnlockState::Unlocked}));
    // Region 2 now fails 2 <= 1 and becomes purchasable, while region 1 still passes 1 <= 1 and
    // stays open.
    data->RegionsOpened = 1;
    EXPECT_EQ(continent->ChildRegions[2]->CurrentState.Value(), UnlockState::CanUnlockForMoney);
    EXPECT_EQ(continent->ChildRegions[1]->CurrentState.Value(), UnlockState::Unlocked);
}

TEST_F(MapViewsTest, TheBlinkAlternatesTheBorderAlphaTwelveTimesAndEndsOpaque) {
    tarnwick::CContinent* continent = MakeContinent({1});
    ASSERT_NE(Boot(continent), nullptr);
    // Has to exist before the blink starts, as the completion message is looked up in it at the
    // end.
    engine::LogCapture log;
    tarnwick::CArea& area = *areas[0];
    area.StateBorderSprite->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
    area.MyShow();
    Step(1);  // tweens start in the next frame
    std::vector<float> alphaAtStepEnds;
    for (int i = 0; i < 12; ++i) {
        // Nine frames at 60 a second are 0.15 s, so the twelve steps take 108 frames, or 1.8 s.
        Step(9);  // 0.15 s
        alphaAtStepEnds.push_back(area.StateBorderSprite->GetColor().a);
    }
    // Even steps end faded at 0.3 and odd ones opaque. A linear fade of 0.7 over nine frames moves
    // about 0.078 a frame, so the 0.08 tolerance forgives being one frame off.
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(alphaAtStepEnds[static_cast<std::size_t>(i)], i % 2 == 0 ? 0.3f : 1.0f, 0.08f) << i;
    // Two spare frames let the last step finish, so the alpha can be compared with exactly 1.
    Step(2);
    EXPECT_FLOAT_EQ(area.StateBorderSprite->GetColor().a, 1.0f);
    // Blue still has its starting value, which shows that the blink left this channel alone.
    EXPECT_FLOAT_EQ(area.StateBorderSprite->GetColor().b, 0.6f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "闪缩完成！"));
}

}  // namespace
