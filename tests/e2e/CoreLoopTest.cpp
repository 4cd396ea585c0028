// The core loop of the real game from a fresh save, headless on its fixed time step, driven by
// clicks at the buttons' screen positions: a car is bought, three are bought and merged, income
// is upgraded and a province is unlocked, at the prices of the bars' curves. Then the game's
// executable buys on from that save and is killed right after its last purchase: the save it
// leaves, and the game restarted on it, hold every purchase and the balance it left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/support/GameFixture.h"
#include "e2e/support/GameProcess.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHitTest.h"
#include "game/app/managers/MData.h"
#include "game/economy/bars/UI_DowShow.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "scenes/Scenes.h"

namespace {

using tarnwick::MData;
using tarnwick::UI_DowShow;

std::vector<long> Compound(long price, long numerator, long divisor, int n) {
    std::vector<long> prices;
    for (int i = 0; i < n; ++i, price = price * numerator / divisor) prices.push_back(price);
    return prices;
}

engine::Vector2 ScreenCentre(const engine::Ref<engine::Button>& button) {
    return engine::RectTransform::Of(button->GetSceneObject()).WorldRect().Center();
}

int FilledSlots(const engine::PrefStore& store) {
    int filled = 0;
    for (int i = 0; i < MData::CarSlotCount; ++i)
        filled += store.GetInt(MData::CarSlotKey(i), -1) >= 0 ? 1 : 0;
    return filled;
}

// One purchase of the script: which button, which counter rises, and the prices it must show.
struct Purchase {
    const char* name;
    std::function<engine::Ref<engine::Button>(UI_DowShow&)> button;
    std::function<std::int32_t(MData&)> counter;
    std::function<long(UI_DowShow&)> price;
};

// Plays the loop frame by frame from the end-of-frame hook: waits until a button can be pressed,
// clicks its centre on screen, and checks the press two frames later.
class LoopScript {
public:
    explicit LoopScript(std::vector<Purchase> plan) : _plan(std::move(plan)) {}

    void Step() {
        auto& scenes = engine::Engine::Current()->Scenes();
        UI_DowShow* bar = scenes.FindFirstActiveOfType<UI_DowShow>();
        MData* data = scenes.FindFirstActiveOfType<MData>();
        if (!bar || !data || !bar->SetUp()) return;
        // The boot's fade swallows taps for its first seconds, as it does a player's.
        if (++_framesSetUp < SettleFrames) return;
        if (!_based) {
            _base = data->Money.Value() - data->AllMoney();
            _based = true;
            _earnedBeforeTaps = data->AllMoney();
        }
        // Taps on the bare map first: each pays its coins as they land on the balance.
        if (_taps < Taps) {
            if (_framesSetUp % 4 == 0) {
                engine::Input::InjectClick(MapPoint);
                ++_taps;
            }
            ++_framesSetUp;
            return;
        }
        if (!_tapsChecked) {
            if (++_framesSetUp < SettleFrames + Taps * 4 + 40) return;  // the last coins land
            const auto* tap = tarnwick::ClickAddMoneyController::Instance();
            const mpz_class perTap = tap ? tap->ClickEarningNums() : mpz_class(1);
            EXPECT_TRUE(tap);
            EXPECT_GE(data->AllMoney() - _earnedBeforeTaps, Taps * perTap);
            _tapsChecked = true;
        }
        if (_waitFrames > 0 && --_waitFrames > 0) return;
        if (_pending) {
            const Purchase& p = _plan[_next];
            EXPECT_EQ(p.counter(*data), _counterBefore + 1) << p.name;
            _spent += _priceBefore;
            // Income reaches the balance and the lifetime total, purchases the balance only.
            EXPECT_EQ(data->Money.Value() - data->AllMoney(), _base - _spent) << p.name;
            EXPECT_GE(data->Money.Value(), 0) << p.name;
            prices[p.name].push_back(_priceBefore);
            _pending = false;
            ++_next;
        }
        if (_next >= _plan.size()) {
            positions = {ScreenCentre(bar->m_AddCarBtn), ScreenCentre(bar->m_AddIncomeBtn)};
            if (data->Money.Value() >= 300) engine::Engine::Current()->RequestQuit();
            return;
        }
        const Purchase& p = _plan[_next];
        engine::Ref<engine::Button> button = p.button(*bar);
        if (!button || !button->GetSceneObject().ActiveInHierarchy() || !button->Interactable()) return;
        // Tap only what the screen shows at that point.
        if (engine::RaycastUI(ScreenCentre(button)).Get() != &button->GetSceneObject()) return;
        _counterBefore = p.counter(*data);
        _priceBefore = p.price(*bar);
        engine::Input::InjectClick(ScreenCentre(button));
        _pending = true;
        _waitFrames = 2;
    }
    bool Done() const { return _next >= _plan.size(); }

