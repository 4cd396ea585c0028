// The exact texts Prefs leaves in the engine store.
#include "framework/core/data/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "services/storage/XPrefstore.h"

namespace {

using engine::PlayerPrefs;
using quillon::Prefs;

// Checks the exact values Prefs leaves in the store and how it reads back values planted there
// directly through PlayerPrefs. A test typically writes through one of the two classes and reads
// through the other, so a mistake shared by a Prefs setter and its getter can't hide. The fixture
// is built anew for each test: it opens a database in its own temporary directory and installs it
// behind PlayerPrefs' static calls. The trace switch of XPrefstore is static state too, so the
// destructor resets both.
class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() : _store(engine::PrefStore::Open(_dir.Path() / "p.db")) {
        PlayerPrefs::Install(_store.get());
    }
    ~PrefsTest() override {
        // A test that leaves early by an exception could leave the trace on; turning it off here
        // keeps its lines out of later tests' log captures.
        orvik::XPrefstore::EnableLog = false;
        // Uninstalled before _store is destroyed, since PlayerPrefs was given only a raw pointer.
        PlayerPrefs::Install(nullptr);
    }
    // Must stay declared before _store: the store's path is built from it, and reverse destruction
    // frees the store before the directory object.
    storage_test::TempDir _dir;
    std::unique_ptr<engine::PrefStore> _store;
};

TEST_F(PrefsTest, LongsAreTwelveCharactersOfBase64LeastSignificantByteFirst) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // Eight bytes always encode to eleven characters and one '='. The value 1 gives bytes 01 00 00
    // 00 00 00 00 00, so it shows in the first characters; the minimum has only its last byte set,
    // 80, and shows at the end.
    for (const Case& c : std::vector<Case>{{0, "AAAAAAAAAAA="},
                                           {1, "AQAAAAAAAAA="},
                                           {-1, "//////////8="},
                                           {0x0102030405060708, "CAcGBQQDAgE="},
                                           {std::numeric_limits<std::int64_t>::min(), "AAAAAAAAAIA="}}) {
        Prefs::SetLong("L", c.value);
        EXPECT_EQ(PlayerPrefs::GetString("L", ""), c.text);
        // The default 5 is none of the table's values, so a read that fell back would be noticed.
        EXPECT_EQ(Prefs::GetLong("L", 5), c.value);
    }
}

TEST_F(PrefsTest, GetLongReadsEitherStoredFormAndNeverFallsBackSilently) {
    engine::LogCapture log;
    EXPECT_EQ(Prefs::GetLong("absent", 7), 7);
    PlayerPrefs::SetString("L", "");
    EXPECT_EQ(Prefs::GetLong("L", 7), 7);
    EXPECT_TRUE(log.Lines().empty());

    // The decimal text of a DataManager binding is the number it says.
    struct Decimal {
        const char* text;
        std::int64_t value;
    };
    // Covers a number too large for 32 bits, surrounding whitespace and the lowest 64-bit value.
    for (const Decimal& c :
         std::vector<Decimal>{{"9000000000", 9000000000},
                              {" -12\n", -12},
                              {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()}}) {
        PlayerPrefs::SetString("L", c.text);
        EXPECT_EQ(Prefs::GetLong("L", 7), c.value) << c.text;
    }
    EXPECT_TRUE(log.Lines().empty());

    // In turn: characters outside the alphabet, a valid text of only three bytes, one of ten
    // bytes, twelve characters with the padding misplaced, and a decimal one above the 64-bit
    // maximum. Each gives the default plus a warning that quotes the text.
    for (const char* text :
         {"not base64!", "AQID", "AQAAAAAAAAAAAA==", "AQAAAAAAAA=A", "9223372036854775808"}) {
        log.Clear();
        PlayerPrefs::SetString("L", text);
        EXPECT_EQ(Prefs::GetLong("L", 7), 7) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 std::string("key \"L\" holds \"") + text + "\", which is no 64-bit integer"))
            << text;
    }
    log.Clear();
    // A value of the wrong type is not converted: the stored 5 is ignored, the default 7 comes
    // back and the warning names the mismatch.
    PlayerPrefs::SetInt("L", 5);
    EXPECT_EQ(Prefs::GetLong("L", 7), 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "key \"L\" holds an integer, read as a text"));
}

// Prefs takes the same road as every other caller: its reads and writes show in XPrefstore's trace.
TEST_F(PrefsTest, EveryOperationGoesThroughXPrefstore) {
    struct Case {
        std::function<void()> run;
        std::vector<std::string> lines;
    };
    // The cases share one store and run in order. A read traces the default it was passed, not
    // what it found: GetBool shows B,0 although the case before stored 1.
    const std::vector<Case> cases = {
        {[] { Prefs::SetBool("B", true); }, {"====SetInt==XPrefstore==B,1=="}},
        {[] { Prefs::GetBool("B", false); }, {"====GetInt==XPrefstore==B,0=="}},
        {[] { Prefs::SetLong("L", 1); }, {"====SetString==XPrefstore==L,AQAAAAAAAAA==="}},
        {[] { Prefs::GetLong("L", 0); }, {"====GetString==XPrefstore==L,=="}},
        {[] { Prefs::ToggleBool("T", true); },
         {"====GetInt==XPrefstore==T,0==", "====SetInt==XPrefstore==T,1=="}},
        {[] {
             Prefs::SetColor("C", engine::Color{1, 0, 0, 1});
         },
         {"====SetString==XPrefstore==C,#FF0000FF=="}},
        {[] { Prefs::SetString("S", "x"); }, {"====SetString==XPrefstore==S,x=="}},
        {[] { Prefs::GetInt("I", 4); }, {"====GetInt==XPrefstore==I,4=="}},
    };
    for (const Case& c : cases) {
        // The trace is on only around the call, and the capture is new for each case, so the lines
        // compared come from that one operation.
        orvik::XPrefstore::EnableLog = true;
        engine::LogCapture log;
        c.run();
        orvik::XPrefstore::EnableLog = false;
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(PrefsTest, FlagsAreOneOrZeroAndToggleFollowsTheDefaultOnAnAbsentKey) {
    Prefs::SetBool("B", true);
    EXPECT_EQ(PlayerPrefs::GetInt("B", -1), 1);
    Prefs::SetBool("B", false);
    EXPECT_EQ(PlayerPrefs::GetInt("B", -1), 0);
    EXPECT_TRUE(Prefs::GetBool("absent", true));
    // With 2 stored and true as default, a false result rules out both "any non-zero is true" and
    // a fall back to the default.
    PlayerPrefs::SetInt("B", 2);
    EXPECT_FALSE(Prefs::GetBool("B", true));  // true exactly when 1

    // On an absent key the result is the default itself, not its opposite: the read gets the
    // inverted default, 0 here, and the flip then stores 1. The second call finds that 1 and flips
    // it to 0.
    EXPECT_TRUE(Prefs::ToggleBool("T", true));
    EXPECT_EQ(PlayerPrefs::GetInt("T", -1), 1);
    EXPECT_FALSE(Prefs::ToggleBool("T", true));
    EXPECT_EQ(PlayerPrefs::GetInt("T", -1), 0);
    EXPECT_FALSE(Prefs::ToggleBool("U", false));
    EXPECT_EQ(PlayerPrefs::GetInt("U", -1), 0);
    // A stored 2 counts as false, so toggling gives true and rewrites the value as 1.
    PlayerPrefs::SetInt("V", 2);
    EXPECT_TRUE(Prefs::ToggleBool("V", false));
    EXPECT_EQ(PlayerPrefs::GetInt("V", -1), 1);
}

}  // namespace
