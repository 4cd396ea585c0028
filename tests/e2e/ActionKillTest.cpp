// Every kind of action of the real game, killed with SIGKILL right after it (or in the middle of
// what it grants later): the save the executable leaves holds the action whole or not at all.
// A run of the game in this process finds where the buttons are and at which frames they can be
// pressed; the executable then replays those clicks on the same fixed time step, with the timed
// save off, and its replay kills it at an exact frame, so nothing depends on the machine's speed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHitTest.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/lottery/LotteryPanel.h"
#include "features/signin/SignInPanel.h"
#include "features/wheel/TurntablePanel.h"
#include "game/app/managers/MData.h"
#include "game/economy/bars/UI_DowShow.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/EarningSingleItem.h"
#include "game/economy/shops/EarningsSecondPanel.h"
#include "game/economy/shops/MyRecruitmentItems.h"
#include "game/economy/shops/RecruitmentPanel.h"
#include "game/economy/shops/SingleItem.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/shops/UpgradeInfoPanel.h"
#include "scenes/Scenes.h"

namespace {

using tarnwick::MData;
using Save = std::map<std::string, std::string>;
using ButtonFinder = std::function<engine::Button*()>;

constexpr double kStep = 0.05;
const std::string kSeedMoney = "1000000000000";

template <typename T>
T* Find() {
    return engine::Engine::Current()->Scenes().FindFirstActiveOfType<T>();
}

engine::Button* NamedButton(const std::string& name) {
    for (engine::Button* button : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
        if (button->GetSceneObject().Name() == name) return button;
    return nullptr;
}

engine::Vector2 ScreenCentre(const engine::Button& button) {
    return engine::RectTransform::Of(button.GetSceneObject()).WorldRect().Center();
}

// Every row of the save file as text, read beside the game.
Save ReadSave(const std::filesystem::path& file) {
    Save rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &query, nullptr) == SQLITE_OK)
            while (sqlite3_step(query) == SQLITE_ROW) {
                const unsigned char* value = sqlite3_column_text(query, 1);
                rows[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] =
                    value ? reinterpret_cast<const char*>(value) : "";
            }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
}

std::string At(const Save& save, const std::string& key, const std::string& otherwise = "") {
    auto it = save.find(key);
    return it == save.end() ? otherwise : it->second;
}
long Int(const Save& save, const std::string& key, long otherwise = 0) {
    const std::string text = At(save, key);
    return text.empty() ? otherwise : std::stol(text);
}
int FilledSlots(const Save& save) {
    int filled = 0;
    for (int i = 0; i < MData::CarSlotCount; ++i) filled += Int(save, MData::CarSlotKey(i), -1) >= 0 ? 1 : 0;
    return filled;
}
bool MoneyBelowSeed(const Save& save) {
    return mpz_class(At(save, "Money", kSeedMoney)) < mpz_class(kSeedMoney);
}
// A key under the prefix that the save holds now and the seed did not, or with another value.
bool ChangedUnder(const Save& seed, const Save& after, const std::string& prefix) {
    for (const auto& [key, value] : after)
        if (key.rfind(prefix, 0) == 0 && At(seed, key, "\x01") != value) return true;
    return false;
}

struct ActionCase {
    const char* name;
    std::vector<ButtonFinder> presses;  // pressed in turn; the last one is the action
    int killAfterFrames;                // after the action's click
    bool expectDone;                    // false: killed before the action may take anything
    std::function<bool(const Save&, const Save&)> spent, granted;  // (seed, after the end)
    bool quitInstead = false;  // the run ends by a clean quit at that frame, not by a kill
};

void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

// Presses each button once it has been shown, pressable and on top for a few frames (panels
// finish their opening first), and notes the frame and place of every click.
class Scout {
public:
    explicit Scout(const ActionCase& c) : _case(c) {}

    struct Click {
        long frame;
        engine::Vector2 at;
    };
    std::vector<Click> clicks;

