// The kill soak: plays a scripted session of every kind of action in this process to learn where
// and when each button is pressed, then runs the game's executable on the same session again and
// again, killing it with SIGKILL each time (every other kill at a random frame through its replay,
// the others from outside at a random instant of wall time, inside a commit too), and checks the
// save it leaves:
//   unreadable  the file is not a sound store;
//   half-done   an action's keys on disk form a combination the game never held (a spend without
//               its grant, or a grant without its spend);
//   lost        the keys on disk are whole but older than what the game held at the kill.
// Every action commits in the frame it happens, so the save at a replay kill must equal what the
// game held at the end of the frame before it; a kill from outside must leave some state the game
// held. Usage:
//   richmerge-killsoak [--kills N] [--seed S] [--frames F] [--work DIR]
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHitTest.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/lottery/LotteryCard.h"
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
#include "platform/ads/AdOverlay.h"
#include "scenes/Scenes.h"

namespace {

using tarnwick::MData;
using tarnwick::UI_DowShow;
using Values = std::map<std::string, std::string>;
using Finder = std::function<engine::Button*()>;

constexpr const char* kSeedMoney = "1000000000000";

template <typename T>
T* Find() {
    return engine::Engine::Current()->Scenes().FindFirstActiveOfType<T>();
}
engine::Vector2 Centre(const engine::Button& b) {
    return engine::RectTransform::Of(b.GetSceneObject()).WorldRect().Center();
}
bool Pressable(engine::Button* b) {
    return b && b->GetSceneObject().ActiveInHierarchy() && b->Interactable() &&
           engine::RaycastUI(Centre(*b)).Get() == &b->GetSceneObject();
}
Finder Named(std::string name) {
    return [name]() -> engine::Button* {
        for (engine::Button* b : engine::Engine::Current()->Scenes().FindAllActiveOfType<engine::Button>())
            if (b->GetSceneObject().Name() == name && Pressable(b)) return b;
        return nullptr;
    };
}
Finder Bar(engine::Ref<engine::Button> UI_DowShow::*button) {
    return [button]() -> engine::Button* {
        auto* bar = Find<UI_DowShow>();
        return bar ? (bar->*button).Get() : nullptr;
    };
}
template <typename Panel>
Finder Member(engine::Ref<engine::Button> Panel::*button) {
    return [button]() -> engine::Button* {
        auto* panel = Find<Panel>();
        return panel ? (panel->*button).Get() : nullptr;
    };
}
template <typename Panel, typename Row, typename Base>
Finder FirstRow(std::vector<engine::Ref<Row>> Panel::*rows, engine::Ref<engine::Button> Base::*button) {
    return [rows, button]() -> engine::Button* {
        auto* panel = Find<Panel>();
        if (!panel || (panel->*rows).empty() || !(panel->*rows)[0]) return nullptr;
        Base* row = (panel->*rows)[0].Get();
        return (row->*button).Get();
    };
}
// The wheel's close once it has stopped: closing it mid-turn gives the spin up, as the player
// would, which is not what the soak looks for.
Finder WheelCloseWhenStopped() {
    return []() -> engine::Button* {
        auto* wheel = Find<features::TurntablePanel>();
        if (!wheel || wheel->startRotation) return nullptr;
        return Named("Close")();
    };
}
// The desktop video's close once it has played to its end (closed early, it pays nothing).
Finder VideoCloseWhenWatched() {
    return []() -> engine::Button* {
        auto* overlay = Find<platform::AdOverlay>();
        engine::Label* left = overlay && overlay->Showing() ? overlay->CountdownLabel() : nullptr;
        return left && left->Text() == "奖励已获得，可以关闭" ? overlay->CloseButton() : nullptr;
    };
}
Finder OpenCardClose() {
    return []() -> engine::Button* {
        auto* card = Find<features::LotteryCard>();
        return card ? card->CloseThisBtns.Get() : nullptr;
    };
}

// The keys that show each kind of action on disk: what it spends and what it grants. "filled" is
// the number of filled car slots.
struct Kind {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> prefixes;
};
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"car", {"CarsBought", "filled"}, {}},
        {"merge", {"MergesBought", "filled"}, {}},
        {"upgrade", {"UpgradesBought", "CarIncome"}, {}},
        {"unlock", {"UnlocksBought", "AreasOpened"}, {}},
        {"tap upgrade shop", {"MyInfo_PsClickLevelNums", "MyInfo_PsClickAddMoeny"}, {}},
        {"income item shop", {}, {"MyEarning_", "Earning_Level_"}},
        {"staff shop", {}, {"MyRecruitment_", "Recruitment_Level_"}},
        {"corporate asset shop", {}, {"MyTask_", "Task_Income_"}},
        {"card", {features::FeatureSaveKeys::LotteryUnscratched}, {}},
        {"spin", {"TurntableCount", "TurntableLuckyCount", "TurntableLuckyOwed"}, {}},
        // The claim's time stamps follow the wall clock, which differs from run to run.
        {"claim", {"MySignIn_CheckNums", "MySignIn_DayNums"}, {"MySignIn_Reward"}},
        // A rewarded video's answer counts it and pays its reward in one commit.
        {"video reward", {"xt.VideoAdShowing", "xt.VideoAdShowed"}, {}},
    };
    return kinds;
}

