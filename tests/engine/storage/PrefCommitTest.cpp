/*
 * Checks that nested PrefCommit scopes hold back saves until the outermost one ends. Writes go
 * through the PlayerPrefs statics into an installed store, while OnDisk reads the same file over
 * its own SQLite connection, so memory and disk can be compared at each step.
 */
#include "engine/storage/PrefCommit.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"

namespace engine {
namespace {

// Whether the file itself holds the key: what a kill at this instant would leave.
bool OnDisk(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    bool found = false;
    // Read-only never creates the file, so a missing one gives false; a separate connection sees
    // only committed rows.
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            found = sqlite3_step(query) == SQLITE_ROW;
        }
        sqlite3_finalize(query);
    }
    // SQLite can hand back a handle even when opening fails, so the close is outside the if.
    sqlite3_close(db);
    return found;
}

TEST(PrefCommitTest, SavesInsideAreHeldAndTheOutermostEndCommitsEverythingOnce) {
    storage_test::TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    auto store = PrefStore::Open(file);
    PlayerPrefs::Install(store.get());
    PlayerPrefs::SetInt("before", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        PrefCommit action;
        EXPECT_TRUE(PrefCommit::Open());
        PlayerPrefs::SetInt("spend", 1);
        EXPECT_TRUE(PlayerPrefs::Save());  // a flush on the way: held
        // Save() just returned true, so inside a scope that result does not mean the key is on
        // disk.
        EXPECT_FALSE(OnDisk(file, "spend"));
        {
            PrefCommit nested;
            PlayerPrefs::SetInt("grant", 1);
        }
        EXPECT_FALSE(OnDisk(file, "grant")) << "only the outermost end commits";
        EXPECT_EQ(PlayerPrefs::GetInt("grant", 0), 1) << "writes stay visible at once";
    }
    EXPECT_FALSE(PrefCommit::Open());
    EXPECT_TRUE(OnDisk(file, "spend"));
    // Nothing called Save() after "grant" was set; the end of the outer scope wrote it.
    EXPECT_TRUE(OnDisk(file, "grant"));
    EXPECT_TRUE(OnDisk(file, "before"));

    // Without a commit open, Save() commits at once as before.
    PlayerPrefs::SetInt("later", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(OnDisk(file, "later"));
    // Detach the raw pointer before the local store is destroyed.
    PlayerPrefs::Install(nullptr);
}

}  // namespace
}  // namespace engine
