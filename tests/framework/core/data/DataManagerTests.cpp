// Every binding form against an empty and a filled store: what lands in the store, and when it is
// saved (a second connection to the file sees only saved values).
#include <gmpxx.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "framework/core/data/DataManager.h"
#include "framework/core/data/Prefs.h"
#include "framework/core/managers/Managers.h"
#include "support/EngineFixture.h"

namespace data_test {

using engine::LogCapture;
using engine::PlayerPrefs;
using engine::ReactiveProperty;
using engine::SceneObject;

// The gap between 0 and 3 shows that a binding stores the enumerator's number and not its
// position: Mode::On lands in the store as 3. A stored 7, which has no enumerator, also loads
// unchanged.
enum class Mode { Off = 0, On = 3 };

// Needs equality because the round-trip test compares whole records. Its money can exceed 64 bits,
// so JSON must carry it without loss.
struct Record {
    int level = 0;
    mpz_class money;
    bool operator==(const Record&) const = default;
};
// nlohmann finds this pair by argument-dependent lookup, so both functions must stay in the
// namespace of Record. The key names must match those in from_json.
void to_json(nlohmann::json& j, const Record& r) {
    j = {{"level", r.level}, {"money", r.money}};
}
// at() throws on a missing key, so an incomplete object fails to parse instead of giving a
// half-filled record.
void from_json(const nlohmann::json& j, Record& r) {
    j.at("level").get_to(r.level);
    j.at("money").get_to(r.money);
}

// Manager under test. Each test passes its bindings in as a function, and the using-declarations
// make the inherited binding calls public so that those functions, written outside the class, can
// reach them.
class MSave : public quillon::DataManager<MSave> {
public:
    // Kept for the life of the component and run again at each enable, so it must not capture
    // references to anything that dies earlier. It works on the MSave it is handed.
    std::function<void(MSave&)> bind;
    ReactiveProperty<std::int32_t> count;
    ReactiveProperty<std::int64_t> big64;
    ReactiveProperty<mpz_class> money;
    ReactiveProperty<mpz_class> big;
    ReactiveProperty<float> ratio;
    ReactiveProperty<bool> sound;
    ReactiveProperty<std::string> name;
    ReactiveProperty<quillon::DateTime> when;
    ReactiveProperty<Mode> mode;

    using DataManager::BindBoolRP;
    using DataManager::BindDateTimeRP;
    using DataManager::BindEnumRP;
    using DataManager::BindFloatRP;
    using DataManager::BindIntRP;
    using DataManager::BindIntRPLoadOnly;
    using DataManager::BindStringRP;
    using DataPrefs::GetSerializedFromPrefs;
    using DataPrefs::SetSerializableToPrefs;

protected:
    // Runs the test's bindings and awaits nothing, so they are complete when activation returns;
    // the tests read values and keys straight after Make. An empty function is allowed and binds
    // nothing.
    engine::Task<void> ManagerInitialization() override {
        if (bind) bind(*this);
        co_return;
    }
};

class DataManagerTest : public testing_support::EngineTest {
protected:
    // PlayerPrefs gets a raw pointer while the fixture keeps ownership of the store. File() may be
    // used here because _dir is already constructed when the body runs.
    DataManagerTest() {
        _store = engine::PrefStore::Open(File());
        PlayerPrefs::Install(_store.get());
    }
    // The destructor body runs before any member is destroyed, so PlayerPrefs lets go of the store
    // while it still exists.
    ~DataManagerTest() override { PlayerPrefs::Install(nullptr); }
    std::filesystem::path File() const { return _dir.Path() / "prefs.db"; }
    // Builds a manager whose bindings have already run on return. The scene object owns the
    // component, so the pointer is valid only until that object is destroyed.
    MSave* Make(std::function<void(MSave&)> bind) {
        auto* o = SceneObject::Create("data");
        // Must come before AddComponent: activation starts the initialization, and on an active
        // object that would happen while bind is still empty.
        o->SetActive(false);
        auto* m = o->AddComponent<MSave>();
        m->bind = std::move(bind);
        o->SetActive(true);
        return m;
    }
    // What a fresh connection to the file reads: the saved state only.
    std::string SavedString(const std::string& key) {
        return engine::PrefStore::Open(File())->GetString(key, "<none>");
    }
    // No test stores -99, so getting it back means that the key is missing from the saved state.
    std::int32_t SavedInt(const std::string& key) {
        return engine::PrefStore::Open(File())->GetInt(key, -99);
    }

