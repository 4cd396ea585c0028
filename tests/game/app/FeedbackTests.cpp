// The game layer's sound and vibration managers: every button press inside a UI entity plays the
// click sound and vibration, the player's switches silence them, and bad configuration never
// plays or crashes.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanelKinds.h"
#include "game/GameFixture.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MSound.h"
#include "game/app/managers/MVibrations.h"
#include "game/app/managers/Sound.h"
#include "game/app/managers/Vibrations.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using tarnwick::MSound;
using tarnwick::MVibrations;
using tarnwick::SoundTypes;
using tarnwick::VibrationsTypes;

// An empty concrete panel, so that the prefab built in BootUI has a panel component of its own to
// carry.
class Panel : public quillon::UISelfDependentPanel {};

// Stands in for the device's vibrator and writes each call down as text, so one comparison checks
// the kind, the arguments and the order. A pulse of 25 ms at amplitude 100 reads "vibrate 25 100".
// The haptics flag can be flipped during a test to change what the device claims to support.
struct RecordingVibrator : tarnwick::Vibrator {
    bool haptics = false;
    std::vector<std::string> calls;
    bool SupportsHapticPatterns() const override { return haptics; }
    void PlayHaptic(int type) override { calls.push_back("haptic " + std::to_string(type)); }
    void Vibrate(int ms, int amplitude) override {
        calls.push_back("vibrate " + std::to_string(ms) + " " + std::to_string(amplitude));
    }
};

// Builds the scene in steps: BootData first, BootUI where a test needs the UI, then the sound and
// vibration managers. The tests step a few frames after adding managers before they look them up
// or call them. Sounds are read back from the silent audio backend, vibrations from the shared
// vibrator.
class FeedbackTest : public game_test::GameTest {
protected:
    std::filesystem::path AssetDir() const { return RICH_ASSET_DIR; }

    void BootData() {
        AddConfig();
        AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
        Step(2);
        data = Registered<tarnwick::MData>();
        // A fatal assertion in a helper leaves only the helper, so the test body would still go on
        // after a failure here.
        ASSERT_NE(data, nullptr);
    }
    // A UI manager with one panel that holds one button.
    void BootUI() {
        auto config = std::make_shared<quillon::UIConfig>();
        quillon::UIEntityData entity;
        // No test opens the panel; this flag has the UI manager build it while it starts.
        entity.LoadAtStartUp = true;
        entity.Prefab = std::make_shared<quillon::UITemplate>(
            quillon::UITemplate{"Panel", [this](engine::SceneObject& parent) {
                                    auto* object = engine::SceneObject::Create("Panel");
                                    object->SetParent(&parent);
                                    object->AddComponent<Panel>();
                                    auto* child = engine::SceneObject::Create("Button");
                                    child->SetParent(object);
                                    // The button exists only once the UI manager has run this
                                    // factory, so the member stays empty until the frames stepped
                                    // at the end of BootUI.
                                    button = child->AddComponent<engine::Button>();
                                    return object;
                                }});
        config->UIEntities = {entity};
        auto* root = engine::SceneObject::Create("Canvas");
        root->SetLayer(engine::UILayer);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        root->AddComponent<engine::CanvasGroup>();
        quillon::UIManagerSettings settings;
        settings.UiConfig = config;
        root->AddComponent<quillon::UIManager>(settings);
        Step(3);
        ASSERT_TRUE(button);
    }
    // The references are handed over in the setup callback, because the manager does not register
    // without its config and both sources. The callback captures the config parameter by
    // reference, so it has to run before this method returns.
    MSound* AddSound(std::shared_ptr<const tarnwick::SoundsConfig> config) {
        return AddManager<MSound>("MSound", [&](MSound& m) {
            m.SetSoundsConfig(config, AssetDir());
            m._musicSource = m.GetSceneObject().AddComponent<engine::AudioSource>();
            m._soundSource = m.GetSceneObject().AddComponent<engine::AudioSource>();
        });
    }
    MVibrations* AddVibrations() {
        return AddManager<MVibrations>("MVibrations", [&](MVibrations& m) {
            m._vibrationsConfig =
                tarnwick::VibrationsConfig::Load(game_test::ConfigDir() / "vibrations.json");
            // The fixture keeps its own share of the vibrator, which lets a test read the calls
            // and change the haptics flag while the manager uses it.
            m.SetVibrator(vibrator);
        });
    }
    // Returns the list by value, so each call takes a fresh snapshot of what has started since the
    // last ClearPlayed.
    std::vector<engine::PlayedSound> Played() { return engine::Audio::Of(engine).Silent()->Played(); }

