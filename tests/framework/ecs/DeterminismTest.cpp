// 512 entities moved by three systems over 1,000 frames on the manual clock: the world ends in
// the same state, bit for bit, on every run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "EcsFixture.h"

using namespace ecs_test;
using quillon::Entity;
using quillon::SystemDeclaration;

namespace {

// Integrates positions in the fixed update, flips velocities at the walls in the late update and
// counts rests down in the update, then reduces the end state to one hash. CResting links the
// three systems: ESBounce enables it, which takes the entity out of ESMove's set, and ESRest
// destroys it so the entity can move again. RunWorld builds a fresh engine, plays a fixed script
// of frames and hashes positions, resting flags and ESMove's list. The test compares the hashes of
// three runs.
struct CPosition : quillon::EntityComponent<CPosition> {
    float x = 0, y = 0;
};
struct CVelocity : quillon::EntityComponent<CVelocity> {
    float x = 0, y = 0;
};
struct CResting : quillon::EntityComponent<CResting> {
    // Set by ESBounce, counted down once per frame by ESRest; the component goes when it reaches
    // zero or less.
    int framesLeft = 0;
};

// Moves every entity that has a velocity and is not resting.
class ESMove : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESMove, quillon::OnEntitySystem)
public:
    static void Declare(SystemDeclaration& d) {
        d.OnEntitiesWithComponents<CPosition, CVelocity>().OnEntitiesWithoutComponents<CResting>();
    }

protected:
    void OnSystemFixedUpdate() override {
        // The fixed step, not the frame's length, scales the motion.
        const float dt = static_cast<float>(engine::Time::FixedDeltaTime());
        for (Entity* e : AffectedEntities()) {
            auto* p = e->EComponent<CPosition>();
            auto* v = e->EComponent<CVelocity>();
            p->x += v->x * dt;
            p->y += v->y * dt;
        }
    }
};

// Reflects velocities at the walls; an entity hitting a wall rests for a few frames.
class ESBounce : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESBounce, quillon::OnEntitySystem)
public:
    static void Declare(SystemDeclaration& d) {
        d.SystemExecutionOrder(5).OnEntitiesWithComponents<CPosition, CVelocity>();
    }

protected:
    void OnSystemLateUpdate() override {
        for (Entity* e : AffectedEntities()) {
            auto* p = e->EComponent<CPosition>();
            auto* v = e->EComponent<CVelocity>();
            bool hit = false;
            if (p->x < -50 || p->x > 50) v->x = -v->x, hit = true;
            if (p->y < -50 || p->y > 50) v->y = -v->y, hit = true;
            // Resting entities are still in this set, so a further hit flips the velocity but does
            // not restart a rest already running.
            if (hit && !e->EComponent<CResting>()) {
                e->EnableComponent<CResting>();
                // The remainder keeps the sign of x, so the result runs from 0 to 6: x = 51.2
                // gives 3 + 3 = 6, x = -50.5 gives 3 - 2 = 1. A start of 0 ends at ESRest's first
                // count.
                e->EComponent<CResting>()->framesLeft = 3 + static_cast<int>(p->x) % 4;
            }
        }
    }
};

// Counts rests down and ends them.
class ESRest : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESRest, quillon::OnEntitySystem)
public:
    static void Declare(SystemDeclaration& d) {
        d.SystemExecutionOrder(-5).OnEntitiesWithComponents<CResting>();
    }

protected:
    void OnSystemUpdate() override {
        for (Entity* e : AffectedEntities()) {
            auto* rest = e->EComponent<CResting>();
            // A destroyed component's entity stays a member until the next end-of-frame pass.
            if (rest && --rest->framesLeft <= 0) engine::SceneObject::Destroy(rest);
        }
    }
};

// FNV-1a: xor a byte in, then multiply, wrapping modulo 2^64. Each call continues from the
// previous hash, so the order of the calls counts.
std::uint64_t Mix(std::uint64_t hash, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

std::uint64_t RunWorld() {
    engine::Log::SetStderr(false);
    // Time moves only by what Step is given, so real time has no part in the result.
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    quillon::EcsWorld::Instance();
    engine::SceneObject* systems = engine::SceneObject::Create("systems");
    systems->AddComponent<ESMove>();
    systems->AddComponent<ESBounce>();
    systems->AddComponent<ESRest>();
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 512; ++i) {
        auto* object = engine::SceneObject::Create("e" + std::to_string(i));
        auto* p = object->AddComponent<CPosition>();
        auto* v = object->AddComponent<CVelocity>();
        // A grid of 32 columns and 16 rows inside the walls: x from -48 to 45, y from -48 to 42.
        // Entity 33 starts at (-45, -42).
        p->x = static_cast<float>(i % 32) * 3 - 48;
        p->y = static_cast<float>(i / 32) * 6 - 48;
        v->x = static_cast<float>((i * 7) % 23) - 11;
        v->y = static_cast<float>((i * 13) % 19) - 9;
        objects.push_back(object);
    }
    for (int frame = 0; frame < 1000; ++frame) {
        engine.Step(1, (frame % 3 == 0) ? 0.021 : 1.0 / 60.0);
        // Hits frames 0, 97, ... 970, a different object each time. The odd ones switch off
        // objects 97, 291, 485, 167 and 361, which stay off to the end.
        if (frame % 97 == 0) objects[static_cast<std::size_t>(frame) % 512]->SetActive(frame % 2 == 0);
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (auto* object : objects) {
        auto* p = object->GetComponent<CPosition>();
        hash = Mix(hash, &p->x, sizeof p->x);
        hash = Mix(hash, &p->y, sizeof p->y);
        const bool resting = object->GetComponent<CResting>() != nullptr;
        hash = Mix(hash, &resting, sizeof resting);
    }
    const auto* move = systems->GetComponent<ESMove>();
    // Names go in by list order, so a different membership or order changes the hash even when all
    // positions agree. Pointers would differ between runs.
    for (Entity* e : move->AffectedEntities())
        hash = Mix(hash, e->GetSceneObject().Name().data(), e->GetSceneObject().Name().size());
    engine::Log::SetStderr(true);
    return hash;
}

TEST(EcsDeterminismTest, AThousandFramesOf512EntitiesGiveTheSameHashEveryRun) {
    const std::uint64_t first = RunWorld();
    EXPECT_EQ(RunWorld(), first);
    EXPECT_EQ(RunWorld(), first);
}

}  // namespace