// One kind's keys, read from any source of key/value rows.
Values Witness(const Kind& kind, const std::function<std::string(const std::string&)>& get,
               const std::vector<std::string>& allKeys) {
    Values v;
    for (const auto& k : kind.keys) v[k] = get(k);
    for (const auto& p : kind.prefixes)
        for (const auto& k : allKeys)
            if (k.rfind(p, 0) == 0) v[k] = get(k);
    return v;
}

struct Step {
    const char* kind;  // the action it is, or null for a press that only moves between panels
    Finder button;
};

std::vector<Step> Session() {
    std::vector<Step> cycle = {
        {"car", Bar(&UI_DowShow::m_AddCarBtn)},
        {"car", Bar(&UI_DowShow::m_AddCarBtn)},
        {"merge", Bar(&UI_DowShow::m_MergeBtn)},
        {"upgrade", Bar(&UI_DowShow::m_AddIncomeBtn)},
        {"car", Bar(&UI_DowShow::m_AddCarBtn)},
        {"unlock", Bar(&UI_DowShow::m_AddAreaBtn)},
        {nullptr, Named("UpgradeEntry")},
        {"tap upgrade shop", Member(&tarnwick::UpgradeInfoPanel::UpgradeBtns)},
        {nullptr, Named("Close")},
        {nullptr, Named("IncomeEntry")},
        {"income item shop",
         FirstRow(&tarnwick::EarningsSecondPanel::Rows, &tarnwick::EarningSingleItem::BuyOrUpgradeBnts)},
        {nullptr, Named("Close")},
        {nullptr, Named("StaffEntry")},
        {"staff shop",
         FirstRow(&tarnwick::RecruitmentPanel::Rows, &tarnwick::MyRecruitmentItems::BuyOrUpgradeBnts)},
        {nullptr, Named("Close")},
        {nullptr, Named("AssetsEntry")},
        {"corporate asset shop",
         FirstRow(&tarnwick::TasksPanel::AllSingleItems, &tarnwick::SingleItem::BuyOrSellBtns)},
        {"corporate asset shop",
         FirstRow(&tarnwick::TasksPanel::AllSingleItems, &tarnwick::SingleItem::BuyOrSellBtns)},
        {nullptr, Named("Close")},
        {nullptr, Named("LotteryEntry")},
        {"card", Member(&features::LotteryPanel::BuyLotteryBtns_1)},
        {"card", OpenCardClose()},
        {nullptr, Named("Close")},
        {nullptr, Named("WheelEntry")},
        {"spin", Member(&features::TurntablePanel::rotateBtn)},
        {"spin", Member(&features::TurntablePanel::rotateBtn)},
        {nullptr, WheelCloseWhenStopped()},
        {nullptr, Named("GiftEntry")},
        {"video reward", Member(&tarnwick::RewardPanel::MyReceiveBtns)},  // 15 s of video, then paid
        {nullptr, VideoCloseWhenWatched()},
    };
    std::vector<Step> session = {{"claim", Member(&features::SignInPanel::GetRewardBtns)},
                                 {nullptr, Named("Close")}};
    for (int round = 0; round < 3; ++round) session.insert(session.end(), cycle.begin(), cycle.end());
    return session;
}

struct Click {
    long frame;
    engine::Vector2 at;
    const char* kind;
};

// The session played in this process: its clicks, and per frame what the store held at the
// frame's end for every kind.
struct Scouted {
    std::vector<Click> clicks;
    std::vector<std::vector<Values>> held;  // [frame][kind]
};

std::vector<std::string> MemoryKeys(const std::vector<std::string>& candidates) {
    std::vector<std::string> keys;
    for (const auto& k : candidates)
        if (engine::PlayerPrefs::HasKey(k)) keys.push_back(k);
    return keys;
}