    tarnwick::MData* data = nullptr;
    engine::Ref<engine::Button> button;
    std::shared_ptr<RecordingVibrator> vibrator = std::make_shared<RecordingVibrator>();
};

TEST_F(FeedbackTest, AButtonPressPlaysTheClickSoundAndVibrationUnlessSwitchedOff) {
    BootData();
    BootUI();
    MSound* sound = AddSound(tarnwick::SoundsConfig::Load(game_test::ConfigDir() / "sounds.json"));
    AddVibrations();
    Step(2);
    ASSERT_EQ(Registered<MSound>(), sound);
    ASSERT_NE(Registered<MVibrations>(), nullptr);

    // The test never connects the button to the managers: being inside a UI entity is enough. One
    // press must give exactly one sound and one vibration.
    button->Press();
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "ui_click.wav");
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.8f);
    EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"vibrate 25 100"}));

    // Sound off: nothing plays and both sources are muted; vibration off: nothing vibrates.
    data->SoundEnabled.SetValue(false);
    data->VibrationEnabled.SetValue(false);
    engine::Audio::Of(engine).Silent()->ClearPlayed();
    // Both records are emptied after the switches change, so the checks below see only what the
    // presses and calls from here on cause.
    vibrator->calls.clear();
    // Two frames are about 33 ms, well past the window in which plain vibrations merge, so the
    // silence below comes from the switch and not from merging.
    Step(2);
    button->Press();
    // The direct calls show that the switches also hold for code that bypasses the buttons.
    tarnwick::Sound::PlaySound(SoundTypes::UIButtonClick);
    tarnwick::Vibrations::PlayVibration(VibrationsTypes::HeavyImpact);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(vibrator->calls.empty());
    EXPECT_TRUE(sound->_soundSource->Mute());
    EXPECT_TRUE(sound->_musicSource->Mute());

    // Back on: unmuted, and no music starts by itself.
    data->SoundEnabled.SetValue(true);
    // No frame is stepped after the switch, so the source has to be unmuted within SetValue
    // itself.
    EXPECT_FALSE(sound->_soundSource->Mute());
    EXPECT_FALSE(sound->_musicSource->IsPlaying());
    EXPECT_TRUE(Played().empty());
}

TEST_F(FeedbackTest, MusicRestartsFromTheBeginningOnTheSameClipAndKeepsTheSourceVolume) {
    BootData();
    BootUI();
    MSound* sound = AddSound(tarnwick::SoundsConfig::Load(game_test::ConfigDir() / "sounds.json"));
    Step(2);
    tarnwick::Sound::PlayMusic(tarnwick::MusicTypes::DefaultMusic);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "music_loop.wav");
    EXPECT_TRUE(Played()[0].loop);
    EXPECT_FLOAT_EQ(sound->_musicSource->Volume(), 0.5f);
    // Changes the volume behind the manager's back, to tell a restart that keeps the source's
    // volume from one that sets it again.
    sound->_musicSource->SetVolume(0.2f);
    sound->PlayMusic(tarnwick::MusicTypes::DefaultMusic);
    // Asking for the same clip again counts as a new start, hence a second record. It plays at
    // 0.2, not at the 0.5 seen after the first start.
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_FLOAT_EQ(Played()[1].volume, 0.2f);
    sound->PauseMusic();
    EXPECT_FALSE(sound->_musicSource->IsPlaying());
    sound->ResumeMusic();
    EXPECT_TRUE(sound->_musicSource->IsPlaying());
}

TEST_F(FeedbackTest, MissingEntriesAndClipsAreLoggedAndPlayNothing) {
    BootData();
    auto config = std::make_shared<tarnwick::SoundsConfig>();
    // This entry exists but its file does not, so the lookup succeeds and the clip is what is
    // missing. PlaceHolder2 and DefaultMusic have no entry at all, and the last call passes a null
    // clip.
    config->Sounds[SoundTypes::UIButtonClick] = {"sounds/no_such_file.wav", 1};
    MSound* sound = AddSound(config);
    Step(2);
    LogCapture log;
    sound->PlaySound(SoundTypes::UIButtonClick);
    sound->PlaySound(SoundTypes::PlaceHolder2);
    sound->PlayMusic(tarnwick::MusicTypes::DefaultMusic);
    sound->PlaySound(nullptr, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SoundManager]: sound audio clip is missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SoundManager]: PlaceHolder2 sound is missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SoundManager]: DefaultMusic music is missing"));
    EXPECT_TRUE(Played().empty());
}

