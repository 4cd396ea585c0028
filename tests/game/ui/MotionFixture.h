#pragma once
// A manual-clock engine with the authored curves, a screen of a chosen size and a root canvas
// at a chosen scale, for the UI motion pieces.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/GameFixture.h"
#include "game/app/curves/CurvesConfig.h"
#include "support/EngineFixture.h"

namespace motion_test {

// Root tasks and routines end when they end; this records that they did.
struct Done {
    bool done = false;
    bool canceled = false;
};

inline engine::Task<void> Observe(engine::Task<void> task, std::shared_ptr<Done> done) {
    try {
        co_await task;
    } catch (const engine::OperationCanceled&) {
        done->canceled = true;
    }
    done->done = true;
}

class MotionTest : public testing_support::EngineTest {
protected:
    MotionTest() {
        curves = tarnwick::CurvesConfig::Load(game_test::ConfigDir() / "curves.json");
        engine::Screen::SetSize(1080, 1920);
    }

    // A root canvas whose UI unit is `scale` screen pixels, laid out over the screen.
    engine::SceneObject* Canvas(float scale = 1) {
        engine::SceneObject* root = engine::CreateUIObject("Canvas", nullptr);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetScaleFactor(scale);
        canvas->Layout();
        return root;
    }
    // A child stretched over its parent.
    engine::SceneObject* Stretched(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::CreateUIObject(name, parent);
        engine::RectTransform::Of(*object).Stretch();
        return object;
    }

    std::shared_ptr<Done> Start(engine::Task<void> task) {
        auto done = std::make_shared<Done>();
        engine.Tasks().Start(Observe(std::move(task), done));
        return done;
    }

    // Steps frames of `dt` until `condition` holds, at most `limit` frames; answers the seconds
    // of unscaled time that passed.
    template <typename F>
    double StepUntil(F condition, double dt = 1.0 / 60.0, int limit = 100000) {
        const double begin = engine::Time::UnscaledTime();
        for (int i = 0; i < limit && !condition(); ++i) Step(1, dt);
        return engine::Time::UnscaledTime() - begin;
    }

    std::shared_ptr<const tarnwick::CurvesConfig> curves;
};

}  // namespace motion_test
