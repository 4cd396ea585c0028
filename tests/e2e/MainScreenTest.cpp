// The real game's main screen on a returning player's save, on its fixed time step, headless and
// in a window (SDL's dummy video driver, or Xvfb for the pictures): the income per second shows
// the stored estimate from the first second until the fleet has shown its cars, a tap's coins
// land on the balance, the entry columns keep every entry reachable with the developer tools on,
// the recording clock stands beside its button, modal panels draw over the tutorial's layer, and
// the window opens at the largest 9:16 size the display leaves room for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/support/GameFixture.h"
#include "e2e/support/LabelFit.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIHitTest.h"
#include "features/host/ShareManager.h"
#include "game/economy/bars/UI_DowShow.h"
#include "game/economy/bars/UI_TopShow.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/income/CoinsManager.h"
#include "game/economy/income/MyCarController.h"
#include "game/economy/sound/SetPanel.h"
#include "game/world/systems/ESCarBehaviour.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kStep = 0.05;

template <typename T>
T* Find() {
    return engine::Engine::Current()->Scenes().FindFirstActiveOfType<T>();
}

// Ten cars: four of grade 0, three of grade 1, three of grade 2 at a base income of 2.
const std::vector<int> kTenCars{0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr const char* kTenCarsEstimate = "80";  // 4 x 2 + 3 x 6 + 3 x 18

class MainScreenTest : public e2e::GameFixture {
protected:
    // A player past the chat and the tutorial, with cars of three grades in the first slots and
    // the estimate the last run stored for them.
    void ReturningPlayer(const std::vector<int>& grades, const std::string& estimate) {
        auto store = Store();
        store->SetInt("MyChatGuide", 1);
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("TutorialStepsCompleted", 4);
        store->SetString("Money", "5000");
        store->SetString("CarIncome", "2");
        for (std::size_t i = 0; i < grades.size(); ++i)
            store->SetInt("LevelOfCarNumber_" + std::to_string(i), grades[i]);
        store->SetInt("AllCarNums", static_cast<int>(grades.size()));
        store->SetString("AllCarIncome", estimate);
        // Signed in today already, so the sign-in does not open over the screen.
        const std::time_t now = std::time(nullptr);
        store->SetInt("MySignIn_CheckNums", 1);
        store->SetInt("MySignIn_DayNums", std::localtime(&now)->tm_wday);
        store->SetString("MySignIn_CheckTimes64", std::to_string(now));
        store->Save();
    }

    struct RunOptions {
        double seconds = 10;
        bool window = false;
        std::vector<std::pair<std::string, std::string>> settings;
        std::string screenshot;
    };
    // Runs the game; `each` sees every frame's end with the seconds since the money layer's
    // first frame (0 on that frame).
    int Run(const RunOptions& options, const std::function<void(double, engine::Application&)>& each) {
        headless = !options.window;
        e2e::RunOptions run;
        run.settings = options.settings;
        run.screenshot = options.screenshot;
        run.mainSceneOnly = false;
        double since = -1;
        return GameFixture::Run(
            options.seconds,
            [&](engine::Engine&) {
                if (since < 0 && !Find<tarnwick::AddMoneyController>()) return;
                since = since < 0 ? 0 : since + kStep;
                each(since, *App());
            },
            run);
    }

    // Where each coin of a tap on the bare map was when its flight ended, and the balance's
    // screen rectangle then.
    struct CoinLandings {
        std::vector<engine::Vector2> points;
        engine::Rect balance;
    };
    CoinLandings TapAndFollowTheCoins(bool window) {
        CoinLandings out;
        std::set<const engine::SceneObject*> flying;
        EXPECT_EQ(Run({.seconds = 8, .window = window},
                      [&](double since, engine::Application&) {
                          auto* coins = Find<tarnwick::CoinsManager>();
                          auto* top = Find<tarnwick::UI_TopShow>();
                          if (!coins || !top) return;
                          if (std::abs(since - 5.0) < 1e-6) engine::Input::InjectClick({360, 700});
                          for (const auto& coin : coins->GetSceneObject().Children()) {
                              // A landed coin is put away where its flight ended.
                              if (coin->ActiveSelf()) {
                                  flying.insert(coin.get());
                              } else if (flying.erase(coin.get())) {
                                  out.points.emplace_back(coin->GetTransform().Position());
                              }
                          }
                          if (engine::Label* balance = top->MoneyNums_Text.Get())
                              out.balance = engine::RectTransform::Of(balance->GetSceneObject()).WorldRect();
                      }),
                  0);
        return out;
    }

    // The desktop's host refuses to record; these runs stand where a host records, as a phone's does.
    static void RecordWhereTheHostRecords() {
        if (auto* share = Find<features::ShareManager>())
            share->HostStartRec = [](features::ShareManager::StartAnswer answer) { answer(true, ""); };
    }
    // Draws the frame as the game does and writes it to tests' artifacts.
    static void Photograph(engine::Application& app, const std::string& name) {
        engine::RenderBackend* backend = app.Backend();
        if (!backend || !app.Renderer()) return;
        backend->BeginFrame(24, 28, 40);
        app.Renderer()->Render();
        backend->EndFrame();
        const auto dir = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(backend->SavePng(dir / name));
    }
    // Pictures of the main screen with the developer tools on: its income per second as the
    // screen has faded in, the entries with the wheel's, and the recording clock running.
    void PhotographTheMainScreen(bool window) {
        ReturningPlayer(kTenCars, kTenCarsEstimate);
        const std::string mode = window ? "window" : "headless";
        ASSERT_EQ(
            Run({.seconds = 9, .window = window, .settings = {{"dev.tools", "1"}}},
                [&](double since, engine::Application& app) {
                    auto at = [since](double t) { return std::abs(since - t) < 1e-6; };
                    if (at(3.0)) Photograph(app, "main_income_" + mode + ".png");
                    if (at(3.5)) Photograph(app, "main_dev_tools_" + mode + ".png");
                    if (at(4.0)) RecordWhereTheHostRecords();
                    if (at(4.0))
                        for (auto* b :
                             engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
                            if (b->GetSceneObject().Name() == "RecordEntry")
                                engine::Input::InjectClick(
                                    engine::RectTransform::Of(b->GetSceneObject()).WorldRect().Center());
                    if (at(6.5)) Photograph(app, "main_recording_clock_" + mode + ".png");
                }),
            0);
    }

    std::filesystem::path dir;
};

TEST_F(MainScreenTest, IncomePerSecondShowsTheStoredEstimateWhileTheFleetRevealsItsCars) {
    ReturningPlayer(kTenCars, kTenCarsEstimate);
    const std::string expected = std::string(kTenCarsEstimate) + "元/秒";
    // The first frame from the first second on that showed another figure, and what it showed.
    double wrongAt = -1;
    std::string wrong;
    bool placed = false, shownAtFirstSecond = false;
    ASSERT_EQ(Run({.seconds = 200},
                  [&](double since, engine::Application&) {
                      auto* perSecond = tarnwick::AddMoneyController::Instance();
                      engine::Label* label = perSecond ? perSecond->EarningsSecond_T.Get() : nullptr;
                      if (!label || since < 1.0) return;
                      shownAtFirstSecond = shownAtFirstSecond || label->Text() == expected;
                      if (wrongAt < 0 && label->Text() != expected) {
                          wrongAt = since;
                          wrong = label->Text();
                      }
                      if (auto* fleet = Find<tarnwick::ESCarBehaviour>())
                          placed = placed || fleet->CarsPlaced();
                  }),
              0);
    EXPECT_TRUE(shownAtFirstSecond);
    EXPECT_LT(wrongAt, 0) << "showed " << wrong << " at " << wrongAt << " s";
    EXPECT_TRUE(placed);
    // The fleet's own recount, once every slot was revealed, found the same figure.
    EXPECT_EQ(Store()->GetString("AllCarIncome", ""), kTenCarsEstimate);
}

TEST_F(MainScreenTest, ATapsCoinsLandOnTheBalanceHeadlessAndInAWindow) {
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "headless");
        ReturningPlayer(kTenCars, kTenCarsEstimate);
        const CoinLandings landed = TapAndFollowTheCoins(window);
        ASSERT_FALSE(landed.points.empty());
        ASSERT_GT(landed.balance.width, 0);
        for (const engine::Vector2 p : landed.points)
            EXPECT_TRUE(landed.balance.Contains(p))
                << "a coin ended at (" << p.x << ", " << p.y << "), the balance spans (" << landed.balance.x
                << ", " << landed.balance.y << ") to (" << landed.balance.XMax() << ", "
                << landed.balance.YMax() << ")";
    }
}

