/*
 * Checks two static key-value classes, XPrefstore and Prefstore, against the PlayerPrefs data they
 * share. The fixture opens a database in a temporary folder and installs it process-wide, so
 * values set through PlayerPrefs are visible through both classes and the other way round. Trace
 * tests switch on EnableLog and compare the log with the expected lines or use a sink to observe
 * the store in the middle of a call. Persistence tests save, reopen the same file and read again.
 */
#include "services/storage/XPrefstore.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "services/storage/Prefstore.h"
#include "services/storage/XFile.h"

namespace orvik {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

class StoreFacadeTest : public ::testing::Test {
protected:
    StoreFacadeTest() { Reopen(); }
    // The installed store and EnableLog are process-wide and would leak into the next test. This
    // body runs before the members are destroyed, so PlayerPrefs lets go of the store while it
    // still exists.
    ~StoreFacadeTest() override {
        XPrefstore::EnableLog = false;
        PlayerPrefs::Install(nullptr);
    }
    // Stands for a restart on the same file. PlayerPrefs is detached first so it does not point at
    // a destroyed store, and the old store is closed before the new one opens, so prefs.db is not
    // held by two stores at once.
    void Reopen() {
        PlayerPrefs::Install(nullptr);
        _store.reset();
        _store = engine::PrefStore::Open(_dir.Path() / "prefs.db");
        PlayerPrefs::Install(_store.get());
    }

    // Declared before the store so that it is destroyed after it: the folder must outlive the
    // database open inside it.
    storage_test::TempDir _dir;
    std::unique_ptr<engine::PrefStore> _store;
};

// Each case runs an operation through one of the two classes; `line` is the trace it must leave
// (empty: none at all).
struct TraceCase {
    const char* name;
    std::function<void()> run;
    std::string line;
};

// Calls through Prefstore are expected to leave the name XPrefstore in the trace, because they
// forward to it. A read traces its key and default, not its result: GetInt returns 40 here, yet
// its line says "stored,3".
std::vector<TraceCase> TraceCases() {
    return {
        {"SetInt", [] { XPrefstore::SetInt("coins", -5); }, "====SetInt==XPrefstore==coins,-5=="},
        {"GetIntShowsDefault", [] { EXPECT_EQ(XPrefstore::GetInt("stored", 3), 40); },
         "====GetInt==XPrefstore==stored,3=="},
        {"SetFloat", [] { Prefstore::SetFloat("speed", 2.5f); }, "====SetFloat==XPrefstore==speed,2.5=="},
        {"GetFloat", [] { Prefstore::GetFloat("speed", 0.1f); }, "====GetFloat==XPrefstore==speed,0.1=="},
        {"SetString", [] { XPrefstore::SetString("name", "玩家, one"); },
         "====SetString==XPrefstore==name,玩家, one=="},
        {"GetStringEmptyDefault", [] { Prefstore::GetString("name", ""); },
         "====GetString==XPrefstore==name,=="},
        {"HasKey", [] { XPrefstore::HasKey("stored"); }, ""},
        {"DeleteKey", [] { Prefstore::DeleteKey("stored"); }, ""},
        {"Save", [] { XPrefstore::Save(); }, ""},
        {"DeleteAll", [] { Prefstore::DeleteAll(); }, ""},
    };
}

TEST_F(StoreFacadeTest, TracesExactlyOneLinePerReadOrWriteOnlyWhileEnabled) {
    for (bool enabled : {false, true}) {
        for (const auto& c : TraceCases()) {
            SCOPED_TRACE(std::string(c.name) + (enabled ? " enabled" : " disabled"));
            // Set again for every case, since DeleteKey and DeleteAll remove it and the GetInt
            // case needs the 40. It happens before the capture starts, so it cannot add a line to
            // the count.
            PlayerPrefs::SetInt("stored", 40);
            XPrefstore::EnableLog = enabled;
            LogCapture log;
            c.run();
            XPrefstore::EnableLog = false;
            if (!enabled || c.line.empty()) {
                // The streamed message is evaluated only when the check fails, which means there
                // is a line, so front() is not called on an empty list.
                EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
            } else {
                // An ASSERT rather than an EXPECT, because the next two checks index the first
                // line.
                ASSERT_EQ(log.Lines().size(), 1u);
                EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
                EXPECT_EQ(log.Lines()[0].text, c.line);
            }
        }
    }
}

// A write is in the store when its line appears; a read takes place after its line.
TEST_F(StoreFacadeTest, WriteTracesAfterWritingAndReadTracesBeforeReading) {
    XPrefstore::EnableLog = true;
    std::vector<int> seen;
    // The sink runs inside the traced call and so shows the order. At the write's line it already
    // reads 12. At the read's line it reads 12 again and then stores 77, and the read returns 77
    // because it looks in the store afterwards.
    int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        seen.push_back(PlayerPrefs::GetInt("k", -1));
        if (line.text.starts_with("====GetInt")) PlayerPrefs::SetInt("k", 77);
    });
    Prefstore::SetInt("k", 12);
    int read = XPrefstore::GetInt("k", 0);
    // The sink holds a reference to the local vector, so it must be gone before this function
    // returns.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(seen, (std::vector<int>{12, 12}));
    EXPECT_EQ(read, 77);
}