    // Declared before _store, so it is destroyed after it: the database is closed before its
    // directory goes away.
    storage_test::TempDir _dir;
    std::unique_ptr<engine::PrefStore> _store;
    LogCapture log;
};

TEST_F(DataManagerTest, BindingsOnAnEmptyStoreWriteTheirDefaultsAtOnce) {
    Make([](MSave& m) {
        m.BindIntRP(m.count, "Count", 2, false);
        // 64-bit and big integers are stored as decimal text, while 32-bit ones use the int slot;
        // hence GetString for this key below and GetInt for "Count".
        m.BindIntRP(m.big64, "Big64", std::int64_t{-7}, false);
        m.BindIntRP(m.money, "AllMoney", mpz_class(15), false);
        m.BindFloatRP(m.ratio, "Ratio", 0.5f, false);
        m.BindBoolRP(m.sound, "Sound", true, false);
        m.BindStringRP(m.name, "Name", "老板", false);
        m.BindDateTimeRP(m.when, "When", quillon::DateTime{42, quillon::DateTimeKind::Utc}, false);
        m.BindEnumRP(m.mode, "Mode", Mode::On, false);
    });
    // The fallbacks in these reads differ from the expected values, so a key that was never
    // written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("Count", 0), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Big64", ""), "-7");
    EXPECT_EQ(PlayerPrefs::GetString("AllMoney", ""), "15");
    EXPECT_EQ(PlayerPrefs::GetFloat("Ratio", 0), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Name", ""), "老板");
    // The ticks take the low bits and the kind sits above them. Utc adds 1 << 62, so 42 ticks are
    // stored as 4611686018427387904 + 42 = 4611686018427387946.
    EXPECT_EQ(PlayerPrefs::GetString("When", ""), std::to_string((std::int64_t{1} << 62) | 42));
    EXPECT_EQ(PlayerPrefs::GetInt("Mode", 0), 3);
    EXPECT_EQ(SavedInt("Count"), -99);  // written, not saved
}

TEST_F(DataManagerTest, BindingsOnAFilledStoreLoadAndNormaliseTheStoredValues) {
    // Thirty digits do not fit in 64 bits, which hold at most 19 or 20, so any detour through a
    // built-in integer would show.
    const std::string thirty = "123456789012345678901234567890";
    // The store is filled before Make because the bindings load during activation.
    PlayerPrefs::SetInt("Count", 9);
    PlayerPrefs::SetString("Big64", "9000000000");
    PlayerPrefs::SetString("AllMoney", thirty);
    PlayerPrefs::SetInt("Sound", 5);
    PlayerPrefs::SetString("When", "-1");
    PlayerPrefs::SetInt("Mode", 7);
    auto* m = Make([](MSave& s) {
        s.BindIntRP(s.count, "Count", 2, false);
        s.BindIntRP(s.big64, "Big64", std::int64_t{0}, false);
        s.BindIntRP(s.money, "AllMoney", mpz_class(0), false);
        s.BindBoolRP(s.sound, "Sound", false, false);
        s.BindDateTimeRP(s.when, "When", quillon::DateTime{5, quillon::DateTimeKind::Unspecified}, false);
        s.BindEnumRP(s.mode, "Mode", Mode::Off, false);
    });
    EXPECT_EQ(m->count.Value(), 9);
    EXPECT_EQ(m->big64.Value(), 9000000000LL);
    EXPECT_EQ(m->money.Value(), mpz_class(thirty));
    EXPECT_TRUE(m->sound.Value());
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 0), 1);  // rewritten as 1
    EXPECT_EQ(m->when.Value().ticks, 5);            // "-1" reads as absent
    EXPECT_EQ(static_cast<int>(m->mode.Value()), 7);
    // The binding stays live after loading, and without a minimum a negative amount is written as
    // it is.
    m->money = mpz_class(-5);
    EXPECT_EQ(PlayerPrefs::GetString("AllMoney", ""), "-5");
}

TEST_F(DataManagerTest, SaveOnChangeDecidesWhetherEachWriteIsSaved) {
    auto* m = Make([](MSave& s) {
        // The order matters. This default is written first, so the save made by the next binding
        // takes it to the file too; bound the other way round, the file would have no "Unsaved"
        // key yet at that save.
        s.BindFloatRP(s.ratio, "Unsaved", 1.0f, false);
        s.BindIntRP(s.count, "Saved", 1, true);
    });
    EXPECT_EQ(SavedInt("Saved"), 1);
    m->ratio = 2.0f;
    EXPECT_EQ(PlayerPrefs::GetFloat("Unsaved", 0), 2.0f);
    // The other binding's save committed the first write; this change was not saved.
    EXPECT_EQ(engine::PrefStore::Open(File())->GetFloat("Unsaved", -1), 1.0f);
    m->count = 4;
    EXPECT_EQ(SavedInt("Saved"), 4);
}