    void Step() {
        ++_frame;
        NoteWhenTheBarIsReady();
        if (!_ready || _next >= _case.presses.size()) return;
        // The sign-in opens by itself on a first day; only its own case presses in it.
        if (_frame % 2 == 0 && std::string(_case.name) != "claim")
            if (auto* signIn = Find<features::SignInPanel>();
                signIn && signIn->MyPanelCanvas && signIn->MyPanelCanvas->Alpha() == 1.0f)
                if (engine::Button* close = signIn->CloseTaskPanel.Get(); close && Pressable(*close)) {
                    Press(*close);
                    _stable = 0;
                    return;
                }
        engine::Button* button = _case.presses[_next]();
        if (!button || !Pressable(*button)) {
            _stable = 0;
            return;
        }
        if (++_stable < StableFrames) return;
        Press(*button);
        _stable = 0;
        ++_next;
        if (_next == _case.presses.size()) _quitAt = _frame + _case.killAfterFrames + 5;
    }
    bool Finished() const { return _quitAt > 0 && _frame >= _quitAt; }

private:
    static constexpr int SettleFrames = 80;
    static constexpr int StableFrames = 12;
    void NoteWhenTheBarIsReady() {
        if (_ready) return;
        auto* bar = Find<tarnwick::UI_DowShow>();
        if (bar && bar->SetUp() && ++_setUpFrames >= SettleFrames) _ready = true;
    }
    static bool Pressable(engine::Button& b) {
        return b.GetSceneObject().ActiveInHierarchy() && b.Interactable() &&
               engine::RaycastUI(ScreenCentre(b)).Get() == &b.GetSceneObject();
    }
    void Press(engine::Button& b) {
        engine::Input::InjectClick(ScreenCentre(b));
        clicks.push_back({_frame + 1, ScreenCentre(b)});  // the shell feeds it to the next frame
    }

    const ActionCase& _case;
    long _frame = -1;
    int _setUpFrames = 0, _stable = 0;
    bool _ready = false;
    std::size_t _next = 0;
    long _quitAt = -1;
};

class ActionKillTest : public e2e::GameFixture, public ::testing::WithParamInterface<ActionCase> {
protected:
    // A player past the first-run hints with a rich balance and three cars of grade 0.
    void Seed(const std::function<void(engine::PrefStore&)>& more = nullptr) {
        std::filesystem::remove(dir / "prefs.sqlite");
        auto store = engine::PrefStore::Open(dir / "prefs.sqlite");
        store->SetInt("MyChatGuide", 1);
        store->SetInt("MyTouchAddCarGuide", 1);
        store->SetInt("TutorialStepsCompleted", 99);
        store->SetString("Money", kSeedMoney);
        for (int i = 0; i < 3; ++i) store->SetInt(MData::CarSlotKey(i), 0);
        store->SetInt("AllCarNums", 3);
        if (more) more(*store);
        store->Save();
    }

