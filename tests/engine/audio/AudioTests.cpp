/*
 * Checks sound from the files on disk up to the source component. The shipped sounds are loaded
 * and measured for length and level, and loading is checked for sharing clips and for failing with
 * a logged null. Playback is mostly tested on the silent backend, which keeps a record of every
 * voice started and times voices by the engine's frames, so tests move time with Step and then ask
 * what is still playing. The last test opens the real mixer and is skipped where no device can be
 * opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Makes a clip in memory with a constant sample value, for tests that care about length and volume
// and not about sound. The length is first cut to whole sample frames and then doubled for two
// channels, so the count is always even.
engine::AudioClipPtr Tone(const std::string& name, double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * engine::AudioClip::SampleRate) * 2,
                                      1000);
    return engine::AudioClip::FromSamples(name, std::move(samples));
}

// The generated sounds are checked by ear once and by these figures always: each must be there,
// last about as long as its use needs, be clearly audible and never clip.
struct SoundCase {
    const char* file;
    double minSeconds, maxSeconds;
};

TEST(GeneratedSounds, EachHasItsLengthAndAnAudibleUnclippedLevel) {
    const SoundCase cases[] = {
        {"sfx_coin.wav", 0.15, 0.4},   {"sfx_click.wav", 0.03, 0.1},       {"sfx_close.wav", 0.1, 0.3},
        {"sfx_success.wav", 0.4, 1.0}, {"sfx_wheel_loop.wav", 0.99, 1.01}, {"sfx_tap_coins.wav", 0.05, 0.2},
        {"ui_click.wav", 0.03, 0.1},   {"music_loop.wav", 10.0, 30.0},
    };
    // Peak is measured against a full scale of 1: above 0.5 the sound is clearly there, and below
    // 0.95 it keeps clear of clipping. The Rms floor catches a file that is silent but for one
    // short spike. The trace names the file that fails.
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.file);
        auto clip = engine::AudioClip::Load(std::string(RICH_ASSET_DIR) + "/sounds/" + c.file);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->LengthSeconds(), c.minSeconds);
        EXPECT_LE(clip->LengthSeconds(), c.maxSeconds);
        EXPECT_GT(clip->Peak(), 0.5);
        EXPECT_LT(clip->Peak(), 0.95);
        EXPECT_GT(clip->Rms(), 0.02);
    }
}

TEST(GeneratedSounds, AMissingFileIsALoggedNull) {
    engine::LogCapture log;
    EXPECT_EQ(engine::AudioClip::Load("/nonexistent/none.wav"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nonexistent/none.wav"));
}

class SilentAudioTest : public EngineTest {
protected:
    // Reads through the pointer without a check, so it may be used only while the engine under
    // test runs on the silent backend.
    engine::SilentAudioBackend& Silent() { return *engine::Audio::Of(engine).Silent(); }
};

// The music is wanted by more than one owner at start; it is decoded once for all of them.
TEST_F(SilentAudioTest, EveryLoadOfOneFileSharesOneClipWhileItIsHeld) {
    const std::string music = std::string(RICH_ASSET_DIR) + "/sounds/music_loop.wav";
    // Held to the end of the test, since a clip is shared only as long as someone holds it.
    auto first = engine::AudioClip::Load(music);
    ASSERT_NE(first, nullptr);
    // The same file by another spelling of its path must give the same clip, so sharing can't go
    // by the text of the path alone.
    EXPECT_EQ(engine::AudioClip::Load(std::string(RICH_ASSET_DIR) + "/sounds/../sounds/music_loop.wav"),
              first);
    EXPECT_NE(engine::AudioClip::Load(std::string(RICH_ASSET_DIR) + "/sounds/sfx_coin.wav"), first);
}

// A silent run times a voice by the file's own length, before (or without) any conversion.
TEST(GeneratedSounds, AClipsLengthIsTheSameBeforeAndAfterItsSamplesAreConverted) {
    for (const char* file : {"music_loop.wav", "sfx_click.wav"}) {
        SCOPED_TRACE(file);
        auto clip = engine::AudioClip::Load(std::string(RICH_ASSET_DIR) + "/sounds/" + file);
        ASSERT_NE(clip, nullptr);
        // Must be read before Samples() is called below, because that call makes the conversion.
        // The later comparison allows a millisecond for rounding to whole samples.
        const double before = clip->LengthSeconds();
        EXPECT_FALSE(clip->Samples().empty());
        EXPECT_NEAR(clip->LengthSeconds(), before, 0.001);
    }
}

TEST_F(SilentAudioTest, AVoicePlaysForItsClipsLengthALoopForEverAndPauseHoldsTheRest) {
    auto& backend = Silent();
    const int once = backend.Play(Tone("once", 0.5), 1.0f, false);
    const int loop = backend.Play(Tone("loop", 0.5), 1.0f, true);
    Step(12, 1.0 / 60);  // 0.2 s
    EXPECT_TRUE(backend.IsPlaying(once));
    backend.Pause(once);
    Step(60, 1.0 / 60);  // paused through 1 s: its remaining 0.3 s wait
    // A paused voice reports that it is not playing although it can still be resumed, so this
    // answer alone does not mean that a voice has ended.
    EXPECT_FALSE(backend.IsPlaying(once));
    backend.Resume(once);
    Step(12, 1.0 / 60);
    EXPECT_TRUE(backend.IsPlaying(once));
    Step(12, 1.0 / 60);  // 0.4 s of play in all... then past 0.5
    Step(12, 1.0 / 60);
    EXPECT_FALSE(backend.IsPlaying(once));
    // By now 108 frames have passed, 1.8 s, more than three times the loop's 0.5 s clip.
    EXPECT_TRUE(backend.IsPlaying(loop));
    backend.Stop(loop);
    EXPECT_FALSE(backend.IsPlaying(loop));
}

TEST_F(SilentAudioTest, ASourceMutedPlaysAtZeroAndStopsEveryVoiceWhenDisabled) {
    auto* object = engine::SceneObject::Create("Speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(Tone("music", 2.0));
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    // Muting after Play leaves the first entry in the record at 0.8, the volume it was started
    // with. The one-shot started while muted is recorded at 0, and the one after unmuting at 0.8 x
    // 0.5 = 0.4.
    source->SetMute(true);
    source->PlayOneShot(Tone("coin", 1.0), 0.5f);
    source->SetMute(false);
    source->PlayOneShot(Tone("coin", 1.0), 0.5f);
    ASSERT_EQ(Silent().Played().size(), 3u);
    EXPECT_FLOAT_EQ(Silent().Played()[0].volume, 0.8f);
    EXPECT_TRUE(Silent().Played()[0].loop);
    EXPECT_FLOAT_EQ(Silent().Played()[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(Silent().Played()[2].volume, 0.4f);
    EXPECT_TRUE(source->IsPlaying());
    // Disabling ends the main voice even though it loops. Play on the disabled source must then
    // add no fourth entry to the record.
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // a disabled source plays nothing
    EXPECT_EQ(Silent().Played().size(), 3u);
}

TEST_F(SilentAudioTest, PlayRestartsTheMainVoiceFromTheBeginning) {
    auto* source = engine::SceneObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(Tone("jingle", 1.0));
    source->Play();
    Step(48, 1.0 / 60);  // 0.8 s
    // Without a restart the 1 s clip would be over 0.2 s from here. Still playing after 0.5 s
    // shows that it began again, and after 1.1 s the new run has ended too.
    source->Play();
    Step(30, 1.0 / 60);  // 0.5 s after the restart: still playing
    EXPECT_TRUE(source->IsPlaying());
    Step(36, 1.0 / 60);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(MixerAudio, PlaysAndStopsOnTheDummyDevice) {
    auto mixer = engine::MixerAudioBackend::Open();
    // A machine without sound gives a null mixer, which counts as a skipped test and not as a
    // failure.
    if (!mixer) GTEST_SKIP() << "no sound device on this machine";
    const int voice = mixer->Play(Tone("tone", 5.0), 0.5f, false);
    // 0 stands for no voice, so a started one must have another number.
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    // A number that was never handed out is answered with false.
    EXPECT_FALSE(mixer->IsPlaying(voice + 1000));
}

}  // namespace
