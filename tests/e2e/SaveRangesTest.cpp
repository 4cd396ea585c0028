// A damaged save, key by key: the real game boots on a store that holds one wrong value (of
// another type, huge, negative, not a number, over-long), plays on its fixed time step, and keeps
// the value to its range with one log line naming the key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "e2e/support/GameFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "scenes/Scenes.h"

namespace {

enum class Kind { Int, Amount, Fraction };

struct SavedKey {
    const char* key;
    Kind kind;
    // What the key may hold after the run: the kept value plus what a few seconds of play add.
    long long min, max;
    // Long enough for the key's writer to have stored the kept value.
    double seconds = 13;
};

struct BadValue {
    const char* name;
    std::function<void(engine::PrefStore&, const std::string&)> write;
    // A text that is no number stays in the store until the value really changes, so the player's
    // data can still be recovered; the game uses the default meanwhile.
    const char* keptText = nullptr;
};

const std::string kOverLong(100000, '9');

std::vector<BadValue> BadValuesFor(Kind kind) {
    if (kind == Kind::Int)
        return {
            {"WrongType", [](engine::PrefStore& s, const std::string& k) { s.SetFloat(k, 3.5f); }},
            {"Huge", [](engine::PrefStore& s, const std::string& k) { s.SetInt(k, INT_MAX); }},
            {"Negative", [](engine::PrefStore& s, const std::string& k) { s.SetInt(k, INT_MIN); }},
            {"NotANumber", [](engine::PrefStore& s, const std::string& k) { s.SetString(k, "lots"); }},
            {"OverLong", [](engine::PrefStore& s, const std::string& k) { s.SetString(k, kOverLong); }},
        };
    if (kind == Kind::Fraction)
        return {
            {"WrongType", [](engine::PrefStore& s, const std::string& k) { s.SetString(k, "0.5"); }},
            {"Huge", [](engine::PrefStore& s, const std::string& k) { s.SetFloat(k, 3.0e38f); }},
            {"Negative", [](engine::PrefStore& s, const std::string& k) { s.SetFloat(k, -1.0e9f); }},
            {"NotANumber", [](engine::PrefStore& s, const std::string& k) { s.SetFloat(k, NAN); }},
        };
    return {
        {"WrongType", [](engine::PrefStore& s, const std::string& k) { s.SetInt(k, 5); }},
        {"Negative", [](engine::PrefStore& s, const std::string& k) { s.SetString(k, "-1000"); }},
        {"NotANumber", [](engine::PrefStore& s, const std::string& k) { s.SetString(k, "lots"); }, "lots"},
        {"OverLong", [](engine::PrefStore& s, const std::string& k) { s.SetString(k, "-" + kOverLong); }},
    };
}

constexpr long long kCounterCeiling = 1'000'000'000;
constexpr long long kPriceSteps = 100000;
constexpr long long kAreas = 34;

const SavedKey kKeys[] = {
    {"Level", Kind::Int, 0, kCounterCeiling},
    {"TutorialStepsCompleted", Kind::Int, 0, kCounterCeiling},
    {"GamesPlayed", Kind::Int, 0, kCounterCeiling},
    {"TotalPlaytime", Kind::Int, 0, kCounterCeiling + 60},
    {"AreasOpened", Kind::Int, 2, kAreas},
    {"RegionsOpened", Kind::Int, 1, kAreas},
    {"LevelOfCarNumber_0", Kind::Int, -1, 30},
    {"LevelOfCarNumber_511", Kind::Int, -1, 30},
    {"CarsBought", Kind::Int, 0, kPriceSteps},
    {"UnlocksBought", Kind::Int, 0, kAreas - 2},
    {"UpgradesBought", Kind::Int, 0, kPriceSteps},
    {"MergesBought", Kind::Int, 0, kPriceSteps},
    {"Money", Kind::Amount, 0, LLONG_MAX},
    {"CarIncome", Kind::Amount, 0, LLONG_MAX},
    {"MyAllGetMoeny", Kind::Amount, 0, LLONG_MAX, 75},  // written back every 60 s
    {"AllBuyCarCost", Kind::Amount, 0, LLONG_MAX},
    {"Off_LineGain", Kind::Fraction, -1, 1000},
    {"MyInfo_ClickConnector", Kind::Int, 1, 10000},
    {"MyInfo_PsClickLevelNums", Kind::Int, 0, 5000},
    {"MyInfo_ClickAddMoeny", Kind::Amount, 0, LLONG_MAX},
    {"MyInfo_AddMoenyNums", Kind::Amount, 0, LLONG_MAX},
};

struct Case {
    SavedKey key;
    BadValue value;
};

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const SavedKey& key : kKeys)
        for (BadValue& value : BadValuesFor(key.kind)) cases.push_back({key, std::move(value)});
    return cases;
}

class SaveRangesTest : public e2e::GameFixture, public ::testing::WithParamInterface<Case> {
protected:
    int Run(double seconds) { return GameFixture::Run(seconds, nullptr); }
};

TEST_P(SaveRangesTest, TheGamePlaysOnWithTheValueKeptToItsRange) {
    const Case& c = GetParam();
    const std::string key = c.key.key;
    {
        auto store = Store();
        ASSERT_TRUE(store);
        c.value.write(*store, key);
        ASSERT_TRUE(store->Save());
    }
    engine::LogCapture log;
    // The game scene starts 1.6 s in; the bars, the camera and the cars are all running by 4 s,
    // and the money layer's autosave has written the balance by 12 s.
    ASSERT_EQ(Run(c.key.seconds), 0);

    EXPECT_EQ(log.Count("\"" + key + "\""), 1) << "lines naming the key";

    auto store = Store();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->HasKey("AllCarNums")) << "the game scene did not start";
    const std::string money = store->GetString("Money", "");
    EXPECT_FALSE(money.empty()) << "the money layer did not save the balance";
    EXPECT_EQ(money.find_first_not_of("0123456789"), std::string::npos) << money.substr(0, 40);
    if (c.key.kind == Kind::Int) {
        const int sentinel = INT_MIN + 7;
        const int kept = store->GetInt(key, sentinel);
        if (kept != sentinel) {  // written back on change or at the latest on quit
            EXPECT_GE(kept, c.key.min);
            EXPECT_LE(kept, c.key.max);
        }
    } else if (c.key.kind == Kind::Fraction) {
        const float kept = store->GetFloat(key, 0);
        EXPECT_TRUE(std::isfinite(kept));
        EXPECT_GE(kept, c.key.min);
        EXPECT_LE(kept, c.key.max);
    } else {
        const std::string text = store->GetString(key, "0");
        ASSERT_FALSE(text.empty());
        if (c.value.keptText && text == c.value.keptText) return;
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text.substr(0, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, SaveRangesTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.key.key) + "_" + info.param.value.name;
                         });

}  // namespace
