#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"

namespace engine {
namespace {

constexpr int kKeys = 200;

std::string KeyOf(int n) {
    return "gen." + std::to_string(n);
}

// The child: continues the generation found in the store, writes it into every key and saves,
// telling the parent each generation whose Save() has returned. It runs until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int ackFd) {
    try {
        auto store = PrefStore::Open(file);
        for (std::int32_t gen = store->GetInt(KeyOf(0), 0) + 1;; ++gen) {
            for (int k = 0; k < kKeys; ++k) store->SetInt(KeyOf(k), gen);
            // Some text as well, so pages change size and move around.
            store->SetString("note", std::string(static_cast<size_t>(gen % 97) * 13, 'n'));
            if (!store->Save()) _exit(3);
            if (write(ackFd, &gen, sizeof gen) != sizeof gen) _exit(4);
        }
    } catch (...) {
        _exit(2);
    }
}

// What the file holds when opened with SQLite alone.
std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

TEST(PrefStoreCrashTest, KilledWriterAlwaysLeavesOneWholeSavedGeneration) {
    storage_test::TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    std::mt19937 rng(7);
    std::int32_t lastSeen = 0;
    int roundsWithProgress = 0;

    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(file, fds[1]);
        }
        close(fds[1]);
        // Every other round waits for the writer's first save, so the test keeps proving progress
        // on a loaded machine; the others may kill it before it saved anything at all.
        std::int32_t acked = 0, gen = 0;
        if (round % 2 == 0 && read(fds[0], &gen, sizeof gen) == sizeof gen) acked = gen;
        // A real race with a real process: the moment of the kill is what is being varied.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;

        while (read(fds[0], &gen, sizeof gen) == sizeof gen) acked = gen;
        close(fds[0]);

        ASSERT_EQ(IntegrityOf(file), "ok") << "round " << round;
        LogCapture log;
        auto store = PrefStore::Open(file);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "round " << round;
        std::int32_t found = store->GetInt(KeyOf(0), 0);
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(store->GetInt(KeyOf(k), 0), found) << "round " << round << ", key " << k;
        ASSERT_GE(found, acked) << "round " << round;
        ASSERT_GE(found, lastSeen) << "round " << round;
        if (found > lastSeen) ++roundsWithProgress;
        lastSeen = found;
    }
    // Most rounds live long enough to save at least once; otherwise the test proved little.
    EXPECT_GE(roundsWithProgress, 10);
}

}  // namespace
}  // namespace engine
