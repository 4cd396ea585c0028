#pragma once
// The game layer's music and short sounds, picked by key from the sound configuration, gated by
// the player's sound switch (MData.SoundEnabled): while it is off both sources are muted and no
// short sound starts. Every button press inside a UI entity plays UIButtonClick.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"
#include "game/app/configs/FeedbackConfigs.h"

namespace tarnwick {

class MSound : public quillon::Manager<MSound> {
public:
    engine::ReactiveProperty<bool> SoundEnabled{false};
    engine::ReactiveProperty<bool> MusicEnabled{false};

    std::shared_ptr<const SoundsConfig> _soundsConfig;
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _soundSource;

    // Takes the configuration and loads every clip it names from the asset folder.
    void SetSoundsConfig(std::shared_ptr<const SoundsConfig> config, const std::filesystem::path& assetDir);

    void PlaySound(SoundTypes soundType) { PlaySoundImplementation(soundType); }
    // A null clip plays nothing.
    void PlaySound(const engine::AudioClipPtr& clip, float volume) { PlaySoundImplementation(clip, volume); }
    void PlayMusic(MusicTypes musicType) { PlayMusicImplementation(musicType); }
    void PauseMusic();
    void ResumeMusic();

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    void PlaySoundImplementation(SoundTypes soundType);
    void PlaySoundImplementation(const engine::AudioClipPtr& clip, float volume);
    void PlayMusicImplementation(MusicTypes musicType);
    void PlaySound(const AudioClipParameters& parameters);
    void PlayMusic(const AudioClipParameters& parameters);
    engine::AudioClipPtr ClipOf(const AudioClipParameters& parameters) const;

    std::map<std::string, engine::AudioClipPtr> _clips;
};

}  // namespace tarnwick
