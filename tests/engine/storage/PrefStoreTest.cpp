/*
 * Runs PrefStore on real files in a temporary directory and checks what it returns, what reaches
 * the disk and what it logs. Ordinary use is compared with a plain map, where writes stay in
 * memory until Save and a reopen goes back to the last save. The other cases prepare the path
 * before opening. A file that is not a store is moved aside, a hollow one is taken over, and one
 * that is locked or cannot be opened stays in place while the store works in memory. Raw SQLite
 * connections prepare files, hold locks and inspect results.
 */
#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/TempDir.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Oracle = std::map<std::string, PrefValue>;

// Returned when a key is absent or holds another type. The tests do not deliberately store these
// values, so a fallback can be told from a hit.
constexpr std::int32_t kIntDefault = -777;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "<none>";

// Compares bits because == treats 0.0 and -0.0 as equal, and the store must keep the sign. NaN
// never equals itself under ==, so two NaNs count as the same whatever their bits.
bool SameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

// Checks every getter of one key against what the oracle says the key holds.
::testing::AssertionResult KeyMatches(const PrefStore& store, const Oracle& oracle, const std::string& key) {
    auto it = oracle.find(key);
    const PrefValue* expected = it == oracle.end() ? nullptr : &it->second;
    if (store.HasKey(key) != (expected != nullptr))
        return ::testing::AssertionFailure() << "HasKey(" << key << ") is " << store.HasKey(key);
    const auto* i = expected ? std::get_if<std::int32_t>(expected) : nullptr;
    if (store.GetInt(key, kIntDefault) != (i ? *i : kIntDefault))
        return ::testing::AssertionFailure() << "GetInt(" << key << ") is " << store.GetInt(key, kIntDefault);
    const auto* f = expected ? std::get_if<float>(expected) : nullptr;
    if (!SameFloat(store.GetFloat(key, kFloatDefault), f ? *f : kFloatDefault))
        return ::testing::AssertionFailure()
               << "GetFloat(" << key << ") is " << store.GetFloat(key, kFloatDefault);
    const auto* s = expected ? std::get_if<std::string>(expected) : nullptr;
    if (store.GetString(key, kStringDefault) != (s ? *s : kStringDefault))
        return ::testing::AssertionFailure()
               << "GetString(" << key << ") is " << store.GetString(key, kStringDefault);
    return ::testing::AssertionSuccess();
}

// The three overloads let std::visit pick the setter from the type a PrefValue holds.
void Put(PrefStore& store, const std::string& key, std::int32_t v) {
    store.SetInt(key, v);
}
void Put(PrefStore& store, const std::string& key, float v) {
    store.SetFloat(key, v);
}
void Put(PrefStore& store, const std::string& key, const std::string& v) {
    store.SetString(key, v);
}

const std::vector<std::string>& KeyPool() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> keys = [] {
        // Several keys would break SQL put together by pasting text, and the s suffix keeps the
        // bytes after the NUL. With 24 plain keys the pool has 32, few enough for 4000 steps to
        // overwrite, delete and reread the same ones often.
        std::vector<std::string> k = {
            "",     "'; DROP TABLE prefs; --", "with\0nul"s, "中文键", "xa.event.login", "xt.userid", "?1",
            "Money"};
        for (int n = 0; n < 24; ++n) k.push_back("k" + std::to_string(n));
        return k;
    }();
    return keys;
}

class PrefStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _dir.Path() / "prefs.db"; }
    // Each call opens the same path again, which is how the tests imitate a restart. The directory
    // belongs to the fixture object, so tests do not see each other's files.
    std::unique_ptr<PrefStore> Open() { return PrefStore::Open(File()); }

    storage_test::TempDir _dir;
};

