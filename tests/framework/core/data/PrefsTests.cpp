// The exact texts Prefs leaves in the engine store.
#include "framework/core/data/Prefs.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempDir.h"

namespace {

using engine::PlayerPrefs;
using quillon::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() : _store(engine::PrefStore::Open(_dir.Path() / "p.db")) {
        PlayerPrefs::Install(_store.get());
    }
    ~PrefsTest() override { PlayerPrefs::Install(nullptr); }
    storage_test::TempDir _dir;
    std::unique_ptr<engine::PrefStore> _store;
};

TEST_F(PrefsTest, LongsAreTwelveCharactersOfBase64LeastSignificantByteFirst) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, "AAAAAAAAAAA="},
                                           {1, "AQAAAAAAAAA="},
                                           {-1, "//////////8="},
                                           {0x0102030405060708, "CAcGBQQDAgE="},
                                           {std::numeric_limits<std::int64_t>::min(), "AAAAAAAAAIA="}}) {
        Prefs::SetLong("L", c.value);
        EXPECT_EQ(PlayerPrefs::GetString("L", ""), c.text);
        EXPECT_EQ(Prefs::GetLong("L", 5), c.value);
    }
}

TEST_F(PrefsTest, GetLongAnswersTheDefaultForAnythingButEightBytesOfBase64) {
    EXPECT_EQ(Prefs::GetLong("absent", 7), 7);
    for (const char* text : {"", "not base64!", "AQID", "AQAAAAAAAAAAAA==", "AQAAAAAAAA=A"}) {
        PlayerPrefs::SetString("L", text);
        EXPECT_EQ(Prefs::GetLong("L", 7), 7) << text;
    }
}

TEST_F(PrefsTest, FlagsAreOneOrZeroAndToggleFollowsTheDefaultOnAnAbsentKey) {
    Prefs::SetBool("B", true);
    EXPECT_EQ(PlayerPrefs::GetInt("B", -1), 1);
    Prefs::SetBool("B", false);
    EXPECT_EQ(PlayerPrefs::GetInt("B", -1), 0);
    EXPECT_TRUE(Prefs::GetBool("absent", true));
    PlayerPrefs::SetInt("B", 2);
    EXPECT_FALSE(Prefs::GetBool("B", true));  // true exactly when 1

    EXPECT_TRUE(Prefs::ToggleBool("T", true));
    EXPECT_EQ(PlayerPrefs::GetInt("T", -1), 1);
    EXPECT_FALSE(Prefs::ToggleBool("T", true));
    EXPECT_EQ(PlayerPrefs::GetInt("T", -1), 0);
    EXPECT_FALSE(Prefs::ToggleBool("U", false));
    EXPECT_EQ(PlayerPrefs::GetInt("U", -1), 0);
    PlayerPrefs::SetInt("V", 2);
    EXPECT_TRUE(Prefs::ToggleBool("V", false));
    EXPECT_EQ(PlayerPrefs::GetInt("V", -1), 1);
}

}  // namespace