// The key is absent, an int, a float or a string in turn, and each getter is tried on all four.
// What a read of another type returns is not fixed here, only that both classes and PlayerPrefs
// agree. The defaults differ from the stored values, so a default cannot pass for a hit.
TEST_F(StoreFacadeTest, ForwardingClassAnswersLikeTheFacadeInEveryState) {
    const std::vector<std::function<void()>> states = {
        [] {},
        [] { PlayerPrefs::SetInt("key", 7); },
        [] { PlayerPrefs::SetFloat("key", 1.25f); },
        [] { PlayerPrefs::SetString("key", "x"); },
    };
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("state " + std::to_string(i));
        PlayerPrefs::DeleteAll();
        states[i]();
        EXPECT_EQ(Prefstore::GetFloat("key", 2.5f), XPrefstore::GetFloat("key", 2.5f));
        EXPECT_EQ(Prefstore::GetFloat("key", 2.5f), PlayerPrefs::GetFloat("key", 2.5f));
        EXPECT_EQ(Prefstore::GetInt("key", 3), XPrefstore::GetInt("key", 3));
        EXPECT_EQ(Prefstore::GetInt("key", 3), PlayerPrefs::GetInt("key", 3));
        EXPECT_EQ(Prefstore::GetString("key", "d"), XPrefstore::GetString("key", "d"));
        EXPECT_EQ(Prefstore::GetString("key", "d"), PlayerPrefs::GetString("key", "d"));
        EXPECT_EQ(Prefstore::HasKey("key"), XPrefstore::HasKey("key"));
        EXPECT_EQ(Prefstore::HasKey("key"), i != 0);
    }
}

TEST_F(StoreFacadeTest, DeleteAllThroughEitherClassWipesEveryUsersKeys) {
    // Both functions are static with one signature, so plain function pointers fit. The keys are
    // written anew in each round because the first round wipes them.
    for (auto deleteAll : {&XPrefstore::DeleteAll, &Prefstore::DeleteAll}) {
        Prefstore::SetString("Money", "123456789012345678901234567890");
        XPrefstore::SetString("xa.appid", "app");
        XPrefstore::SetInt("xa.event.login", 3);
        Prefstore::SetInt("xt.userid", 99);
        Prefstore::SetString("psdk.appid", "tt");
        PlayerPrefs::SetFloat("prefs.volume", 0.5f);
        // Saving before the wipe puts the keys into the store's file, so the reopened store shows
        // that the deletion was saved too and not just applied in memory.
        Prefstore::Save();
        deleteAll();
        Prefstore::Save();
        Reopen();
        for (const char* key :
             {"Money", "xa.appid", "xa.event.login", "xt.userid", "psdk.appid", "prefs.volume"})
            EXPECT_FALSE(Prefstore::HasKey(key)) << key;
    }
}

// A default is handed back without being stored. The save and reopen check that the file did not
// gain the key either.
TEST_F(StoreFacadeTest, ReadingMissingKeyCreatesNothing) {
    EXPECT_EQ(Prefstore::GetInt("missing", 4), 4);
    EXPECT_EQ(XPrefstore::GetFloat("missing", 4.5f), 4.5f);
    EXPECT_EQ(Prefstore::GetString("missing", "four"), "four");
    EXPECT_FALSE(XPrefstore::HasKey("missing"));
    Prefstore::Save();
    Reopen();
    EXPECT_FALSE(Prefstore::HasKey("missing"));
}

TEST_F(StoreFacadeTest, CopyFileTouchesNothing) {
    LogCapture log;
    XFile::CopyFile("key", 1);
    EXPECT_FALSE(Prefstore::HasKey("key"));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace orvik