TEST_F(DataManagerTest, TheLoadOnlyBigIntegerNeverWritesItsKey) {
    // Neither the default 100 nor the later 250 may reach the store, so the key must still be
    // absent after both.
    auto* m = Make([](MSave& s) { s.BindIntRPLoadOnly(s.money, "Money", mpz_class(100)); });
    EXPECT_EQ(m->money.Value(), 100);
    m->money = mpz_class(250);
    EXPECT_FALSE(PlayerPrefs::HasKey("Money"));

    PlayerPrefs::SetString("Money", "777");
    // The new text does not reach the property by itself. Disabling ends the binding, and enabling
    // runs bind again, which replaces the 250 in memory with 777.
    m->SetEnabled(false);
    m->SetEnabled(true);  // each enable loads afresh
    EXPECT_EQ(m->money.Value(), 777);
}

TEST_F(DataManagerTest, ACorruptIntegerTextFallsBackToTheDefaultAndTheManagerStillRegisters) {
    PlayerPrefs::SetString("Money", "12abc");
    PlayerPrefs::SetString("AllMoney", "");
    // Twenty nines exceed the int64 maximum of 9223372036854775807. Overflow counts as unreadable,
    // so the result is the default 8, not a wrapped or clamped number.
    PlayerPrefs::SetString("Big64", "99999999999999999999");
    auto* m = Make([](MSave& s) {
        s.BindIntRPLoadOnly(s.money, "Money", mpz_class(3));
        s.BindIntRP(s.big64, "Big64", std::int64_t{8}, false);
    });
    EXPECT_EQ(m->money.Value(), 3);
    EXPECT_EQ(m->big64.Value(), 8);
    EXPECT_EQ(PlayerPrefs::GetString("Money", ""), "12abc");  // load-only leaves the text for inspection
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"12abc\" stored under key \"Money\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"99999999999999999999\" stored under key \"Big64\""));
    // A bad value is handled inside the binding call and does not abort the initialization, so the
    // manager can still be resolved.
    EXPECT_EQ(quillon::Managers::Resolve<MSave>(), m);
}

