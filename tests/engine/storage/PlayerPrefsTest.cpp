/*
 * Checks the static preference calls with and without a store behind them. With none installed,
 * reads answer the caller's default in silence and writes are dropped with a warning; with one
 * installed, calls are passed on to it. The installed store is shared static state, so a test has
 * to uninstall what it installed.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"

namespace engine {
namespace {

TEST(PlayerPrefsTest, WithoutStoreReadsAnswerDefaultsAndWritesWarn) {
    ASSERT_EQ(PlayerPrefs::Installed(), nullptr);
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 1.0f);
    PlayerPrefs::SetString("c", "x");
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::Save());
    // One warning for each of the five dropped writes and one for Save.
    EXPECT_EQ(log.Count("PlayerPrefs: no store installed"), 6);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetInt(a) dropped"));

    // Emptied so that the last check covers the reads alone.
    log.Clear();
    EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("b", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("c", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PlayerPrefsTest, ForwardsToInstalledStoreUntilUninstalled) {
    storage_test::TempDir dir;
    auto store = PrefStore::Open(dir.Path() / "prefs.db");
    PlayerPrefs::Install(store.get());
    EXPECT_EQ(PlayerPrefs::Installed(), store.get());

    PlayerPrefs::SetInt("i", 4);
    PlayerPrefs::SetFloat("f", 0.25f);
    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(store->GetInt("i", 0), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", 0), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("s", ""), "text");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("i"));

    // Done while the store is still alive: PlayerPrefs was given a plain pointer, and the
    // unique_ptr here destroys the store at the end of the test.
    PlayerPrefs::Install(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("i", 9), 9);
}

}  // namespace
}  // namespace engine
