// The save keys of the game layer: defaults on an empty store, which keys reach the disk at once
// and which wait for the next save, and boots over damaged amounts.
#include "game/app/managers/MData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using tarnwick::MData;

// Tests fill the store before calling Boot, since stored values are read while the manager
// initialises. Afterwards they compare three places: the manager's values, the store in memory and
// what OnDisk reads back.
class MDataTest : public game_test::GameTest {
protected:
    MData* Boot() {
        // The configuration has to be there first: without it MData does not register, and Boot
        // returns null.
        AddConfig();
        AddManager<MData>("MData", [](MData&) {});
        Step(2);
        return Registered<MData>();
    }
};

TEST_F(MDataTest, EmptyStoreGetsEveryKeyWithItsDefaultAndFlushesOnlyTheFlushedOnes) {
    MData* data = Boot();
    ASSERT_NE(data, nullptr);
    // A flushed key's save also carries every key bound before it, so after initialisation the
    // disk holds everything up to "RegionsOpened" and none of the car slots or purchase counters.
    struct IntKey {
        const char* key;
        int value;
        bool onDisk;
    };
    const IntKey keys[] = {
        {"SoundEnabled", 1, true},    {"VibrationEnabled", 1, true},
        {"Level", 0, true},           {"TutorialStepsCompleted", 0, true},
        {"GamesPlayed", 0, true},     {"TotalPlaytime", 0, true},
        {"AreasOpened", 2, true},     {"RegionsOpened", 1, true},
        {"CarsBought", 0, false},     {"UnlocksBought", 0, false},
        {"UpgradesBought", 0, false}, {"MergesBought", 0, false},
    };
    auto disk = OnDisk();
    for (const IntKey& k : keys) {
        // The fallback of -99 is no key's default, so a key that was never written cannot pass for
        // one that holds its default.
        EXPECT_EQ(store->GetInt(k.key, -99), k.value) << k.key;
        EXPECT_EQ(disk->HasKey(k.key), k.onDisk) << k.key;
    }
    for (int i = 0; i < MData::CarSlotCount; ++i) {
        // An untouched slot is stored as -1, which is distinct from level 0.
        EXPECT_EQ(store->GetInt(MData::CarSlotKey(i), -99), -1) << i;
        EXPECT_FALSE(disk->HasKey(MData::CarSlotKey(i))) << i;
    }
    EXPECT_EQ(disk->GetString("CarIncome", ""), "2");
    EXPECT_EQ(store->GetString("CarIncome", ""), "2");
    // Booting does not create the money keys, even though Money already reads 100 in memory.
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_FALSE(store->HasKey("MyAllGetMoeny"));
    // Slots count from zero and 511 is a valid one, so this checks that no key is written past it.
    EXPECT_FALSE(store->HasKey("LevelOfCarNumber_512"));
    EXPECT_EQ(data->Money.Value(), 100);  // the authored StartMoney
    EXPECT_EQ(data->AllMoney(), 0);
    EXPECT_EQ(data->LevelIndicator.Value(), 0);
}

TEST_F(MDataTest, ChangesReachTheStoreAsTheKeyTableSays) {
    MData* data = Boot();
    ASSERT_NE(data, nullptr);
    // Puts the slot defaults on disk, so that the -1 read back below is a stored value and not a
    // missing key.
    store->Save();
    data->CarLevels[7]->SetValue(0);
    data->CarIncome.SetValue(mpz_class(5));
    data->Money.SetValue(mpz_class("123456789012345678901234567890", 10));
    data->SetAllMoney(mpz_class(999));
    EXPECT_EQ(store->GetInt("LevelOfCarNumber_7", -99), 0);
    EXPECT_EQ(OnDisk()->GetInt("LevelOfCarNumber_7", -99), -1);  // written, not flushed
    EXPECT_EQ(store->GetString("CarIncome", ""), "5");
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_FALSE(store->HasKey("MyAllGetMoeny"));

    // Level is a flushed key. Setting it saves the whole store, so slot 7, which was 0 in memory
    // and still -1 on disk, becomes 0 there too.
    data->Level.SetValue(3);
    data->AreasOpened.SetValue(4);
    auto disk = OnDisk();
    EXPECT_EQ(disk->GetInt("Level", -99), 3);
    EXPECT_EQ(disk->GetInt("AreasOpened", -99), 4);
    EXPECT_EQ(disk->GetInt("LevelOfCarNumber_7", -99), 0);  // went along with the flush
    EXPECT_EQ(data->LevelIndicator.Value(), 0);             // a copy taken at initialisation
}

TEST_F(MDataTest, StoredValuesAreLoaded) {
    store->SetInt("Level", 6);
    store->SetInt("SoundEnabled", 0);
    // Twenty digits do not fit in 64 bits, so this amount survives only if it is parsed as a big
    // integer from text.
    store->SetString("Money", "98765432109876543210");
    store->SetString("MyAllGetMoeny", "5000");
    store->SetInt("LevelOfCarNumber_511", 4);
    MData* data = Boot();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Level.Value(), 6);
    EXPECT_EQ(data->LevelIndicator.Value(), 6);
    EXPECT_FALSE(data->SoundEnabled.Value());
    EXPECT_EQ(data->Money.Value(), mpz_class("98765432109876543210", 10));
    EXPECT_EQ(data->AllMoney(), 5000);
    EXPECT_EQ(data->CarLevels[511]->Value(), 4);
}

TEST_F(MDataTest, DamagedAmountsAreLoggedAndTheDefaultsBoot) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Trailing letters, an exponent and a leading space: an amount must be plain decimal digits.
    // The space matters because GMP's own parser would skip it.
    for (const Case& c : {Case{"Money", "12abc"}, Case{"CarIncome", "1e9"}, Case{"MyAllGetMoeny", " 7"}}) {
        SCOPED_TRACE(c.key);
        // Removes what the previous pass stored, so each pass has exactly one damaged key.
        store->DeleteAll();
        store->SetString(c.key, c.text);
        // A new capture for each pass keeps the errors of an earlier key from satisfying the
        // checks for this one.
        LogCapture log;
        MData* data = Boot();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.key));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.text));
        EXPECT_EQ(data->Money.Value(), 100);
        EXPECT_EQ(data->CarIncome.Value(), 2);
        EXPECT_EQ(data->AllMoney(), 0);
        // Both managers are destroyed so that the next pass can boot new ones. The data pointer
        // must not be used after this.
        engine::SceneObject::DestroyImmediate(&data->GetSceneObject());
        engine::SceneObject::DestroyImmediate(&Registered<tarnwick::MConfig>()->GetSceneObject());
    }
}

TEST_F(MDataTest, WithoutConfigurationItNeverRegisters) {
    LogCapture log;
    // Empty assets keep MConfig from registering, after it has logged each missing config by name.
    // MData depends on it and so stays unregistered as well.
    AddConfig(tarnwick::MConfig::Assets{});
    AddManager<MData>("MData", [](MData&) {});
    Step(2);
    EXPECT_EQ(Registered<tarnwick::MConfig>(), nullptr);
    for (const char* line :
         {"DevConfig is not stated", "CoreConfig is not stated", "CameraConfig is not stated",
          "LevelsConfig is not stated", "Couldn't initialize due to errors"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("<b>[MConfig]:</b> ") + line)) << line;
    EXPECT_EQ(Registered<MData>(), nullptr);
}

}  // namespace