std::string MemoryValue(const std::string& key) {
    if (key == "filled") {
        int filled = 0;
        for (int i = 0; i < MData::CarSlotCount; ++i)
            filled += engine::PlayerPrefs::GetInt(MData::CarSlotKey(i), -1) >= 0 ? 1 : 0;
        return std::to_string(filled);
    }
    if (!engine::PlayerPrefs::HasKey(key)) return "";
    // The store answers a key of another type with the default: try each in turn.
    const std::string text = engine::PlayerPrefs::GetString(key, "\x01");
    if (text != "\x01") return text;
    const std::int32_t i = engine::PlayerPrefs::GetInt(key, INT32_MIN);
    if (i != INT32_MIN) return std::to_string(i);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", engine::PlayerPrefs::GetFloat(key, 0));
    return buffer;
}

void Seed(const std::filesystem::path& dir) {
    std::filesystem::remove(dir / "prefs.sqlite");
    auto store = engine::PrefStore::Open(dir / "prefs.sqlite");
    store->SetInt("MyChatGuide", 1);
    store->SetInt("MyTouchAddCarGuide", 1);
    store->SetInt("TutorialStepsCompleted", 99);
    store->SetString("Money", kSeedMoney);
    for (int i = 0; i < 3; ++i) store->SetInt(MData::CarSlotKey(i), 0);
    store->SetInt("AllCarNums", 3);
    store->Save();
}

// The prefixed keys a session can write: the shops' rows and the sign-in's days.
std::vector<std::string> PrefixedCandidates() {
    std::vector<std::string> keys;
    for (const char* p :
         {"MyEarning_", "Earning_Level_", "MyRecruitment_", "Recruitment_Level_", "MyTask_", "Task_Income_"})
        for (const char* code : {"EI", "RS", "CA"})  // the three shops' coding prefixes
            for (int i = 0; i < 40; ++i) keys.push_back(std::string(p) + code + std::to_string(i));
    for (const char* k :
         {"MySignIn_CheckNums", "MySignIn_DayNums", "MySignIn_CheckTimes", "MySignIn_CheckTimes64"})
        keys.push_back(k);
    for (int d = 0; d < 8; ++d) keys.push_back("MySignIn_Reward" + std::to_string(d));
    return keys;
}

Scouted Scout(const std::filesystem::path& dir, long frames) {
    Seed(dir);
    Scouted out;
    const std::vector<Step> session = Session();
    const std::vector<std::string> candidates = PrefixedCandidates();
    std::size_t next = 0;
    long frame = -1;
    int setUp = 0, stable = 0, waited = 0;
    engine::CommandLine line;
    line.headless = true;
    line.timeStep = 0.05;
    line.frames = frames;
    line.dataDir = dir.string();
    line.settings = {{"dev.autosave", "0"}};
    engine::Application app(line);
    if (!app.Start()) return out;
    scenes::RegisterScenes(app, RICH_ASSET_DIR);
    auto hook = app.GetEngine().AddHook(engine::Phase::EndOfFrame, [&] {
        ++frame;
        const std::vector<std::string> present = MemoryKeys(candidates);
        std::vector<Values> held;
        for (const Kind& k : Kinds()) held.push_back(Witness(k, MemoryValue, present));
        out.held.push_back(std::move(held));
        auto* bar = Find<UI_DowShow>();
        if (setUp < 80) {
            if (bar && bar->SetUp()) ++setUp;
            return;
        }
        if (next >= session.size()) return;
        engine::Button* b = session[next].button();
        if (!Pressable(b)) {
            stable = 0;
            if (++waited > 400) {  // never offered (a full map, a day claimed): passed over
                ++next;
                waited = 0;
            }
            return;
        }
        if (++stable < 12) return;
        engine::Input::InjectClick(Centre(*b));
        out.clicks.push_back({frame + 1, Centre(*b), session[next].kind});
        ++next;
        stable = waited = 0;
    });
    app.Run();
    return out;
}

// The save file's rows, or false when it is not a sound store.
bool ReadDisk(const std::filesystem::path& file, Values& rows) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* q = nullptr;
    if (ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
        ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) == "ok";
    else
        ok = false;
    sqlite3_finalize(q);
    q = nullptr;
    if (ok && sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &q, nullptr) == SQLITE_OK) {
        while (sqlite3_step(q) == SQLITE_ROW) {
            const unsigned char* v = sqlite3_column_text(q, 1);
            rows[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] =
                v ? reinterpret_cast<const char*>(v) : "";
        }
    } else {
        ok = false;
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return ok;
}