// Every label of the main screen fits its rect: on a save with every area open (the unlock
// button's longest caption) and with the developer tools' entries.
TEST_F(MainScreenTest, EveryLabelOfTheMainScreenFitsItsRect) {
    ReturningPlayer(kTenCars, kTenCarsEstimate);
    {
        auto store = Store();
        store->SetInt("AreasOpened", 35);
        store->Save();
    }
    std::string overflowing;
    bool checked = false;
    ASSERT_EQ(Run({.seconds = 8, .settings = {{"dev.tools", "1"}}},
                  [&](double since, engine::Application&) {
                      if (std::abs(since - 6.0) > 1e-6) return;
                      overflowing = testing_support::Describe(testing_support::OverflowingLabels());
                      checked = true;
                  }),
              0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(overflowing, "");
}

// The screen rectangle an entry takes: its round button and its caption.
engine::Rect EntryRect(const engine::SceneObject& entry) {
    engine::Rect r = engine::RectTransform::Of(const_cast<engine::SceneObject&>(entry)).WorldRect();
    if (engine::SceneObject* caption = entry.FindChild("Caption")) {
        const engine::Rect c = engine::RectTransform::Of(*caption).WorldRect();
        const float x0 = std::min(r.x, c.x), y0 = std::min(r.y, c.y);
        r = {x0, y0, std::max(r.XMax(), c.XMax()) - x0, std::max(r.YMax(), c.YMax()) - y0};
    }
    return r;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// With the developer tools on, every entry (the wheel's among them) is reachable by a tap at its
// centre, on the screen, clear of both bars and of every other entry.
TEST_F(MainScreenTest, WithTheDeveloperToolsEveryEntryIsReachable) {
    ReturningPlayer(kTenCars, kTenCarsEstimate);
    std::vector<std::string> entries, unreachable, faults;
    ASSERT_EQ(
        Run({.seconds = 8, .settings = {{"dev.tools", "1"}}},
            [&](double since, engine::Application&) {
                if (std::abs(since - 6.0) > 1e-6) return;
                engine::SceneObject* column = nullptr;
                for (auto* b : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
                    if (b->GetSceneObject().Name() == "WheelEntry") column = b->GetSceneObject().Parent();
                auto* top = Find<tarnwick::UI_TopShow>();
                auto* bottom = Find<tarnwick::UI_DowShow>();
                if (!column || !top || !bottom) return;
                engine::CollectUIGraphics();
                const engine::Rect bars[] = {engine::RectTransform::Of(top->GetSceneObject()).WorldRect(),
                                             engine::RectTransform::Of(bottom->GetSceneObject()).WorldRect()};
                std::vector<engine::Rect> placed;
                for (const auto& entry : column->Children()) {
                    const engine::Rect r = EntryRect(*entry);
                    entries.push_back(entry->Name());
                    if (engine::RaycastUI(engine::RectTransform::Of(*entry).WorldRect().Center()).Get() !=
                        entry.get())
                        unreachable.push_back(entry->Name());
                    if (r.x < 0 || r.y < 0 || r.XMax() > 720 || r.YMax() > 1280)
                        faults.push_back(entry->Name() + " leaves the screen");
                    for (const engine::Rect& bar : bars)
                        if (Overlap(r, bar)) faults.push_back(entry->Name() + " covers a bar");
                    for (const engine::Rect& other : placed)
                        if (Overlap(r, other)) faults.push_back(entry->Name() + " overlaps an earlier entry");
                    placed.push_back(r);
                }
            }),
        0);
    EXPECT_GE(entries.size(), 13u);
    EXPECT_NE(std::find(entries.begin(), entries.end(), "WheelEntry"), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), "DebugEntry"), entries.end());
    EXPECT_EQ(unreachable, std::vector<std::string>{});
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The tutorial's tap step shows its plate over the map; the settings panel opened by its button
// then dims everything under it, the plate included.
TEST_F(MainScreenTest, TheSettingsPanelDrawsOverTheTutorialsPlate) {
    ReturningPlayer(kTenCars, kTenCarsEstimate);
    {
        auto store = Store();
        store->SetInt("TutorialStepsCompleted", 2);  // the tap-the-map step
        store->SetInt("CarsBought", 2);
        store->SetInt("MergesBought", 1);
        store->Save();
    }
    engine::Vector2 probe;
    bool plateShown = false, settingsShown = false;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_EQ(
        Run({.seconds = 8},
            [&](double since, engine::Application& app) {
                if (std::abs(since - 5.0) < 1e-6) {
                    engine::SceneObject* plate = nullptr;
                    for (auto* l : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Label>())
                        if (l->Text() == "点一下地图！") plate = l->GetSceneObject().Parent();
                    if (!plate) return;
                    engine::CollectUIGraphics();
                    const engine::Rect r = engine::RectTransform::Of(*plate).WorldRect();
                    probe = {r.x + 20, r.YMax() - 10};  // the plate's top corner, clear of its text
                    plateShown = true;
                    for (auto* b : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
                        if (b->GetSceneObject().Name() == "Settings")
                            engine::Input::InjectClick(
                                engine::RectTransform::Of(b->GetSceneObject()).WorldRect().Center());
                }
                if (std::abs(since - 6.0) < 1e-6) {
                    auto* settings = Find<tarnwick::SetPanel>();
                    settingsShown =
                        settings && settings->MyPanelCanvas && settings->MyPanelCanvas->Alpha() == 1;
                    app.Backend()->BeginFrame(0, 0, 0);
                    app.Renderer()->Render();
                    pixels = app.Backend()->ReadPixels(width, height);
                }
            }),
        0);
    ASSERT_TRUE(plateShown);
    ASSERT_TRUE(settingsShown);
    ASSERT_EQ(width, 720);
    ASSERT_EQ(pixels.size(), std::size_t(width) * std::size_t(height) * 4);
    // The plate is cream (about 250 in red); under the panel's half-black dimming it is not.
    const std::size_t at =
        (std::size_t(height - 1 - int(probe.y)) * std::size_t(width) + std::size_t(probe.x)) * 4;
    EXPECT_LT(pixels[at], 160) << "red " << int(pixels[at]) << " at (" << probe.x << ", " << probe.y << ")";
}

// A tap on the recording entry starts the clock, which stands on the screen right beside its
// button, on the side facing the map, clear of every other entry and of the bars.
TEST_F(MainScreenTest, TheRecordingClockStandsBesideItsButton) {
    ReturningPlayer(kTenCars, kTenCarsEstimate);
    engine::Rect clock, button;
    std::vector<engine::Rect> others;
    bool shown = false;
    ASSERT_EQ(
        Run({.seconds = 9},
            [&](double since, engine::Application&) {
                engine::Button* entry = nullptr;
                for (auto* b : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
                    if (b->GetSceneObject().Name() == "RecordEntry") entry = b;
                if (!entry) return;
                engine::CollectUIGraphics();
                if (std::abs(since - 5.0) < 1e-6) RecordWhereTheHostRecords();
                if (std::abs(since - 5.0) < 1e-6)
                    engine::Input::InjectClick(
                        engine::RectTransform::Of(entry->GetSceneObject()).WorldRect().Center());
                engine::SceneObject* label = entry->GetSceneObject().FindChild("RecClock");
                if (since < 7.0 || !label || !label->ActiveInHierarchy()) return;
                shown = true;
                clock = engine::RectTransform::Of(*label).WorldRect();
                button = engine::RectTransform::Of(entry->GetSceneObject()).WorldRect();
                others.clear();
                for (const auto& e : entry->GetSceneObject().Parent()->Children())
                    if (e.get() != &entry->GetSceneObject()) others.push_back(EntryRect(*e));
                others.push_back(
                    engine::RectTransform::Of(Find<tarnwick::UI_TopShow>()->GetSceneObject()).WorldRect());
                others.push_back(
                    engine::RectTransform::Of(Find<tarnwick::UI_DowShow>()->GetSceneObject()).WorldRect());
            }),
        0);
    ASSERT_TRUE(shown);
    EXPECT_GE(clock.x, 0);
    EXPECT_LE(clock.XMax(), 720);
    EXPECT_NEAR(clock.Center().y, button.Center().y, 1);
    // Beside it: the nearer edges a few pixels apart, the clock not over the button.
    const float gap = clock.x >= button.XMax() ? clock.x - button.XMax() : button.x - clock.XMax();
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 20);
    for (const engine::Rect& other : others) EXPECT_FALSE(Overlap(clock, other));
}

// The game's window opens as large as the display allows in the design's 9:16 shape: the largest
// such size inside 90 % of the usable area.
TEST_F(MainScreenTest, TheWindowOpensAtTheLargestNineBySixteenSizeTheDisplayLeavesRoomFor) {
    ReturningPlayer(kTenCars, kTenCarsEstimate);
    int width = 0, height = 0;
    SDL_Rect usable{};
    ASSERT_EQ(Run({.seconds = 2.5, .window = true},
                  [&](double, engine::Application& app) {
                      if (!app.Backend() || !app.Backend()->Window()) return;
                      SDL_GetWindowSize(app.Backend()->Window(), &width, &height);
                      SDL_GetDisplayUsableBounds(0, &usable);
                  }),
              0);
    ASSERT_GT(usable.w, 0);
    EXPECT_EQ(width * 16, height * 9);
    EXPECT_LE(width, 0.9 * usable.w);
    EXPECT_LE(height, 0.9 * usable.h);
    EXPECT_TRUE(width + 9 > 0.9 * usable.w || height + 16 > 0.9 * usable.h) << width << "x" << height;
}

// Not checks: pictures for a person to look at, kept as build artifacts.
TEST_F(MainScreenTest, PicturesOfTheMainScreenHeadless) {
    PhotographTheMainScreen(false);
}

TEST_F(MainScreenTest, PicturesOfTheMainScreenInAWindow) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    if ((driver && std::string(driver) == "dummy") || !display || !*display)
        GTEST_SKIP() << "needs a display (run under xvfb-run)";
    PhotographTheMainScreen(true);
}

}  // namespace
