// The round flow: a round ends once, on the first win or loss signal after its launch, and a
// victory raises the stored level by exactly one.
#include "game/app/managers/MGame.h"

#include <gtest/gtest.h>

#include "framework/core/managers/Operations.h"
#include "game/GameFixture.h"
#include "game/app/core/AppParameters.h"
#include "game/app/core/GameplayWindow.h"
#include "game/app/events/Events.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/app/operations/AppOperations.h"

namespace {

using tarnwick::Events;
using tarnwick::MGame;

class MGameTest : public game_test::GameTest {
protected:
    // The parameters and operations are in place before the managers that may use them. The
    // managers register over the next frames, so they are resolved only after the steps; resolving
    // earlier could give null.
    MGameTest() {
        auto* parameters = engine::SceneObject::Create("AppParameters");
        parameters->SetActive(false);
        // The round's fades need the UI manager; the menu mode skips them.
        parameters->AddComponent<tarnwick::AppParameters>()->_loadLevelInMenu = true;
        parameters->SetActive(true);
        auto* operations = engine::SceneObject::Create("Operations");
        operations->SetActive(false);
        operations->AddComponent<tarnwick::OnGameplayStartOperation>();
        operations->AddComponent<tarnwick::OnGameplayFinishOperation>();
        operations->AddComponent<quillon::Operations>();
        operations->SetActive(true);
        AddConfig();
        AddManager<tarnwick::MData>("MData", [](auto&) {});
        AddManager<tarnwick::MWorld>("MWorld", [](auto&) {});
        AddManager<MGame>("MGame", [](auto&) {});
        Step(3);
        game = Registered<MGame>();
        data = Registered<tarnwick::MData>();
        // The handlers capture `this`. The subscriptions are the last member and so are destroyed
        // first, before the journal they write to.
        subscriptions.Add(
            Events::RoundStarted().Subscribe([this](const engine::Unit&) { j.push_back("started"); }));
        subscriptions.Add(Events::RoundFinished().Subscribe(
            [this](bool victory) { j.push_back(victory ? "won" : "lost"); }));
    }
    // LaunchRound is a coroutine, so it has to be started on the engine's task runner; the frame
    // lets it get under way.
    void Launch() {
        engine.Tasks().Start(game->LaunchRound());
        Step();
    }
    MGame* game = nullptr;
    tarnwick::MData* data = nullptr;
    engine::CompositeDisposable subscriptions;
};

TEST_F(MGameTest, RoundFlowTable) {
    // 'L' launch, 'W' win signal, 'X' loss signal; each followed by a frame.
    struct Case {
        const char* script;
        testing_support::Journal journal;
        // How much the stored level rises during the row, not its absolute value: all rows share
        // one game and the level carries over.
        int levels;
    };
    // Only the first signal after a launch counts. In "LWX" the loss comes after the round has
    // ended and is ignored, and "W" without a launch does nothing. "LLW" announces two starts but
    // ends once and gives one level.
    const Case cases[] = {
        {"LW", {"started", "won"}, 1},
        {"LX", {"started", "lost"}, 0},
        {"LWW", {"started", "won"}, 1},
        {"LWX", {"started", "won"}, 1},
        {"LXW", {"started", "lost"}, 0},
        {"W", {}, 0},
        {"LLW", {"started", "started", "won"}, 1},
        {"LWLW", {"started", "won", "started", "won"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        j.clear();
        // The level left by the earlier rows; after "LW", for example, the next row starts from 1.
        const int before = data->Level.Value();
        for (const char* s = c.script; *s; ++s) {
            if (*s == 'L') Launch();
            if (*s == 'W') Events::WinConditionReached().Execute();
            if (*s == 'X') Events::LoseConditionReached().Execute();
            // 40 frames are about 0.67 s, so the round has fully ended and the level is stored
            // before the next letter.
            Step(40);  // past the finish operation's half second
        }
        EXPECT_EQ(j, c.journal);
        EXPECT_EQ(data->Level.Value() - before, c.levels);
        // Reads through a second connection, which proves that the level reached the file and is
        // not just held in memory. -1 would mean that the key is missing.
        EXPECT_EQ(OnDisk()->GetInt("Level", -1), data->Level.Value());
    }
}

TEST_F(MGameTest, TheLevelRisesOnlyAfterTheFinishOperation) {
    Launch();
    // Set between two launches to show that a new round clears the reward left from the one
    // before.
    game->AdditionalRoundReward.SetValue(7);
    Launch();
    EXPECT_EQ(game->AdditionalRoundReward.Value(), 0);
    Events::WinConditionReached().Execute();
    Step(20);  // a third of a second
    // The win is already signalled, but at 0.33 s the half-second finish operation is still
    // running. At 40 frames it is over and the level has risen.
    EXPECT_EQ(data->Level.Value(), 0);
    Step(20);
    EXPECT_EQ(data->Level.Value(), 1);
}

// The round manager and the menu both stand on the world: neither goes ahead before the world
// manager has registered.
class WaitsForTheWorldTest : public game_test::GameTest {
protected:
    // Sets up all that the round manager and the menu need except the world, which each test adds
    // later with AddWorld. The journal gets "menu" when the window's first callback runs.
    WaitsForTheWorldTest() {
        auto* operations = engine::SceneObject::Create("Operations");
        operations->SetActive(false);
        operations->AddComponent<tarnwick::OpenMainMenuOperation>();
        operations->AddComponent<quillon::Operations>();
        operations->SetActive(true);
        tarnwick::GameplayWindow::Install({[this](bool) -> engine::Task<void> {
                                               j.push_back("menu");
                                               co_return;
                                           },
                                           [](std::string) -> engine::Task<void> { co_return; }});
        AddConfig();
        AddManager<tarnwick::MData>("MData", [](auto&) {});
        Step(3);
    }
    void AddWorld() {
        AddManager<tarnwick::MWorld>("MWorld", [](auto&) {});
        // Gives the world time to register and whoever waits for it time to go on.
        Step(3);
    }
};

TEST_F(WaitsForTheWorldTest, TheRoundManagerRegistersOnlyAfterTheWorld) {
    AddManager<MGame>("MGame", [](auto&) {});
    // A full second without the world shows that the manager is really waiting and not merely slow
    // to register.
    Step(60);
    EXPECT_EQ(Registered<MGame>(), nullptr);
    AddWorld();
    EXPECT_NE(Registered<MGame>(), nullptr);
}

TEST_F(WaitsForTheWorldTest, TheMainMenuOpensOnlyOnceTheWorldIsUp) {
    // Started without waiting for its end, because it cannot finish until the test itself adds the
    // world.
    engine.Tasks().Start(quillon::Operations::Run<tarnwick::OpenMainMenuOperation>());
    Step(60);
    EXPECT_EQ(j, testing_support::Journal{});
    AddWorld();
    // Exactly one entry: the wait ends in a single opening.
    EXPECT_EQ(j, testing_support::Journal{"menu"});
}

}  // namespace
