// The real screens drawn headless both ways: boxes and fills blended straight onto the surface,
// and the same frame with every box through SDL's renderer, as the game drew them before. The
// main screen with no panel open, the sign-in that opens by itself and a shop come out the same
// to the last byte, and the direct road is the one the game takes.
#include <gtest/gtest.h>

#include "e2e/support/GameFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "features/signin/SignInPanel.h"
#include "game/app/managers/MData.h"
#include "game/economy/shops/EarningsSecondPanel.h"

namespace {

class DrawingPathsTest : public e2e::GameFixture {
protected:
    struct Drawn {
        std::size_t differ = 0;
        int shapesDirect = 0;
        bool drawn = false;
    };
    // The frame as it stands, three times the game's way (so the pictures' own copies settle),
    // then through the renderer.
    Drawn DrawBothWays() {
        Drawn d;
        engine::RenderBackend* backend = App()->Backend();
        engine::SceneRenderer* renderer = App()->Renderer();
        if (!backend || !renderer) return d;
        auto draw = [&](bool direct) {
            renderer->SetDirectShapes(direct);
            backend->BeginFrame(0, 0, 0);
            renderer->Render();
            int w = 0, h = 0;
            return backend->ReadPixels(w, h);
        };
        draw(true);
        draw(true);
        const auto direct = draw(true);
        d.shapesDirect = renderer->Stats().shapesDirect;
        const auto through = draw(false);
        renderer->SetDirectShapes(true);
        d.drawn = !direct.empty() && direct.size() == through.size();
        for (std::size_t k = 0; d.drawn && k < direct.size(); ++k) d.differ += direct[k] != through[k];
        return d;
    }
    static bool Shown(const engine::Ref<engine::CanvasGroup>& group) {
        return group && group->Alpha() == 1.0f;
    }
    // Waits `frames` frames of the main scene before drawing.
    static ScriptStep MainSceneFor(int frames) {
        auto seen = std::make_shared<int>(0);
        return [seen, frames] { return tarnwick::MData::Resolve() && ++*seen >= frames; };
    }
};

TEST_F(DrawingPathsTest, TheMainScreenWithNoPanelOpenIsTheSameBothWays) {
    SeedPlayedSave();
    Drawn d;
    RunScript(30, {MainSceneFor(60), [&] {
                       d = DrawBothWays();
                       return true;
                   }});
    ASSERT_TRUE(d.drawn);
    EXPECT_EQ(d.differ, 0u);
    EXPECT_GT(d.shapesDirect, 10);  // the bars, the buttons, the entries' faces
}

TEST_F(DrawingPathsTest, TheSignInThatOpensByItselfIsTheSameBothWays) {
    {
        auto store = Store();
        store->SetInt("MyChatGuide", 1);
        store->SetInt("MyTouchAddCarGuide", 1);
        store->Save();
    }
    Drawn d;
    RunScript(30, {[] {
                       auto* panel = Find<features::SignInPanel>();
                       return panel && Shown(panel->MyPanelCanvas);
                   },
                   MainSceneFor(20),
                   [&] {
                       d = DrawBothWays();
                       return true;
                   }});
    ASSERT_TRUE(d.drawn);
    EXPECT_EQ(d.differ, 0u);
    EXPECT_GT(d.shapesDirect, 10);
}

TEST_F(DrawingPathsTest, AnOpenShopIsTheSameBothWays) {
    SeedPlayedSave();
    Drawn d;
    RunScript(30,
              {MainSceneFor(40),
               [] {
                   Find<tarnwick::EarningsSecondPanel>()->OpenOrHideMyPanel(true);
                   return true;
               },
               [] { return Shown(Find<tarnwick::EarningsSecondPanel>()->MyPanelCanvas); }, MainSceneFor(20),
               [&] {
                   d = DrawBothWays();
                   return true;
               }});
    ASSERT_TRUE(d.drawn);
    EXPECT_EQ(d.differ, 0u);
    EXPECT_GT(d.shapesDirect, 10);
}

}  // namespace
