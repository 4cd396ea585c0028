// The particle emitter: bursts, rate, lifetime, duration and looping on the frame step, and its
// particles drawn in world space by the headless backend.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Tests a particle emitter by counting its live particles as time advances in 0.1 s steps, then by
// reading back the pixels of one drawn particle. Emitters are set up through a callback while
// their object is inactive, and activating the object starts them unless playOnAwake is off.
// Minimum and maximum lifetime are set equal, so each count can be worked out exactly.
class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // The object is inactive while setUp runs because activation starts play and fires the burst
    // at time 0 at once; settings made later would miss that start.
    ParticleSystem* Emitter(std::function<void(ParticleSystem&)> setUp) {
        SceneObject* o = SceneObject::Create("fx");
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        setUp(*ps);
        o->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstAndRateEmitWithinTheDurationAndParticlesDieAtTheirLifetime) {
    ParticleSystem* ps = Emitter([](ParticleSystem& p) {
        p.duration = 1;
        p.rateOverTime = 10;
        p.bursts = {{0, 5}, {0.5f, 3}};
        p.startLifetimeMin = p.startLifetimeMax = 0.25f;
    });
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 5);  // the burst at 0
    Step(1, 0.1);
    // The rate of 10 a second adds one particle in 0.1 s to the five from the burst.
    EXPECT_EQ(ps->ParticleCount(), 6);
    Step(2, 0.1);  // 0.3 s: the burst's particles die
    EXPECT_EQ(ps->ParticleCount(), 3);
    Step(2, 0.1);  // 0.5 s: the second burst
    // The rate particles from 0.3, 0.4 and 0.5 s are still younger than 0.25 s, and the second
    // burst adds three more.
    EXPECT_EQ(ps->ParticleCount(), 3 + 3);
    Step(5, 0.1);
    EXPECT_FALSE(ps->IsPlaying());  // the duration ran out
    Step(4, 0.1);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingRepeatsBurstsUntilStoppedAndEmitWorksWhenIdle) {
    ParticleSystem* ps = Emitter([](ParticleSystem& p) {
        p.duration = 0.5f;
        p.looping = true;
        p.rateOverTime = 0;
        p.bursts = {{0, 2}};
        p.startLifetimeMin = p.startLifetimeMax = 10;
    });
    Step(10, 0.1);  // cycles begin at 0, 0.5, 1.0
    // Three cycles of two particles. The 10 s lifetime outlasts the whole test, so a falling count
    // could only come from Clear.
    EXPECT_EQ(ps->ParticleCount(), 6);
    ps->Stop();
    Step(10, 0.1);
    // Stopping ends new bursts but leaves the living particles alone.
    EXPECT_EQ(ps->ParticleCount(), 6);
    ps->Emit(4);
    EXPECT_EQ(ps->ParticleCount(), 10);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheyAre) {
    auto backend = RenderBackend::Create({true, 720, 1280, ""});
    SceneRenderer renderer(*backend);
    auto* cam = SceneObject::Create("cam")->AddComponent<Camera>();
    cam->SetOrthographicSize(6.4f);
    cam->SetBackgroundColor(Color::FromRGBA8(10, 10, 10));
    Emitter([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startSpeed = 0;
        p.startSize = 1;
        p.startColor = Color(1, 0, 0, 1);
        p.startLifetimeMin = p.startLifetimeMax = 100;
    })->Emit(1);
    // No time step has run, so the particle is still at the emitter's origin, the middle of the
    // view.
    backend->BeginFrame(0, 0, 0);
    renderer.Render();
    int w = 0, h = 0;
    auto px = backend->ReadPixels(w, h);
    auto at = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    EXPECT_EQ(at(360, 640), (std::array<int, 3>{255, 0, 0}));
    // The particle is 1 unit wide and reaches 50 pixels from the centre, so 80 pixels out shows
    // the background.
    EXPECT_EQ(at(360 + 80, 640), (std::array<int, 3>{10, 10, 10}));  // one unit is 100 pixels
}

}  // namespace