// Ranged bindings bring a damaged stored number back to its range with one line naming the key,
// and write the kept value back at once.
TEST_F(DataManagerTest, RangedBindingsKeepDamagedNumbersToTheirRangeWithOneLine) {
    // One row: how the store is prepared, the value expected both in the property and back in the
    // store, and whether a log line is due.
    struct Case {
        const char* name;
        std::function<void()> store;
        std::int32_t kept;
        bool logged;
    };
    // The default is 2 and the range 1 to 9, both ends included. Numbers outside go to the nearer
    // end: the int32 maximum becomes 9, the minimum 1. A value of another type gives the default,
    // so the text "7" becomes 2 although 7 is in range. The float row also ends at 2, so there the
    // log line is the telling check.
    const Case cases[] = {
        {"absent", [] {}, 2, false},
        {"inside", [] { PlayerPrefs::SetInt("Count", 5); }, 5, false},
        {"at the top", [] { PlayerPrefs::SetInt("Count", 9); }, 9, false},
        {"huge", [] { PlayerPrefs::SetInt("Count", std::numeric_limits<std::int32_t>::max()); }, 9, true},
        {"negative", [] { PlayerPrefs::SetInt("Count", std::numeric_limits<std::int32_t>::min()); }, 1, true},
        {"a text", [] { PlayerPrefs::SetString("Count", "7"); }, 2, true},
        {"a float", [] { PlayerPrefs::SetFloat("Count", 2.0f); }, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one store and one log. The store is emptied before the row fills it, and
        // the log is cleared just before binding, so only lines from this row's binding are
        // counted.
        PlayerPrefs::DeleteAll();
        c.store();
        log.Clear();
        auto* m = Make([](MSave& s) { s.BindIntRP(s.count, "Count", 2, false, {1, 9}); });
        EXPECT_EQ(m->count.Value(), c.kept);
        EXPECT_EQ(PlayerPrefs::GetInt("Count", -1), c.kept);
        EXPECT_EQ(log.Count("\"Count\""), c.logged ? 1 : 0);
        // Ends this manager before the next row creates another MSave bound to the same key. m
        // dangles from here on.
        SceneObject::DestroyImmediate(&m->GetSceneObject());
    }
}

TEST_F(DataManagerTest, RangedAmountsStayAtOrAboveTheirMinimum) {
    struct Case {
        const char* name;
        std::function<void()> store;
        mpz_class kept;
        bool logged;
    };
    // There is only a lower bound, and 0 itself is allowed. A readable "-1000" is raised to the
    // minimum 0, while a wrong type or unreadable text gives the default 15. In the int row both
    // numbers are 15, so the log line is what tells them apart.
    const Case cases[] = {
        {"absent", [] {}, 15, false},
        {"zero", [] { PlayerPrefs::SetString("AllMoney", "0"); }, 0, false},
        {"negative", [] { PlayerPrefs::SetString("AllMoney", "-1000"); }, 0, true},
        {"an int", [] { PlayerPrefs::SetInt("AllMoney", 15); }, 15, true},
        {"not a number", [] { PlayerPrefs::SetString("AllMoney", "lots"); }, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        c.store();
        log.Clear();
        auto* m = Make([](MSave& s) {
            s.BindIntRP(s.money, "AllMoney", mpz_class(15), false, mpz_class(0));
            s.BindIntRPLoadOnly(s.big, "Money", mpz_class(15), mpz_class(0));
        });
        EXPECT_EQ(m->money.Value(), c.kept);
        // The quotes are part of the search text: "Money" in quotes does not match inside
        // "AllMoney", so the two bindings are counted apart.
        EXPECT_EQ(log.Count("\"AllMoney\""), c.logged ? 1 : 0);
        SceneObject::DestroyImmediate(&m->GetSceneObject());
    }
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("Money", "-5");
    log.Clear();
    // The minimum applies to load-only bindings too, but only in memory: the property becomes 0
    // while the store keeps "-5".
    auto* m = Make([](MSave& s) { s.BindIntRPLoadOnly(s.big, "Money", mpz_class(15), mpz_class(0)); });
    EXPECT_EQ(m->big.Value(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Money", ""), "-5");  // load-only: its owner writes it
    EXPECT_EQ(log.Count("\"Money\""), 1);
}

// A write-back binding does not write its default over a text it could not read: the player's
// data stays in the store, and whole in the log, until the value really changes.
TEST_F(DataManagerTest, AnUnreadableTextIsKeptUntilTheValueChanges) {
    // Starts with digits, so a parser that stops at the first bad character would wrongly accept
    // 12. The length and the non-ASCII character check that the log shows the text whole.
    const std::string unreadable = "12,345,678,901,234,567,890 元 (saved by an old build)";
    PlayerPrefs::SetString("AllMoney", unreadable);
    PlayerPrefs::SetString("Big64", "99999999999999999999");
    PlayerPrefs::SetString("When", "yesterday");
    // All three save on change, so a default written back here would destroy the old text in the
    // file as well as in memory.
    auto* m = Make([](MSave& s) {
        s.BindIntRP(s.money, "AllMoney", mpz_class(3), true);
        s.BindIntRP(s.big64, "Big64", std::int64_t{8}, true);
        s.BindDateTimeRP(s.when, "When", quillon::DateTime{5, quillon::DateTimeKind::Utc}, true);
    });
    EXPECT_EQ(m->money.Value(), 3);
    EXPECT_EQ(m->big64.Value(), 8);
    EXPECT_EQ(m->when.Value().ticks, 5);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "\"" + unreadable + "\" stored under key \"AllMoney\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"yesterday\" stored under key \"When\""));
    EXPECT_EQ(PlayerPrefs::GetString("AllMoney", ""), unreadable);
    EXPECT_EQ(PlayerPrefs::GetString("Big64", ""), "99999999999999999999");
    EXPECT_EQ(PlayerPrefs::GetString("When", ""), "yesterday");

    // A real change ends the protection: the new number replaces the unreadable text and is saved.
    // "When" is not assigned, so its text stays.
    m->money = mpz_class(40);
    m->big64 = 41;
    EXPECT_EQ(SavedString("AllMoney"), "40");
    EXPECT_EQ(SavedString("Big64"), "41");
    EXPECT_EQ(PlayerPrefs::GetString("When", ""), "yesterday");
}

TEST_F(DataManagerTest, NumberTextsWithSurroundingWhiteSpaceReadAsTheirNumbers) {
    const std::string thirty = "123456789012345678901234567890";
    // White space on either side is ignored for all three text forms: big integer, 64-bit integer
    // and date.
    PlayerPrefs::SetString("AllMoney", " " + thirty + "\n");
    PlayerPrefs::SetString("Big64", "\t-42 ");
    PlayerPrefs::SetString("When", " " + std::to_string((std::int64_t{1} << 62) | 42) + "\r\n");
    auto* m = Make([](MSave& s) {
        s.BindIntRP(s.money, "AllMoney", mpz_class(0), false);
        s.BindIntRP(s.big64, "Big64", std::int64_t{0}, false);
        s.BindDateTimeRP(s.when, "When", quillon::DateTime{}, false);
    });
    EXPECT_EQ(m->money.Value(), mpz_class(thirty));
    EXPECT_EQ(m->big64.Value(), -42);
    EXPECT_EQ(m->when.Value(), (quillon::DateTime{42, quillon::DateTimeKind::Utc}));
    EXPECT_EQ(PlayerPrefs::GetString("AllMoney", ""), thirty);  // written back in its plain form
    EXPECT_EQ(PlayerPrefs::GetString("Big64", ""), "-42");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// Each API writes its own documented form of a 64-bit integer and reads the other's.
TEST_F(DataManagerTest, SixtyFourBitKeysReadTheSameThroughPrefsAndABinding) {
    auto* m = Make([](MSave& s) { s.BindIntRP(s.big64, "Big64", std::int64_t{7}, false); });
    // Covers zero, a negative, a number beyond 32 bits and both ends of the range. The default 7
    // is not among them, so a silent fallback would be noticed.
    for (std::int64_t value :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{9000000000},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(value);
        // Disabled first so that no live binding is attached while Prefs writes its own form. The
        // enable then reads that form and rewrites the key as plain decimal text, which GetLong
        // must read in turn.
        m->SetEnabled(false);
        quillon::Prefs::SetLong("Big64", value);
        m->SetEnabled(true);  // binds afresh
        EXPECT_EQ(m->big64.Value(), value);
        EXPECT_EQ(PlayerPrefs::GetString("Big64", ""), std::to_string(value));
        EXPECT_EQ(quillon::Prefs::GetLong("Big64", 7), value);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
}

TEST_F(DataManagerTest, BindingsEndWithTheDisableAndResetKeepsValuesInMemory) {
    auto* m = Make([](MSave& s) { s.BindIntRP(s.count, "Count", 1, false); });
    // Deletes the key but leaves the property at 1 and the binding attached, so the next
    // assignment creates the key again with 6.
    m->ResetData();
    EXPECT_FALSE(PlayerPrefs::HasKey("Count"));
    EXPECT_EQ(m->count.Value(), 1);
    m->count = 6;
    EXPECT_EQ(PlayerPrefs::GetInt("Count", 0), 6);
    m->SetEnabled(false);
    // With the binding gone, the property takes 8 while the store stays at 6.
    m->count = 8;
    EXPECT_EQ(PlayerPrefs::GetInt("Count", 0), 6);
}

TEST_F(DataManagerTest, RecordsRoundTripAndEmptyTextFallsBackWithALine) {
    auto* m = Make({});
    Record fallback{1, mpz_class(2)};
    // An absent key is a normal case: the fallback comes back and nothing is logged, unlike stored
    // text that cannot be used.
    EXPECT_EQ(m->GetSerializedFromPrefs<Record>("Rec", fallback), fallback);
    EXPECT_FALSE(log.Contains("[DataManager]"));
    m->SetSerializableToPrefs("Rec", Record{3, mpz_class("123456789012345678901234567890")});
    // Money is a JSON string, not a JSON number, so all thirty digits survive; read as a double,
    // it would keep only about 17.
    EXPECT_EQ(PlayerPrefs::GetString("Rec", ""), R"({"level":3,"money":"123456789012345678901234567890"})");
    EXPECT_EQ(m->GetSerializedFromPrefs<Record>("Rec", fallback).money,
              mpz_class("123456789012345678901234567890"));
    PlayerPrefs::SetString("Rec", "");
    EXPECT_EQ(m->GetSerializedFromPrefs<Record>("Rec", fallback), fallback);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[DataManager]: couldn't get correct data for serializable from key \"Rec\""));
}

}  // namespace data_test