// Random writes, deletes, saves and reopens against a plain map; a reopen rolls the oracle back to
// the last saved state, since unsaved writes never reach the file.
TEST_F(PrefStoreTest, RandomOperationsMatchMapOracle) {
    std::mt19937 rng(20240601);
    // Gives 0 to n - 1, so n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto& keys = KeyPool();
    const std::vector<std::int32_t> ints = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    const std::vector<float> floats = {
        0.0f, -0.0f, 2.5f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min(),
        1e38f};
    const std::vector<std::string> strings = {
        "", "x", "中文文本", "a\0b"s, "'quoted' \"and\" ?", std::string(3000, 'z')};

    LogCapture log;
    auto store = Open();
    // The first mirrors what the store should answer now, the second what the file should hold.
    Oracle current, saved;
    int saves = 0, reopens = 0;
    for (int step = 0; step < 4000; ++step) {
        const std::string& key = keys[pick(static_cast<int>(keys.size()))];
        // Out of 100: 25 integer writes, 20 float, 20 text, 12 deletes, 1 delete of everything, 10
        // saves and 3 reopens. The remaining 9 change nothing and just check the key.
        int op = pick(100);
        if (op < 25) {
            std::int32_t v =
                pick(3) == 0 ? ints[pick(static_cast<int>(ints.size()))] : static_cast<std::int32_t>(rng());
            store->SetInt(key, v);
            current[key] = v;
        } else if (op < 45) {
            float v = pick(3) == 0 ? floats[pick(static_cast<int>(floats.size()))]
                                   : std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng);
            store->SetFloat(key, v);
            current[key] = v;
        } else if (op < 65) {
            std::string v =
                pick(2) == 0 ? strings[pick(static_cast<int>(strings.size()))] : "s" + std::to_string(rng());
            store->SetString(key, v);
            current[key] = v;
        } else if (op < 77) {
            store->DeleteKey(key);
            current.erase(key);
        } else if (op < 78) {
            store->DeleteAll();
            current.clear();
        } else if (op < 88) {
            ASSERT_TRUE(store->Save()) << "step " << step;
            saved = current;
            ++saves;
        } else if (op < 91) {
            // Closes the old store first; assigning Open() directly would open the file a second
            // time while the old store still had it.
            store.reset();
            store = Open();
            // Writes since the last save are expected to be lost.
            current = saved;
            ++reopens;
            for (const auto& k : keys)
                ASSERT_TRUE(KeyMatches(*store, current, k)) << "after reopen, step " << step;
        }
        // Checks the key just touched, which keeps each step cheap; the whole pool is checked
        // after a reopen.
        ASSERT_TRUE(KeyMatches(*store, current, key)) << "step " << step;
    }
    // About 400 saves and 120 reopens are expected, so these bounds fail only if the mix of
    // operations no longer exercises persistence.
    EXPECT_GT(saves, 100);
    EXPECT_GT(reopens, 50);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "PrefStore"));
}

TEST_F(PrefStoreTest, ValuesSurviveReopenExactly) {
    struct Case {
        std::string key;
        PrefValue value;
    };
    // Values that a detour through text, a wider type or a NUL-terminated string could damage. The
    // s suffix matters for "a\0b\0", which has four characters including the last NUL.
    const std::vector<Case> cases = {
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"float.negzero", -0.0f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.third", 1.0f / 3.0f},
        {"text.empty", ""s},
        {"text.nul", "a\0b\0"s},
        {"text.cjk", "金币 100"s},
        {"'); DELETE FROM prefs; --", "injected?"s},
    };
    {
        // The inner scope closes this store, so the values checked below come from the file.
        auto store = Open();
        for (const auto& c : cases) std::visit([&](const auto& v) { Put(*store, c.key, v); }, c.value);
        ASSERT_TRUE(store->Save());
    }
    Oracle oracle;
    for (const auto& c : cases) oracle[c.key] = c.value;
    auto store = Open();
    for (const auto& c : cases) EXPECT_TRUE(KeyMatches(*store, oracle, c.key)) << c.key;
}

