// What the game keeps of a save read back from a damaged file (a real SQLite file with one page
// overwritten): every row that still reads, the car records only while they agree.
#include "game/economy/save/SalvagedSave.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"
#include "support/SaveFiles.h"

namespace {

using engine::PrefStore;

constexpr int Slots = 512;
std::string SlotKey(int i) {
    return "LevelOfCarNumber_" + std::to_string(i);
}

class SalvagedSaveTest : public ::testing::Test {
protected:
    ~SalvagedSaveTest() override { engine::PlayerPrefs::Install(nullptr); }
    std::filesystem::path File() const { return _dir.Path() / "prefs.sqlite"; }

    // Three cars, the counters given, and enough other rows that some pages hold nothing else.
    void WriteSave(int allCarNums, int carsBought) {
        auto store = PrefStore::Open(File());
        store->SetString("Money", "5000000");
        for (int i = 0; i < Slots; ++i) store->SetInt(SlotKey(i), i < 3 ? 2 : -1);
        store->SetInt("AllCarNums", allCarNums);
        store->SetInt("CarsBought", carsBought);
        for (int i = 0; i < 1500; ++i) store->SetInt("Xtra_" + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
    }
    int SlotsLeft() const {
        int n = 0;
        for (int i = 0; i < Slots; ++i) n += _store->HasKey(SlotKey(i)) ? 1 : 0;
        return n;
    }

    storage_test::TempDir _dir;
    std::unique_ptr<PrefStore> _store;
};

TEST_F(SalvagedSaveTest, TheCarRecordsAreKeptOnlyWhileTheyAgree) {
    struct Case {
        const char* what;
        int allCarNums, carsBought;
        std::vector<std::string> spare;  // the damaged page holds none of these
        bool kept;
        const char* logged;
    };
    const std::vector<std::string> keepCars = {"Money", "LevelOfCarNumber_", "AllCarNums", "CarsBought"};
    const std::vector<std::string> hitSlots = {"Money", "Xtra_", "AllCarNums", "CarsBought"};
    const Case cases[] = {
        {"intact and agreeing", 3, 5, keepCars, true, "车辆数据一致"},
        {"a page of slots lost", 3, 5, hitSlots, false, "个车位丢失"},
        {"a count that differs from the slots", 2, 5, keepCars, false, "AllCarNums为2，车位上有3辆车"},
        {"more cars than purchases made", 3, 1, keepCars, false, "CarsBought只有1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(_dir.Path());
        std::filesystem::create_directories(_dir.Path());
        WriteSave(c.allCarNums, c.carsBought);
        save_files::DamageOneLeafPage(File(), c.spare);
        engine::LogCapture log;
        _store = PrefStore::Open(File());
        ASSERT_EQ(_store->Condition(), engine::PrefStoreCondition::SetAside);
        engine::PlayerPrefs::Install(_store.get());
        tarnwick::KeepConsistentSalvage();
        engine::PlayerPrefs::Install(nullptr);

        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(_store->GetString("Money", ""), "5000000");
        EXPECT_EQ(SlotsLeft(), c.kept ? Slots : 0);
        EXPECT_EQ(_store->HasKey("AllCarNums"), c.kept);
        EXPECT_EQ(_store->HasKey("CarsBought"), c.kept);
        // What the check decided is in the file, not only in memory.
        _store.reset();
        _store = PrefStore::Open(File());
        EXPECT_EQ(_store->HasKey("CarsBought"), c.kept);
        EXPECT_EQ(_store->GetString("Money", ""), "5000000");
        _store.reset();
    }
}

// A store opened normally is never touched, whatever its car records say.
TEST_F(SalvagedSaveTest, ASoundSaveIsLeftAlone) {
    WriteSave(7, 0);
    _store = PrefStore::Open(File());
    engine::PlayerPrefs::Install(_store.get());
    tarnwick::KeepConsistentSalvage();
    engine::PlayerPrefs::Install(nullptr);
    EXPECT_EQ(_store->GetInt("AllCarNums", -1), 7);
    EXPECT_EQ(SlotsLeft(), Slots);
}

}  // namespace