std::string DiskValue(const Values& rows, const std::string& key) {
    if (key == "filled") {
        int filled = 0;
        for (int i = 0; i < MData::CarSlotCount; ++i) {
            auto it = rows.find(MData::CarSlotKey(i));
            filled += it != rows.end() && std::stol(it->second) >= 0 ? 1 : 0;
        }
        return std::to_string(filled);
    }
    auto it = rows.find(key);
    if (it == rows.end()) return "";
    // Floats come back from SQLite's text in their own form; compare them as numbers.
    return it->second;
}

bool SameValues(const Values& a, const Values& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end()) return false;
        if (it->second == v) continue;
        char* e1 = nullptr;
        char* e2 = nullptr;
        const double x = std::strtod(v.c_str(), &e1), y = std::strtod(it->second.c_str(), &e2);
        if (v.empty() || it->second.empty() || *e1 || *e2 || x != y) return false;
    }
    return true;
}

// What ties the spends to the grants in any save of this session, whatever was held in memory:
// each answers the rule it breaks, or null.
const char* BrokenRule(const Values& disk) {
    auto number = [&](const std::string& key, long otherwise) {
        auto it = disk.find(key);
        return it == disk.end() || it->second.empty() ? otherwise : std::stol(it->second);
    };
    const long filled = std::stol(DiskValue(disk, "filled"));
    if (filled != 3 + number("CarsBought", 0) - 2 * number("MergesBought", 0))
        return "car slots = 3 + cars bought - 2 x merges bought";
    if (number("CarIncome", 2) != 2 + number("UpgradesBought", 0)) return "car income = 2 + upgrades bought";
    if (number("AreasOpened", 2) != 2 + number("UnlocksBought", 0))
        return "areas opened = 2 + unlocks bought";
    if (disk.count("TurntableCount") && 2 - number("TurntableCount", 2) != number("TurntableLuckyCount", 0))
        return "free spins used = lucky count";
    return nullptr;
}

