// The money layer's sound player with its stored switches, and the balance's way to the disk.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/firstrun/GameInitController.h"
#include "game/economy/sound/SoundManager.h"

namespace {

using tarnwick::GameInitController;
using tarnwick::SoundManager;

// Plays through the silent backend, which records each clip instead of sounding it, so the tests
// compare lists of names.
class MoneySoundTest : public economy_test::EconomyTest {
protected:
    SoundManager* AddSoundManager() {
        auto* sound = AddManager<SoundManager>("SoundManager", [](SoundManager& s) {
            s.SetConfig(tarnwick::MySoundConfig::Load(game_test::ConfigDir() / "money_sounds.json"),
                        RICH_ASSET_DIR);
            s.MusicaudioSource = s.GetSceneObject().AddComponent<engine::AudioSource>();
            s.SoundaudioSource = s.GetSceneObject().AddComponent<engine::AudioSource>();
            // The loop flag is set on the effects source because the wheel sound runs on it until
            // it is told to stop.
            s.SoundaudioSource->SetLoop(true);
        });
        Step();
        return sound;
    }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> out;
        for (const auto& p : engine::Audio::Of(engine).Silent()->Played()) out.push_back(p.clip);
        return out;
    }
};

TEST_F(MoneySoundTest, ClipsPlayByIndexAndSoundOffIsSilentWheelLoopIncluded) {
    SoundManager* sound = AddSoundManager();
    EXPECT_EQ(store->GetInt("MusicState", -1), 1);  // a fresh install stores both switches on
    EXPECT_EQ(store->GetInt("SoundState", -1), 1);
    // The music starts by itself once the player is up, which is why the record is cleared before
    // the effects are counted.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"music_loop.wav"}));

    // The order matters: each clip's position is the index passed to PlaySound, from 0 for the
    // coin to 5 for the tap coins.
    const std::vector<std::string> clips = {"sfx_coin.wav",    "sfx_click.wav",      "sfx_close.wav",
                                            "sfx_success.wav", "sfx_wheel_loop.wav", "sfx_tap_coins.wav"};
    engine::Audio::Of(engine).Silent()->ClearPlayed();
    for (int i = 0; i < 6; ++i) sound->PlaySound(i);
    EXPECT_EQ(PlayedClips(), clips);
    // The type of the second argument decides its meaning: a float is a volume, while a bool
    // starts or stops the loop.
    sound->PlaySound(SoundManager::TapCoins, 0.3f);
    EXPECT_FLOAT_EQ(engine::Audio::Of(engine).Silent()->Played().back().volume, 0.3f);

    sound->SetSoundIsOn(false);
    sound->SetMusicIsOn(false);
    EXPECT_EQ(store->GetInt("SoundState", -1), 0);
    EXPECT_EQ(store->GetInt("MusicState", -1), 0);
    EXPECT_TRUE(sound->MusicaudioSource->Mute());
    // Cleared after the switches are off, so anything recorded from here on was played in spite of
    // them.
    engine::Audio::Of(engine).Silent()->ClearPlayed();
    sound->PlaySound(SoundManager::Coin);
    sound->PlaySound(SoundManager::TapCoins, 1.0f);
    sound->PlaySound(SoundManager::WheelLoop, true);
    EXPECT_TRUE(PlayedClips().empty());

    // The loop has to be asked for again here. Passing false then stops the source, as the looping
    // clip would not end by itself.
    sound->SetSoundIsOn(true);
    sound->PlaySound(SoundManager::WheelLoop, true);
    EXPECT_TRUE(sound->SoundaudioSource->IsPlaying());
    sound->PlaySound(SoundManager::WheelLoop, false);
    EXPECT_FALSE(sound->SoundaudioSource->IsPlaying());

    engine::LogCapture log;
    // With six clips, 9 lies past the end and -1 before the start. Neither may read outside the
    // list, and the first is checked by the number in its message.
    sound->PlaySound(9);
    sound->PlaySound(-1, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有第9个音效"));
}

// The keys are stored before the player is added because it reads them as it starts. The two
// differ, so a mix-up of music and sound would show.
TEST_F(MoneySoundTest, StoredSwitchesAreReadAtStart) {
    store->SetInt("SoundState", 0);
    store->SetInt("MusicState", 1);
    SoundManager* sound = AddSoundManager();
    EXPECT_FALSE(sound->SoundIsOn());
    EXPECT_TRUE(sound->MusicIsOn());
    EXPECT_TRUE(sound->SoundaudioSource->Mute());
    EXPECT_FALSE(sound->MusicaudioSource->Mute());
}

TEST_F(MoneySoundTest, AShortClipListIsRefusedByNameAndItsPlayerStaysSilent) {
    const auto file = dir.Path() / "money_sounds.json";
    {
        // The inner scope closes the stream, so the whole text is on disk before it is loaded.
        std::ofstream out(file);
        out << R"({"Sounds": [{"Name": "coin", "sound": "sounds/sfx_coin.wav"}]})";
    }
    engine::LogCapture log;
    EXPECT_EQ(tarnwick::MySoundConfig::Load(file), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MySoundConfig.Sounds"));
    // This player is given no configuration, which is the state a refused file leaves behind;
    // asking it for a clip must do nothing.
    auto* sound = AddManager<SoundManager>("Silent", [](SoundManager& s) {
        s.SoundaudioSource = s.GetSceneObject().AddComponent<engine::AudioSource>();
    });
    Step();
    sound->PlaySound(SoundManager::Coin);
    EXPECT_TRUE(PlayedClips().empty());
}

class MoneySaveTest : public economy_test::EconomyTest {
protected:
    GameInitController* AddSaver() {
        return AddManager<GameInitController>("GameInit", [](GameInitController&) {});
    }
};

// A changed balance reaches the store at once but the disk only at a flush. Any flush will carry
// it, so opening an area saves 777 as well. Without one, 900 is still missing on disk after 5
// seconds and is there after 11, past the ten-second save.
TEST_F(MoneySaveTest, TheBalanceIsInTheStoreBeforeAnyFlushAndOnDiskEveryTenSeconds) {
    ASSERT_NE(BootData(), nullptr);
    AddSaver();
    Step();
    store->Save();
    data->Money.SetValue(mpz_class(777));
    EXPECT_EQ(store->GetString("Money", ""), "777");
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "100");  // the start balance, flushed above
    // A purchase's own flush (an opened area) now carries the balance with it.
    data->AreasOpened.SetValue(3);
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "777");

    data->Money.SetValue(mpz_class(900));
    Run(5);
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "777");
    Run(6);
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "900");
}

// Each event gets its own balance, so the second check cannot pass on what the pause had already
// written.
TEST_F(MoneySaveTest, PauseAndQuitSaveTheBalance) {
    ASSERT_NE(BootData(), nullptr);
    AddSaver();
    Step();
    data->Money.SetValue(mpz_class(1234));
    engine.SetPaused(true);
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "1234");
    engine.SetPaused(false);
    data->Money.SetValue(mpz_class(4321));
    engine.Quit();
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "4321");
}

TEST_F(MoneySaveTest, AStoredBalanceIsNeverOverwrittenByTheDefaultWhileTheSaveLoads) {
    store->SetString("Money", "5000");
    store->Save();
    // The saver runs for three steps before the data is loaded. If it wrote the start balance of
    // 100 in that time, the stored 5000 would be lost.
    AddSaver();  // before MData has loaded anything
    Step(3);
    ASSERT_NE(BootData(), nullptr);
    Step();
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(store->GetString("Money", ""), "5000");
    // Long enough for one timed save, so the disk is checked after the saver has written and not
    // just before.
    Run(11);
    EXPECT_EQ(OnDisk()->GetString("Money", ""), "5000");
}

}  // namespace
