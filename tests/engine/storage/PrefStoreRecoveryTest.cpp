// Saves that are damaged, newer, busy or beside a foreign log, as real SQLite files: what the
// store keeps of them, what it leaves on disk and what it says.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "support/SaveFiles.h"

namespace engine {
namespace {

class PrefStoreRecoveryTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _dir.Path() / "prefs.db"; }

    // A closed save of 611 rows: the balance, 512 car slots and 98 other values.
    std::map<std::string, std::int32_t> WriteSave() {
        std::map<std::string, std::int32_t> rows;
        auto store = PrefStore::Open(File());
        store->SetString("Money", "123456789");
        for (int i = 0; i < 512; ++i) rows["LevelOfCarNumber_" + std::to_string(i)] = i % 7 - 1;
        for (int i = 0; i < 98; ++i) rows["Other_" + std::to_string(i)] = i;
        for (const auto& [key, value] : rows) store->SetInt(key, value);
        EXPECT_TRUE(store->Save());
        return rows;
    }
    std::vector<std::filesystem::path> Named(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(_dir.Path()))
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        return found;
    }

    storage_test::TempDir _dir;
};

TEST_F(PrefStoreRecoveryTest, ADamagedPageCostsOnlyItsRowsAndTheFileIsKeptAside) {
    const auto rows = WriteSave();
    save_files::DamageOneLeafPage(File(), {"Money"});
    const std::vector<char> damaged = save_files::ReadBytes(File());

    LogCapture log;
    auto store = PrefStore::Open(File());
    EXPECT_EQ(store->Condition(), PrefStoreCondition::SetAside);
    ASSERT_TRUE(store->SetAside());
    EXPECT_EQ(store->GetString("Money", ""), "123456789");
    std::size_t kept = 1;
    for (const auto& [key, value] : rows) {
        if (!store->HasKey(key)) continue;
        ++kept;
        EXPECT_EQ(store->GetInt(key, -999), value) << key;
    }
    EXPECT_EQ(kept, store->SetAside()->rowsRecovered);
    EXPECT_LT(kept, rows.size() + 1);      // the page's rows are gone...
    EXPECT_GT(kept, rows.size() * 3 / 4);  // ...and only they
    EXPECT_TRUE(log.Contains(LogLevel::Error, "with the " + std::to_string(kept) + " rows that still read"));

    // The damaged file is kept as it was; the fresh save already holds what was read back.
    const auto aside = Named("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], store->SetAside()->movedTo);
    EXPECT_EQ(save_files::ReadBytes(aside[0]), damaged);
    store.reset();
    store = PrefStore::Open(File());
    EXPECT_EQ(store->Condition(), PrefStoreCondition::Saved);
    EXPECT_EQ(store->GetString("Money", ""), "123456789");
}

// Another program's file, even with a table of the same shape, is no one's progress: it is set
// aside and nothing of it is taken.
TEST_F(PrefStoreRecoveryTest, AnotherProgramsFileGivesNoRows) {
    sqlite3* db = save_files::OpenRaw(File());
    save_files::Exec(db,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value); "
                     "INSERT INTO prefs VALUES('Money', 2, '999999999');");
    sqlite3_close(db);
    auto store = PrefStore::Open(File());
    EXPECT_EQ(store->Condition(), PrefStoreCondition::SetAside);
    EXPECT_EQ(store->SetAside()->rowsRecovered, 0u);
    EXPECT_FALSE(store->HasKey("Money"));
}

TEST_F(PrefStoreRecoveryTest, ASaveOfANewerVersionIsLeftInPlaceAndNotWritten) {
    WriteSave();
    save_files::RaiseSchemaVersion(File(), 2);
    const std::vector<char> before = save_files::ReadBytes(File());

    LogCapture log;
    auto store = PrefStore::Open(File());
    EXPECT_EQ(store->Condition(), PrefStoreCondition::Newer);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "newer version of the game (schema version 2"));
    EXPECT_FALSE(store->HasKey("Money"));
    store->SetString("Money", "100");
    EXPECT_FALSE(store->Save());
    store.reset();
    EXPECT_EQ(save_files::ReadBytes(File()), before);
    EXPECT_TRUE(Named("prefs.db.corrupt-").empty());
}

TEST_F(PrefStoreRecoveryTest, AForeignLogIsSetAsideAndTheSaveOpened) {
    WriteSave();
    save_files::PutForeignLogBeside(File());

    LogCapture log;
    auto store = PrefStore::Open(File());
    EXPECT_EQ(store->Condition(), PrefStoreCondition::Saved);
    EXPECT_EQ(store->GetString("Money", ""), "123456789");
    EXPECT_EQ(store->GetInt("LevelOfCarNumber_511", -999), 511 % 7 - 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not this store's"));
    EXPECT_TRUE(Named("prefs.db.corrupt-").empty());
    EXPECT_EQ(Named("prefs.db-wal.foreign-").size(), 1u);
    store->SetInt("after", 1);
    EXPECT_TRUE(store->Save());
}

// A file that is damaged itself is set aside whole, its log with it, as before.
TEST_F(PrefStoreRecoveryTest, ADamagedSaveWithALogBesideItIsSetAsideWithIt) {
    WriteSave();
    save_files::DamageOneLeafPage(File(), {"Money"});
    save_files::PutForeignLogBeside(File());
    auto store = PrefStore::Open(File());
    EXPECT_EQ(store->Condition(), PrefStoreCondition::SetAside);
    EXPECT_TRUE(Named("prefs.db-wal.foreign-").empty());
    EXPECT_EQ(Named("prefs.db.corrupt-").size(), 2u);  // the file and its log
}

TEST_F(PrefStoreRecoveryTest, ABusySaveWaitsInMemoryUntilARetryGetsIt) {
    WriteSave();
    save_files::LockHolder holder(File());
    LogCapture log;
    auto store = PrefStore::Open(File(), 20);
    EXPECT_EQ(store->Condition(), PrefStoreCondition::Busy);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is in use by another program"));
    EXPECT_FALSE(store->HasKey("Money"));
    store->SetString("Money", "100");  // a fresh game's start money must not replace the save
    EXPECT_FALSE(store->RetryOpen(20));
    EXPECT_EQ(store->Condition(), PrefStoreCondition::Busy);

    holder.Release();
    ASSERT_TRUE(store->RetryOpen(20));
    EXPECT_EQ(store->Condition(), PrefStoreCondition::Saved);
    EXPECT_EQ(store->GetString("Money", ""), "123456789");
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(PrefStore::Open(File())->GetString("Money", ""), "123456789");
    EXPECT_TRUE(Named("prefs.db.corrupt-").empty());
}

}  // namespace
}  // namespace engine
