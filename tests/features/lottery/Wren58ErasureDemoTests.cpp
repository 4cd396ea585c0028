// The standalone scratch-off demo: a good template is laid over the cover and its progress shown;
// each kind of bad template is named in the log and binds nothing.
#include "features/lottery/Wren58ErasureDemo.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIGraphics.h"
#include "features/lottery/LotteryCard.h"
#include "support/EngineFixture.h"

namespace {

using features::Wren58ErasureDemo;

// Checks that the demo component, once switched on, places the object its template builds over the
// cover and writes the scratched share into the label. Build assembles a fresh demo and wires it
// while it is inactive; Template wraps a lambda, so each test decides what the component gets to
// instantiate. Every Build overwrites mask and label, so assertions concern the most recent demo.
class ErasureDemoTest : public testing_support::EngineTest {
protected:
    Wren58ErasureDemo* Build(tarnwick::ObjectTemplatePtr erasureTemplate) {
        engine::SceneObject* demo = engine::CreateUIObject("Demo", canvas, {0, 0}, {400, 300});
        // Stays inactive until template, cover and label are assigned, so that activation is the
        // moment the component first runs with its fields filled.
        demo->SetActive(false);
        mask = engine::CreateUIObject("Cover", demo, {0, 0}, {400, 300})->AddComponent<engine::Image>();
        mask->SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1));
        label = engine::CreateUIObject("Progress", demo, {0, -200}, {200, 40})->AddComponent<engine::Label>();
        label->SetText("-");
        auto* component = demo->AddComponent<Wren58ErasureDemo>();
        component->erasureTemplate = std::move(erasureTemplate);
        component->maskImg = mask;
        component->progressText = label;
        demo->SetActive(true);
        return component;
    }
    static tarnwick::ObjectTemplatePtr Template(std::function<engine::SceneObject*()> build) {
        return std::make_shared<const tarnwick::ObjectTemplate>(
            tarnwick::ObjectTemplate{"Erasure", std::move(build)});
    }

    engine::SceneObject* canvas = engine::CreateCanvas("Canvas");
    engine::Image* mask = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(ErasureDemoTest, ABoundErasureShowsTheScratchedFraction) {
    // The lambda creates its object without a parent; finding it under the cover afterwards proves
    // that the demo did the attaching.
    Wren58ErasureDemo* demo = Build(Template([] {
        engine::SceneObject* object = engine::CreateUIObject("Erasure", nullptr);
        object->AddComponent<engine::ScratchSurface>();
        return object;
    }));
    ASSERT_TRUE(demo->cardManager);
    EXPECT_EQ(demo->cardManager->GetSceneObject().Parent(), &mask->GetSceneObject());
    Step();
    engine::CollectUIGraphics();
    const engine::Rect cover = engine::RectTransform::Of(mask->GetSceneObject()).WorldRect();
    // One stroke at mid height from the left edge to the right edge uncovers a band, enough for a
    // progress above zero whatever the brush's width.
    demo->cardManager->ScratchAlong({cover.XMin(), cover.Center().y}, {cover.XMax(), cover.Center().y});
    EXPECT_GT(demo->cardManager->Progress(), 0);
    EXPECT_NE(label->Text(), "-");
    // The expected text comes from the measured progress rather than a literal, so only agreement
    // between label and surface is demanded.
    EXPECT_EQ(label->Text(), features::FormatPercent(demo->cardManager->Progress()));
}

TEST_F(ErasureDemoTest, ABadTemplateIsLoggedAndBindsNothing) {
    struct Case {
        const char* what;
        tarnwick::ObjectTemplatePtr erasureTemplate;
        const char* error;
    };
    const Case cases[] = {
        {"missing", nullptr, Wren58ErasureDemo::MissingTemplate},
        {"builds nothing", Template([] { return nullptr; }), Wren58ErasureDemo::NotCreated},
        {"no surface", Template([] { return engine::CreateUIObject("Plain", nullptr); }),
         Wren58ErasureDemo::NoSurface},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per case keeps an earlier case's error from satisfying this one.
        engine::LogCapture log;
        Wren58ErasureDemo* demo = Build(c.erasureTemplate);
        EXPECT_FALSE(demo->cardManager);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        // The placeholder set in Build must survive, since no progress exists without a bound
        // surface.
        EXPECT_EQ(label->Text(), "-");
    }
}

}  // namespace