TEST_F(FeedbackTest, ManagersWithoutTheirReferencesDoNotRegisterAndTheFacadesSaySo) {
    BootData();
    // Capturing starts before the managers are added, because they report their missing references
    // while they start.
    LogCapture log;
    AddManager<MSound>("MSound", [](MSound&) {});
    AddManager<MVibrations>("MVibrations", [](MVibrations&) {});
    Step(2);
    EXPECT_EQ(Registered<MSound>(), nullptr);
    EXPECT_EQ(Registered<MVibrations>(), nullptr);
    // Every missing reference gets its own line, so a manager must go on checking after the first
    // one it finds.
    for (const char* line :
         {"[SoundManager]: SoundConfig is not stated", "[SoundManager]: MusicSource is not stated",
          "[SoundManager]: SoundSource is not stated", "[SoundManager]: Couldn't initialize due to errors",
          "VibrationsConfig is not stated"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    // With no manager registered, the facades have nothing to forward to: they log an error and
    // return.
    tarnwick::Sound::PlaySound(SoundTypes::UIButtonClick);
    tarnwick::Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[MSound]: Action failed. Sound Manager is not initialized yet."));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[MVibration]: Action failed. Vibration Manager is not initialized yet."));
}

TEST_F(FeedbackTest, PlainVibrationsCloserThanElevenMillisecondsMergeAndHapticDevicesUsePatterns) {
    BootData();
    auto config = std::make_shared<tarnwick::VibrationsConfig>();
    // The first number is the haptic type and the flag marks a custom pulse, whose length and
    // amplitude follow. Without the flag those two are not used, and the vibrator gets the
    // standard 25 ms at 100.
    config->Vibrations[VibrationsTypes::LightImpact] = {2, false, 0, 0};
    config->Vibrations[VibrationsTypes::HeavyImpact] = {6, true, 60, 200};
    MVibrations* vibrations = AddManager<MVibrations>("MVibrations", [&](MVibrations& m) {
        m._vibrationsConfig = config;
        m.SetVibrator(vibrator);
    });
    Step(2);
    LogCapture log;
    vibrations->PlayVibration(VibrationsTypes::LightImpact);
    vibrations->PlayVibration(VibrationsTypes::LightImpact);  // same frame: merged
    vibrations->PlayVibration(VibrationsTypes::HeavyImpact);  // custom: always
    // One frame lasts about 16.7 ms, longer than the 11 ms window, so the next light impact is
    // played again.
    Step();
    vibrations->PlayVibration(VibrationsTypes::LightImpact);
    vibrations->PlayVibration(VibrationsTypes::MediumImpact);
    // Five calls leave three pulses: the second light impact was merged into the first, and
    // MediumImpact has no entry.
    EXPECT_EQ(vibrator->calls,
              (std::vector<std::string>{"vibrate 25 100", "vibrate 60 200", "vibrate 25 100"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MediumImpact vibration is missing"));
    EXPECT_FALSE(log.Contains("Played"));  // the per-call log is off unless asked for

    vibrator->haptics = true;
    vibrator->calls.clear();
    // The same entry that gave "vibrate 60 200" now sends its type, 6, as a pattern; its custom
    // length and amplitude play no part.
    vibrations->PlayVibration(VibrationsTypes::HeavyImpact);
    EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"haptic 6"}));
}

TEST_F(FeedbackTest, TheDesktopVibratorDoesNothingAndLogsNothing) {
    BootData();
    BootUI();
    // SetVibrator is not called here, so the manager keeps the vibrator it comes with.
    AddManager<MVibrations>("MVibrations", [&](MVibrations& m) {
        m._vibrationsConfig = tarnwick::VibrationsConfig::Load(game_test::ConfigDir() / "vibrations.json");
    });
    Step(2);
    // Created after the boot, so that start-up messages do not count; the check below then covers
    // lines of every level, not just errors.
    LogCapture log;
    for (int i = 0; i < 3; ++i) tarnwick::Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