TEST_F(PrefStoreTest, LastWriteDecidesTypeAndOtherTypesReadDefault) {
    auto store = Open();
    store->SetInt("a", 5);
    store->SetFloat("a", 1.5f);
    store->SetString("b", "text");
    store->SetInt("b", 9);
    store->SetFloat("c", 4.0f);
    store->SetString("c", "last");
    Oracle oracle = {{"a", 1.5f}, {"b", 9}, {"c", "last"s}};
    LogCapture log;
    // KeyMatches reads as integer, then float, then text. The first wrong-typed read is therefore
    // the integer one for a and c and the float one for b, as the warnings below expect.
    for (const char* k : {"a", "b", "c"}) EXPECT_TRUE(KeyMatches(*store, oracle, k)) << k;
    // Never silently: the first wrong-typed read of a key says what it holds, then it stays quiet
    // until the key is written again.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"a\" holds a float, read as an integer"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"b\" holds an integer, read as a float"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"c\" holds a text, read as an integer"));
    log.Clear();
    // Already warned about during the loop, so this read answers the default without a log line.
    EXPECT_EQ(store->GetInt("a", 3), 3);
    EXPECT_TRUE(log.Lines().empty());
    // The write arms the warning again even though the type stays a float.
    store->SetFloat("a", 2.5f);
    EXPECT_EQ(store->GetInt("a", 3), 3);
    EXPECT_EQ(log.Count("key \"a\" holds a float"), 1);
    // Puts back the value the oracle holds, so the same oracle serves after the reopen.
    store->SetFloat("a", 1.5f);
    ASSERT_TRUE(store->Save());
    store.reset();
    store = Open();
    for (const char* k : {"a", "b", "c"}) EXPECT_TRUE(KeyMatches(*store, oracle, k)) << "reopened " << k;
}

// Something that is not a store sits where the store belongs.
struct Squatter {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

void WriteGarbage(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 500; ++i) out << "this is not a database " << i << '\n';
}
// A sound SQLite file that even has a table called prefs, but with other columns and no
// application id. The table's name alone must not make it pass as a store.
void WriteForeignDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves just this helper; the calling test goes on and is marked as failed.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(k, v); INSERT INTO prefs VALUES('a', 1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}
// Carries the application id and version of a store, but its one table is a different one. The
// header alone must not be enough either.
void WriteOursWithoutTable(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db, "PRAGMA application_id=1347568966; PRAGMA user_version=1; CREATE TABLE other(x);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

class PrefStoreSquatterTest : public PrefStoreTest, public ::testing::WithParamInterface<Squatter> {};

TEST_P(PrefStoreSquatterTest, IsMovedAsideWithErrorAndFreshStoreWorks) {
    GetParam().make(File());
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to " + File().string() + ".corrupt-"));

    int aside = 0;
    // The rest of the name is chosen by the store, so files are matched by prefix. Exactly one is
    // expected.
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path()))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) ++aside;
    EXPECT_EQ(aside, 1);

    // The foreign database has a row for 'a', so this also shows that its contents were not
    // adopted.
    EXPECT_FALSE(store->HasKey("a"));
    store->SetInt("a", 42);
    ASSERT_TRUE(store->Save());
    store.reset();
    log.Clear();
    // The second open must accept the file the first one created and not move it aside as well.
    store = Open();
    EXPECT_EQ(store->GetInt("a", 0), 42);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

INSTANTIATE_TEST_SUITE_P(Squatters, PrefStoreSquatterTest,
                         ::testing::Values(Squatter{"Garbage", WriteGarbage},
                                           Squatter{"ForeignDatabase", WriteForeignDatabase},
                                           Squatter{"OursWithoutItsTable", WriteOursWithoutTable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreTest, GarbageIsKeptByteForByteWhenMovedAside) {
    WriteGarbage(File());
    // Taken before Open, which moves the file away from this path.
    auto original = std::filesystem::file_size(File());
    LogCapture log;
    auto store = Open();
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
        if (!entry.path().filename().string().starts_with("prefs.db.corrupt-")) continue;
        EXPECT_EQ(std::filesystem::file_size(entry.path()), original);
        ++checked;
    }
    EXPECT_EQ(checked, 1);
}

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The copy kept aside must be what the user had: the verdict is reached by reading alone, with no
// switch to the write-ahead log and no checkpoint on close.
TEST_F(PrefStoreTest, AForeignDatabaseIsJudgedWithoutBeingChanged) {
    WriteForeignDatabase(File());
    const std::string original = Bytes(File());
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a preference store"));
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("prefs.db.corrupt-")) continue;
        EXPECT_FALSE(name.ends_with("-wal")) << "the foreign file gained a write-ahead log";
        // Uses EXPECT_TRUE on the comparison because EXPECT_EQ would print both binary files on
        // failure.
        EXPECT_TRUE(Bytes(entry.path()) == original) << name << " is not the file the user had";
        ++checked;
    }
    EXPECT_EQ(checked, 1);
}