    std::map<std::string, std::vector<long>> prices;
    std::vector<engine::Vector2> positions;  // the buy and upgrade buttons

private:
    std::vector<Purchase> _plan;
    static constexpr int SettleFrames = 80;  // 4 s
    static constexpr int Taps = 6;
    static constexpr engine::Vector2 MapPoint{360, 700};  // the map, clear of both bars
    int _taps = 0;
    bool _tapsChecked = false;
    mpz_class _earnedBeforeTaps;
    int _framesSetUp = 0;
    std::size_t _next = 0;
    bool _pending = false, _based = false;
    int _waitFrames = 0;
    std::int32_t _counterBefore = 0;
    long _priceBefore = 0;
    mpz_class _base, _spent;
};

class CoreLoopTest : public e2e::GameFixture {
protected:
    // Runs the executable on the save and waits for its end; answers whether SIGKILL ended it.
    bool RunGame(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--headless", "--data-dir", dir.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const int status = e2e::RunGameExecutable(args);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        return killed;
    }
};

TEST_F(CoreLoopTest, AFreshGameBuysMergesUpgradesAndUnlocksAndAKillKeepsEveryPurchase) {
    auto carsBought = [](MData& d) { return d.CarsBought.Value(); };
    const Purchase car{"car", [](UI_DowShow& b) { return b.m_AddCarBtn; }, carsBought,
                       [](UI_DowShow& b) { return b.SpawnPrice().Value().get_si(); }};
    LoopScript script({
        car,
        car,
        car,
        {"merge", [](UI_DowShow& b) { return b.m_MergeBtn; }, [](MData& d) { return d.MergesBought.Value(); },
         [](UI_DowShow& b) { return b.MergePrice().Value().get_si(); }},
        {"upgrade", [](UI_DowShow& b) { return b.m_AddIncomeBtn; },
         [](MData& d) { return d.UpgradesBought.Value(); },
         [](UI_DowShow& b) { return b.UpgradePrice().Value().get_si(); }},
        {"unlock", [](UI_DowShow& b) { return b.m_AddAreaBtn; },
         [](MData& d) { return d.UnlocksBought.Value(); },
         [](UI_DowShow& b) { return b.UnlockPrice().Value().get_si(); }},
    });
    {
        auto store = Store();  // the first-run chat, played before, would keep the taps
        store->SetInt("MyChatGuide", 1);
        store->Save();
    }
    {
        engine::CommandLine line;
        line.headless = true;
        line.timeStep = 0.05;
        line.frames = 60000;  // at most 50 minutes of play
        line.dataDir = dir.string();
        engine::Application app(line);
        ASSERT_TRUE(app.Start());
        scenes::RegisterScenes(app, RICH_ASSET_DIR);
        auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] { script.Step(); });
        ASSERT_EQ(app.Run(), 0);
    }
    ASSERT_TRUE(script.Done());
    // The authored costs: a car 20, a merge 10, an upgrade 20, an area 500.
    EXPECT_EQ(script.prices["car"], Compound(20, 1050, 1000, 3));
    EXPECT_EQ(script.prices["merge"], (std::vector<long>{10}));
    EXPECT_EQ(script.prices["upgrade"], (std::vector<long>{20}));
    EXPECT_EQ(script.prices["unlock"], (std::vector<long>{500}));
    std::int32_t cars = 0, upgrades = 0;
    int filled = 0;
    {
        auto store = Store();
        EXPECT_EQ(store->GetInt("AreasOpened", -1), 3);
        EXPECT_EQ(store->GetInt("MergesBought", -1), 1);
        EXPECT_EQ(store->GetString("CarIncome", ""), "3");
        cars = store->GetInt("CarsBought", -1);
        upgrades = store->GetInt("UpgradesBought", -1);
        filled = FilledSlots(*store);
        EXPECT_EQ(cars, 3);
        EXPECT_EQ(filled, 2);  // one car at the start, three bought, three merged into one
    }

    // The executable buys a car and an upgrade on its fixed time step, with the timed save off, and
    // its replay kills it five frames after the second purchase: only what the purchases committed
    // themselves can be on disk, however fast or loaded the machine is.
    ASSERT_EQ(script.positions.size(), 2u);
    const auto replay = dir / "clicks.txt";
    {
        std::ofstream clicks(replay);
        clicks << "200 360 700\n";  // a tap on the map first, as a player's
        clicks << "240 " << script.positions[0].x << ' ' << script.positions[0].y << '\n';
        clicks << "270 " << script.positions[1].x << ' ' << script.positions[1].y << '\n';
        clicks << "275 kill\n";
    }
    const std::string before = Store()->GetString("Money", "");
    const std::string costBefore = Store()->GetString("AllBuyCarCost", "");
    const bool killed = RunGame(
        {"--replay", replay.string(), "--frames", "3600", "--time-step", "0.05", "--set", "dev.autosave=0"});
    ASSERT_TRUE(killed) << "the replay's kill did not end the game";
    std::string balance;
    {
        auto store = Store();
        EXPECT_EQ(store->GetInt("CarsBought", -1), cars + 1);
        EXPECT_EQ(store->GetInt("UpgradesBought", -1), upgrades + 1);
        EXPECT_EQ(FilledSlots(*store), filled + 1);
        EXPECT_EQ(store->GetString("CarIncome", ""), "4");
        EXPECT_EQ(mpz_class(store->GetString("AllBuyCarCost", "")), mpz_class(costBefore) + 23);
        // The balance went to disk with the purchases, not the one the game started with.
        balance = store->GetString("Money", "");
        EXPECT_NE(balance, before);
        EXPECT_GE(mpz_class(balance), 0);
    }

    EXPECT_FALSE(RunGame({"--frames", "60", "--time-step", "0.05"}));
    auto store = Store();
    EXPECT_EQ(store->GetInt("CarsBought", -1), cars + 1);
    EXPECT_EQ(store->GetInt("UpgradesBought", -1), upgrades + 1);
    EXPECT_EQ(FilledSlots(*store), filled + 1);
    EXPECT_GE(mpz_class(store->GetString("Money", "0")), mpz_class(balance));
}

}  // namespace