    std::vector<Scout::Click> ScoutClicks(const ActionCase& c) {
        Seed();
        Scout scout(c);
        engine::CommandLine line;
        line.headless = true;
        line.timeStep = kStep;
        line.frames = 4000;
        line.dataDir = dir.string();
        line.settings = {{"dev.autosave", "0"}};
        engine::Application app(line);
        EXPECT_TRUE(app.Start());
        scenes::RegisterScenes(app, RICH_ASSET_DIR);
        auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
            scout.Step();
            if (scout.Finished()) engine::Engine::Current()->RequestQuit();
        });
        app.Run();
        return scout.clicks;
    }

    // Runs the executable on a fresh seed with the clicks and a kill (or a quit) at `endFrame`;
    // answers whether it ended as asked.
    bool RunAndEnd(const std::vector<Scout::Click>& clicks, long endFrame, bool quit,
                   const std::function<void(engine::PrefStore&)>& seed = nullptr) {
        Seed(seed);
        const auto replay = dir / "clicks.txt";
        {
            std::ofstream out(replay);
            for (const auto& c : clicks) out << c.frame << ' ' << c.at.x << ' ' << c.at.y << '\n';
            if (!quit) out << endFrame << " kill\n";
        }
        const int status = e2e::RunGameExecutable({"--headless", "--data-dir", dir.string(), "--time-step",
                                                   "0.05", "--frames", "4000", "--set", "dev.autosave=0",
                                                   "--replay", replay.string()});
        return quit ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                    : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

TEST_P(ActionKillTest, AKillOrQuitRightAfterTheActionLeavesItWholeOrUntouched) {
    const ActionCase& c = GetParam();
    const std::vector<Scout::Click> clicks = ScoutClicks(c);
    ASSERT_EQ(clicks.size() >= c.presses.size(), true) << c.name << ": the buttons never became pressable";
    Seed();
    const Save seed = ReadSave(dir / "prefs.sqlite");
    ASSERT_TRUE(RunAndEnd(clicks, clicks.back().frame + c.killAfterFrames, c.quitInstead)) << c.name;
    const Save after = ReadSave(dir / "prefs.sqlite");
    ASSERT_FALSE(after.empty()) << c.name << ": the save cannot be read";
    const bool spent = c.spent(seed, after), granted = c.granted(seed, after);
    EXPECT_EQ(spent, granted) << c.name << (spent ? ": spent but not granted" : ": granted but not spent");
    EXPECT_EQ(spent, c.expectDone) << c.name
                                   << (c.expectDone ? ": the action was lost" : ": taken too early");
}

// What a kill took away between an action and its grant is settled at the next start: the price
// of a card bought and never scratched to its end comes back, and a lucky reward of the wheel
// noted but not yet paid is paid.
TEST_F(ActionKillTest, TheNextStartSettlesAnUnscratchedCardAndAnOwedLuckyReward) {
    struct Owed {
        const char* key;
        int value;
        long atLeast;
    };
    for (const Owed& owed : {Owed{"LotteryUnscratched", 0, 5000}, Owed{"TurntableLuckyOwed", 8, 1000}}) {
        const std::string key = owed.key;
        ASSERT_TRUE(RunAndEnd({}, 120, true, [&](engine::PrefStore& store) {
            if (owed.value == 0)
                store.SetString(key, "5000");
            else
                store.SetInt(key, owed.value);
        })) << key;
        const Save after = ReadSave(dir / "prefs.sqlite");
        EXPECT_EQ(after.count(key), 0u) << key << " is settled once";
        EXPECT_GE(mpz_class(At(after, "Money", "0")) - mpz_class(kSeedMoney), owed.atLeast) << key;
    }
}

ButtonFinder Bar(engine::Ref<engine::Button> tarnwick::UI_DowShow::*button) {
    return [button]() -> engine::Button* {
        auto* bar = Find<tarnwick::UI_DowShow>();
        return bar ? (bar->*button).Get() : nullptr;
    };
}
ButtonFinder Named(const char* name) {
    return [name] { return NamedButton(name); };
}
template <typename Panel, typename Row, typename Base>
ButtonFinder FirstRow(std::vector<engine::Ref<Row>> Panel::*rows, engine::Ref<engine::Button> Base::*button) {
    return [rows, button]() -> engine::Button* {
        auto* panel = Find<Panel>();
        if (!panel || (panel->*rows).empty() || !(panel->*rows)[0]) return nullptr;
        Base* row = (panel->*rows)[0].Get();
        return (row->*button).Get();
    };
}
template <typename Panel>
ButtonFinder Member(engine::Ref<engine::Button> Panel::*button) {
    return [button]() -> engine::Button* {
        auto* panel = Find<Panel>();
        return panel ? (panel->*button).Get() : nullptr;
    };
}
auto Counter(const char* key) {
    return [key](const Save& seed, const Save& after) { return Int(after, key) > Int(seed, key); };
}
auto Under(const char* prefix) {
    return [prefix](const Save& seed, const Save& after) { return ChangedUnder(seed, after, prefix); };
}
bool MoneySpent(const Save&, const Save& after) {
    return MoneyBelowSeed(after);
}

using tarnwick::UI_DowShow;

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ActionKillTest,
    ::testing::Values(
        ActionCase{"car",
                   {Bar(&UI_DowShow::m_AddCarBtn)},
                   1,
                   true,
                   Counter("CarsBought"),
                   [](const Save& s, const Save& a) { return FilledSlots(a) == FilledSlots(s) + 1; }},
        // In the merge's flight: the slots show the old cars for a second more.
        ActionCase{"merge",
                   {Bar(&UI_DowShow::m_MergeBtn)},
                   5,
                   true,
                   Counter("MergesBought"),
                   [](const Save& s, const Save& a) { return FilledSlots(a) == FilledSlots(s) - 2; }},
        ActionCase{"merge then quit",
                   {Bar(&UI_DowShow::m_MergeBtn)},
                   5,
                   true,
                   Counter("MergesBought"),
                   [](const Save& s, const Save& a) { return FilledSlots(a) == FilledSlots(s) - 2; },
                   true},
        ActionCase{"upgrade",
                   {Bar(&UI_DowShow::m_AddIncomeBtn)},
                   1,
                   true,
                   Counter("UpgradesBought"),
                   [](const Save&, const Save& a) { return At(a, "CarIncome") == "3"; }},
        ActionCase{
            "unlock",
            {Bar(&UI_DowShow::m_AddAreaBtn)},
            1,
            true,
            Counter("UnlocksBought"),
            [](const Save& s, const Save& a) { return Int(a, "AreasOpened", 2) > Int(s, "AreasOpened", 2); }},
        ActionCase{"tap upgrade shop",
                   {Named("UpgradeEntry"),
                    Member<tarnwick::UpgradeInfoPanel>(&tarnwick::UpgradeInfoPanel::UpgradeBtns)},
                   1,
                   true,
                   MoneySpent,
                   Under("MyInfo_PsClick")},
        ActionCase{"income item shop",
                   {Named("IncomeEntry"), FirstRow(&tarnwick::EarningsSecondPanel::Rows,
                                                   &tarnwick::EarningSingleItem::BuyOrUpgradeBnts)},
                   1,
                   true,
                   MoneySpent,
                   Under("MyEarning_")},
        ActionCase{"staff shop",
                   {Named("StaffEntry"), FirstRow(&tarnwick::RecruitmentPanel::Rows,
                                                  &tarnwick::MyRecruitmentItems::BuyOrUpgradeBnts)},
                   1,
                   true,
                   MoneySpent,
                   Under("MyRecruitment_")},
        ActionCase{"corporate asset shop",
                   {Named("AssetsEntry"),
                    FirstRow(&tarnwick::TasksPanel::AllSingleItems, &tarnwick::SingleItem::BuyOrSellBtns)},
                   1,
                   true,
                   MoneySpent,
                   Under("MyTask_")},
        // Bought and not yet scratched: the price is owed back until the card ends.
        ActionCase{"card",
                   {Named("LotteryEntry"),
                    Member<features::LotteryPanel>(&features::LotteryPanel::BuyLotteryBtns_1)},
                   1,
                   true,
                   MoneySpent,
                   [](const Save&, const Save& a) {
                       return a.count(features::FeatureSaveKeys::LotteryUnscratched) == 1;
                   }},
        ActionCase{"claim",
                   {Member<features::SignInPanel>(&features::SignInPanel::GetRewardBtns)},
                   1,
                   true,
                   Under("MySignIn_"),
                   [](const Save&, const Save& a) {
                       return mpz_class(At(a, "Money", kSeedMoney)) > mpz_class(kSeedMoney);
                   }},
        // The ad gift's video plays 15 s on the desktop overlay; the kill lands a second after its
        // reward, which is counted and paid in one commit.
        ActionCase{"video reward",
                   {Named("GiftEntry"), Member<tarnwick::RewardPanel>(&tarnwick::RewardPanel::MyReceiveBtns)},
                   340,
                   true,
                   [](const Save&, const Save& a) { return Int(a, "xt.VideoAdShowed") > 0; },
                   [](const Save&, const Save& a) {
                       return mpz_class(At(a, "Money", kSeedMoney)) > mpz_class(kSeedMoney);
                   }},
        // In the wheel's 2.5 s turn nothing is spent yet; after it, the spin and its prize are.
        ActionCase{
            "spin in its turn",
            {Named("WheelEntry"), Member<features::TurntablePanel>(&features::TurntablePanel::rotateBtn)},
            10,
            false,
            [](const Save&, const Save& a) { return Int(a, "TurntableCount", 2) < 2; },
            [](const Save&, const Save& a) { return Int(a, "TurntableLuckyCount") > 0; }},
        ActionCase{
            "spin after its turn",
            {Named("WheelEntry"), Member<features::TurntablePanel>(&features::TurntablePanel::rotateBtn)},
            60,
            true,
            [](const Save&, const Save& a) { return Int(a, "TurntableCount", 2) < 2; },
            [](const Save&, const Save& a) { return Int(a, "TurntableLuckyCount") > 0; }}),
    [](const ::testing::TestParamInfo<ActionCase>& info) {
        std::string name;
        for (char ch : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