// Kills the game at `killFrame` through its replay, or, with `afterSeconds`, from outside after
// that much wall time, wherever it is (inside a commit too).
int RunAndKill(const std::filesystem::path& dir, const std::vector<Click>& clicks, long killFrame,
               const std::string& binary, std::optional<double> afterSeconds = std::nullopt) {
    Seed(dir);
    const auto replay = dir / "clicks.txt";
    {
        std::ofstream out(replay);
        for (const Click& c : clicks)
            if (c.frame < killFrame) out << c.frame << ' ' << c.at.x << ' ' << c.at.y << '\n';
        if (!afterSeconds) out << killFrame << " kill\n";
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<std::string> args = {binary,        "--headless",     "--data-dir", dir.string(),
                                         "--time-step", "0.05",           "--frames",   "100000",
                                         "--set",       "dev.autosave=0", "--replay",   replay.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("DISPLAY");
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    if (afterSeconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(*afterSeconds));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    long kills = 300, frames = 4000;
    unsigned seed = std::random_device{}();
    std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("richmerge-killsoak-" + std::to_string(::getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--kills")
            kills = std::stol(argv[i + 1]);
        else if (flag == "--seed")
            seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
        else if (flag == "--frames")
            frames = std::stol(argv[i + 1]);
        else if (flag == "--work")
            work = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s [--kills N] [--seed S] [--frames F] [--work DIR]\n", argv[0]);
            return 2;
        }
    }
    const std::string binary = (std::filesystem::path(argv[0]).parent_path() / ".." / "richmerge").string();
    std::filesystem::create_directories(work);
    engine::Log::SetStderr(false);

    const Scouted scouted = Scout(work, frames);
    if (scouted.clicks.empty() || scouted.held.size() < 2) {
        std::fprintf(stderr, "the scripted session pressed nothing\n");
        return 1;
    }
    std::map<std::string, int> actions;
    for (const Click& c : scouted.clicks)
        if (c.kind) ++actions[c.kind];
    std::printf("session: %zu frames, %zu clicks;", scouted.held.size(), scouted.clicks.size());
    for (const auto& [k, n] : actions) std::printf(" %s %d,", k.c_str(), n);
    std::printf(" seed %u\n", seed);

    std::mt19937 random(seed);
    // From the frame after the first action: the defaults the game writes at start reach the
    // disk with the first commit, not before.
    long first = scouted.clicks.front().frame + 1;
    for (const Click& c : scouted.clicks)
        if (c.kind) {
            first = c.frame + 1;
            break;
        }
    const long last =
        std::min<long>(scouted.clicks.back().frame + 80, static_cast<long>(scouted.held.size()) - 1);
    std::uniform_int_distribution<long> at(first, last);
    // Half the kills come from outside at a random instant of wall time, so some land inside a
    // commit; the session's wall time is measured once.
    const auto started = std::chrono::steady_clock::now();
    RunAndKill(work, scouted.clicks, last, binary);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::uniform_real_distribution<double> instant(0.05 * wall, 0.95 * wall);
    int outside = 0;
    int unreadable = 0, halfDone = 0, lost = 0, notKilled = 0;
    std::map<std::string, int> afterKind;
    for (long n = 0; n < kills; ++n) {
        const bool external = n % 2 == 1;
        const long killFrame = external ? last + 1 : at(random);
        const int status = external ? RunAndKill(work, scouted.clicks, killFrame, binary, instant(random))
                                    : RunAndKill(work, scouted.clicks, killFrame, binary);
        outside += external ? 1 : 0;
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            ++notKilled;
            std::printf("kill %ld at frame %ld: the game ended otherwise (status %d)\n", n, killFrame,
                        status);
            continue;
        }
        for (const Click& c : scouted.clicks)
            if (!external && c.kind && c.frame < killFrame && c.frame >= killFrame - 60) ++afterKind[c.kind];
        Values disk;
        if (!ReadDisk(work / "prefs.sqlite", disk)) {
            ++unreadable;
            std::printf("kill %ld at frame %ld: unreadable save\n", n, killFrame);
            continue;
        }
        if (const char* rule = BrokenRule(disk)) {
            ++halfDone;
            std::printf("kill %ld at frame %ld: half-done, the save breaks \"%s\":", n, killFrame, rule);
            for (const char* key : {"CarsBought", "MergesBought", "UpgradesBought", "CarIncome",
                                    "UnlocksBought", "AreasOpened", "TurntableCount", "TurntableLuckyCount"})
                std::printf(" %s=%s", key, DiskValue(disk, key).c_str());
            std::printf(" filled=%s\n", DiskValue(disk, "filled").c_str());
        }
        std::vector<std::string> diskKeys;
        for (const auto& [k, v] : disk) diskKeys.push_back(k);
        const auto& expected = scouted.held[static_cast<std::size_t>(killFrame - 1)];
        for (std::size_t k = 0; k < Kinds().size(); ++k) {
            const Kind& kind = Kinds()[k];
            const Values onDisk = Witness(
                kind, [&](const std::string& key) { return DiskValue(disk, key); }, diskKeys);
            if (SameValues(onDisk, expected[k])) continue;
            bool everHeld = false;
            for (long f = killFrame - 1; f >= 0 && !everHeld; --f)
                everHeld = SameValues(onDisk, scouted.held[static_cast<std::size_t>(f)][k]);
            // A kill from outside lands at a frame nobody knows: the save may hold any state the
            // game held, so only half-done states count. Before the counters are bound the save
            // holds only the defaults the binding flushed so far, which no frame ends with.
            if (external && (everHeld || !disk.count("CarsBought"))) continue;
            (everHeld ? lost : halfDone) += 1;
            std::printf("kill %ld at frame %ld: %s %s:", n, killFrame, kind.name,
                        everHeld ? "lost" : "half-done");
            for (const auto& [key, v] : onDisk) std::printf(" %s=%s", key.c_str(), v.c_str());
            std::printf(" (held:");
            for (const auto& [key, v] : expected[k]) std::printf(" %s=%s", key.c_str(), v.c_str());
            std::printf(")\n");
        }
        if ((n + 1) % 50 == 0) std::printf("... %ld kills\n", n + 1);
        std::fflush(stdout);
    }
    std::printf(
        "kills %ld (%ld at a random frame through the replay, %d from outside at a random instant): "
        "unreadable saves %d, half-done actions %d, lost purchases %d, not killed %d\n",
        kills, kills - outside, outside, unreadable, halfDone, lost, notKilled);
    std::printf("replay kills landing within 3 s after an action, by kind:");
    for (const auto& [k, c] : afterKind) std::printf(" %s %d,", k.c_str(), c);
    std::printf("\n");
    std::filesystem::remove_all(work);
    return unreadable + halfDone + lost + notKilled == 0 ? 0 : 1;
}