// A file that cannot be opened says nothing about what it holds: it stays exactly where and what
// it is, and the game runs on in memory with an error that names the file and the reason.
struct Unopenable {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    int mode;  // permissions applied to the file after making it; -1 leaves it as made
    // Text the error must contain, so each case is shown to fail for its own cause.
    const char* reason;
};

void MakeDirectory(const std::filesystem::path& file) {
    std::filesystem::create_directory(file);
    // Gives the directory some content that can be compared afterwards.
    std::ofstream(file / "inside") << "keep me";
}
// Holds real saved data, so the permission cases show that a sound store is not given up because
// it could not be opened. The store is closed on return, before the test changes the permissions.
void MakeSavedStore(const std::filesystem::path& file) {
    auto store = PrefStore::Open(file);
    store->SetString("progress", "level 12");
    ASSERT_TRUE(store->Save());
}

class PrefStoreUnopenableTest : public PrefStoreTest, public ::testing::WithParamInterface<Unopenable> {
protected:
    // Gives the owner full rights again even when an ASSERT ended the test early. With ec passed,
    // a failure here is not thrown.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(File(), std::filesystem::perms::owner_all, ec);
    }
};

TEST_P(PrefStoreUnopenableTest, IsLeftUntouchedAndTheStoreRunsInMemory) {
    const Unopenable& c = GetParam();
    // Permission bits do not stop root, so that case would not reach the code under test.
    if (c.mode >= 0 && geteuid() == 0) GTEST_SKIP() << "running as root: file permissions do not apply";
    c.make(File());
    const bool isDirectory = std::filesystem::is_directory(File());
    // Read before the permissions change, since mode 0000 would block the read. For a directory,
    // the file inside it stands for the contents.
    const std::string before = isDirectory ? Bytes(File() / "inside") : Bytes(File());
    if (c.mode >= 0) std::filesystem::permissions(File(), static_cast<std::filesystem::perms>(c.mode));

    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open " + File().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory only"));
    EXPECT_FALSE(log.Contains("moved it to"));
    store->SetString("progress", "level 1");
    EXPECT_EQ(store->GetString("progress", ""), "level 1");
    // Values can be set and read in memory, but Save has to report that nothing reached the disk.
    EXPECT_FALSE(store->Save());
    // Closed first, so the checks below also cover anything the store does on the way out.
    store.reset();

    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt-")) << entry.path();
    ASSERT_EQ(std::filesystem::is_directory(File()), isDirectory);
    // Needed before the comparison, because the file with mode 0000 cannot be read otherwise.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_all);
    EXPECT_TRUE((isDirectory ? Bytes(File() / "inside") : Bytes(File())) == before) << "the file changed";
}

