// The real game, headless on its fixed time step: the boot reaches "MainScene", ten minutes of
// play count their play time, and the store is saved on quit; a damaged balance still boots.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/support/GameFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "scenes/Scenes.h"

namespace {

class GameBootTest : public e2e::GameFixture {
protected:
    int Run(double seconds, const std::string& screenshot = "") {
        return GameFixture::Run(seconds, nullptr, {}, screenshot);
    }
};

TEST_F(GameBootTest, TenMinutesOfPlayAreCountedAndSavedOnQuit) {
    engine::LogCapture log;
    const std::string shot = (dir / "main.png").string();
    // The counter starts with the game scene, which the loading scene asks for 1.6 s into the run.
    ASSERT_EQ(Run(603, shot), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Configs]"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "is not stated"));
    auto store = Store();
    EXPECT_EQ(store->GetInt("TotalPlaytime", -1), 600);
    EXPECT_EQ(store->GetInt("GamesPlayed", -1), 0);
    EXPECT_EQ(store->GetInt("AreasOpened", -1), 2);
    EXPECT_EQ(store->GetInt("LevelOfCarNumber_511", 0), -1);  // saved on quit, not flushed by MData
    EXPECT_EQ(store->GetString("CarIncome", ""), "2");
    EXPECT_EQ(store->GetInt("LevelOfCarNumber_0", -1), 0);  // a fresh save starts with one car
    // The start money plus what the car earned on its trips, saved by the money layer.
    EXPECT_GT(std::stoll(store->GetString("Money", "0")), 100);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(GameBootTest, ADamagedBalanceBootsWithTheStartMoney) {
    {
        auto store = Store();
        store->SetString("Money", "lots");
        store->Save();
    }
    engine::LogCapture log;
    ASSERT_EQ(Run(40), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"lots\" stored under key \"Money\""));
    auto store = Store();
    EXPECT_EQ(store->GetInt("TotalPlaytime", -1), 30);  // MData registered and the counter ran
    // Replaced by the money layer's save: the start money, plus any trip already paid.
    const std::string money = store->GetString("Money", "");
    ASSERT_FALSE(money.empty());
    EXPECT_EQ(money.find_first_not_of("0123456789"), std::string::npos) << money;
    EXPECT_GE(std::stoll(money), 100);
}

}  // namespace