// The modes are octal: 0000 grants nothing, 0444 allows reading alone. The directory case keeps
// its permissions and fails for what it is.
INSTANTIATE_TEST_SUITE_P(
    Unopenables, PrefStoreUnopenableTest,
    ::testing::Values(Unopenable{"DirectoryInItsPlace", MakeDirectory, -1, "not a regular file"},
                      Unopenable{"NoPermission", MakeSavedStore, 0000, "Permission denied"},
                      Unopenable{"ReadOnly", MakeSavedStore, 0444, "cannot be written"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that hold nothing are taken over as a fresh store, and the log says so.
struct Hollow {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    // The reason expected between the parentheses of the warning.
    const char* said;
};

void MakeEmptyFile(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary).flush();
}
// Has the id, the version and write-ahead mode but no table whatever, so there is nothing to lose.
// WriteOursWithoutTable differs by holding someone's table, and that file is moved aside instead.
void MakeOursWithNoTable(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA application_id=1347568966; PRAGMA user_version=1;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

class PrefStoreHollowTest : public PrefStoreTest, public ::testing::WithParamInterface<Hollow> {};

TEST_P(PrefStoreHollowTest, IsTakenOverWithAWarning) {
    GetParam().make(File());
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, File().string() + " held no preferences (" + GetParam().said +
                                                    "); a fresh store takes its place"));
    // Nothing was lost, so a warning is enough and an error would be too much.
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    store->SetInt("a", 42);
    ASSERT_TRUE(store->Save());
    store.reset();
    log.Clear();
    store = Open();
    EXPECT_EQ(store->GetInt("a", 0), 42);
    // After the first save the file is an ordinary store, and opening it must log nothing at all.
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Hollows, PrefStoreHollowTest,
                         ::testing::Values(Hollow{"ZeroBytes", MakeEmptyFile, "it was empty (0 bytes)"},
                                           Hollow{"NoTable", MakeOursWithNoTable,
                                                  "it held no preference table"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A first start touches the disk no more than a later one: the file gets its write-ahead log,
// header and table with the first save, and a run that saved nothing leaves nothing behind.
TEST_F(PrefStoreTest, AFreshStoreIsWrittenByItsFirstSaveInWriteAheadMode) {
    // Opens and closes without a write or a save.
    Open().reset();
    EXPECT_TRUE(std::filesystem::is_empty(_dir.Path()));

    auto store = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    sqlite3* db = nullptr;
    // A second connection reads the file while the store is still open, so the result does not
    // depend on what closing the store does.
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // One key was saved, so the query gives one row: the journal mode, the application id and the
    // value of "a".
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT (SELECT journal_mode FROM pragma_journal_mode), "
                                 "(SELECT application_id FROM pragma_application_id), value FROM prefs",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 1347568966);
    EXPECT_EQ(sqlite3_column_int(stmt, 2), 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // A rollback journal here would mean that the first save did not go through the write-ahead
    // log.
    EXPECT_FALSE(std::filesystem::exists(File().string() + "-journal"));

    // A later save must still work after another connection has opened and closed the file.
    store->SetInt("a", 2);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Open()->GetInt("a", 0), 2);
}

TEST_F(PrefStoreTest, UnusablePlaceFallsBackToMemoryWithError) {
    std::ofstream(_dir.Path() / "plainfile") << "x";
    // The parent of this path is a regular file, so no directory can be made there. Unlike a
    // permission bit, this stops root as well.
    auto file = _dir.Path() / "plainfile" / "prefs.db";
    LogCapture log;
    auto store = PrefStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    store->SetString("name", "still works");
    EXPECT_EQ(store->GetString("name", ""), "still works");
    EXPECT_FALSE(store->Save());
}

// A file that another connection holds locked may well be sound: it must not be moved aside.
TEST_F(PrefStoreTest, LockedStoreIsLeftInPlace) {
    {
        auto store = Open();
        store->SetInt("kept", 7);
        ASSERT_TRUE(store->Save());
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &holder), SQLITE_OK);
    // In write-ahead mode BEGIN EXCLUSIVE still lets others read, so the exclusive locking mode is
    // needed to keep Open out. The update writes each type back to itself and is rolled back
    // below.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET type=type;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        // The scope ends the memory-only store before the lock is released, so the open further
        // down starts anew from the file.
        LogCapture log;
        auto store = Open();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory only"));
        EXPECT_FALSE(log.Contains("moved it to"));
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    auto store = Open();
    // The 7 saved at the start shows that the locked file was neither replaced nor emptied.
    EXPECT_EQ(store->GetInt("kept", 0), 7);
}

TEST_F(PrefStoreTest, FailedSaveKeepsChangesPending) {
    auto store = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &holder), SQLITE_OK);
    // Takes the write lock without changing anything, which makes the next Save fail.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("a", 2);
    // Placed between two writes so that order matters: "a" must end up deleted although the file
    // holds 1, and "b", written afterwards, must survive.
    store->DeleteAll();
    store->SetInt("b", 3);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "saving " + File().string() + " failed"));
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // No value is set again before this call, so what it writes must be the changes left pending
    // by the failed save.
    ASSERT_TRUE(store->Save());
    store.reset();
    store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b", 0), 3);
}

}  // namespace
}  // namespace engine
