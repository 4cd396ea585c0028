/*
 * Plays sounds and music from clips loaded up front. SetSoundsConfig fills a cache keyed by clip
 * name; initialisation checks the configuration and both audio sources, then connects the saved
 * sound setting and the button clicks. A play request goes from key to parameters to cached clip
 * to source, and logs an error where the entry or the clip is missing.
 */
#include "game/app/managers/MSound.h"

#include "engine/core/Log.h"
#include "engine/rx/AddTo.h"
#include "framework/core/managers/Managers.h"
#include "framework/ui/UIManager.h"
#include "game/app/configs/ClipLoading.h"
#include "game/app/managers/FeedbackNames.h"
#include "game/app/managers/MData.h"

namespace tarnwick {

namespace {
constexpr const char* Prefix = "[SoundManager]: ";
}  // namespace

void MSound::SetSoundsConfig(std::shared_ptr<const SoundsConfig> config,
                             const std::filesystem::path& assetDir) {
    _soundsConfig = std::move(config);
    // Emptied before the null check, so clearing the configuration also drops the old clips.
    _clips.clear();
    if (!_soundsConfig) return;
    // Entries that name the same clip share one load.
    for (const auto& [type, parameters] : _soundsConfig->Sounds)
        if (!_clips.contains(parameters.Clip))
            _clips[parameters.Clip] = LoadAssetClip(assetDir, parameters.Clip);
    // Music uses the same cache, so a clip already loaded as a sound is not loaded again.
    for (const auto& [type, parameters] : _soundsConfig->Music)
        if (!_clips.contains(parameters.Clip))
            _clips[parameters.Clip] = LoadAssetClip(assetDir, parameters.Clip);
}

engine::Task<void> MSound::ManagerInitialization() {
    // All three parts are checked before giving up, so one start logs everything that is missing.
    bool missing = false;
    if (!_soundsConfig) {
        engine::Log::Error(std::string(Prefix) + "SoundConfig is not stated", &GetSceneObject());
        missing = true;
    }
    if (!_musicSource) {
        engine::Log::Error(std::string(Prefix) + "MusicSource is not stated", &GetSceneObject());
        missing = true;
    }
    if (!_soundSource) {
        engine::Log::Error(std::string(Prefix) + "SoundSource is not stated", &GetSceneObject());
        missing = true;
    }
    if (missing) {
        engine::Log::Error(std::string(Prefix) + "Couldn't initialize due to errors", &GetSceneObject());
        AbortRegistration();
        co_return;
    }

    // Connected before the saved setting is read, so the value that arrives below reaches the
    // sources through this handler. The handler captures this, which is why the subscription is
    // tied to the manager's lifetime.
    engine::AddTo(SoundEnabled.Subscribe([this](const bool& enabled) {
        if (engine::AudioSource* source = _soundSource.Get()) source->SetMute(!enabled);
        if (engine::AudioSource* source = _musicSource.Get()) source->SetMute(!enabled);
    }),
                  LifetimeDisposables);

    engine::Ref<MData> data = co_await MData::ResolveAsync();
    if (MData* d = data.Get()) {
        // The one saved switch drives both flags: turning sound off in the data turns music off as
        // well. Without player data both keep the values they already have.
        engine::AddTo(d->SoundEnabled.Subscribe([this](const bool& enabled) {
            SoundEnabled.SetValue(enabled);
            MusicEnabled.SetValue(enabled);
        }),
                      LifetimeDisposables);
    }

    engine::Ref<quillon::UIManager> ui = co_await quillon::Managers::ResolveAsync<quillon::UIManager>();
    // Without a UI manager the click sound is simply not connected, and initialisation still
    // completes.
    if (quillon::UIManager* manager = ui.Get()) {
        engine::AddTo(manager->UiButtonClicked.Subscribe([this](const engine::Unit&) {
            PlaySoundImplementation(SoundTypes::UIButtonClick);
        }),
                      LifetimeDisposables);
    }
}

engine::AudioClipPtr MSound::ClipOf(const AudioClipParameters& parameters) const {
    auto it = _clips.find(parameters.Clip);
    // Uses find rather than the index operator, which would insert an empty entry for an unknown
    // name and cannot be used in a const method.
    return it == _clips.end() ? nullptr : it->second;
}

void MSound::PlaySoundImplementation(SoundTypes soundType) {
    // Without a configuration the request is dropped silently; a key absent from an existing one
    // is logged.
    if (!_soundsConfig) return;
    auto it = _soundsConfig->Sounds.find(soundType);
    if (it == _soundsConfig->Sounds.end()) {
        engine::Log::Error(std::string(Prefix) + NameOf(soundType) + " sound is missing", &GetSceneObject());
        return;
    }
    PlaySound(it->second);
}

void MSound::PlaySound(const AudioClipParameters& parameters) {
    engine::AudioClipPtr clip = ClipOf(parameters);
    // Checked before the enabled flag, so a missing clip is logged even while sound is off.
    if (!clip) {
        engine::Log::Error(std::string(Prefix) + "sound audio clip is missing", &GetSceneObject());
        return;
    }
    PlaySoundImplementation(clip, parameters.Volume);
}

void MSound::PlaySoundImplementation(const engine::AudioClipPtr& clip, float volume) {
    // The flag is read at each request; a sound asked for while it is off is dropped, not played
    // later.
    if (!clip || !SoundEnabled.Value()) return;
    if (engine::AudioSource* source = _soundSource.Get()) source->PlayOneShot(clip, volume);
}

void MSound::PlayMusicImplementation(MusicTypes musicType) {
    if (!_soundsConfig) return;
    auto it = _soundsConfig->Music.find(musicType);
    if (it == _soundsConfig->Music.end()) {
        engine::Log::Error(std::string(Prefix) + NameOf(musicType) + " music is missing", &GetSceneObject());
        return;
    }
    PlayMusic(it->second);
}

void MSound::PlayMusic(const AudioClipParameters& parameters) {
    engine::AudioClipPtr clip = ClipOf(parameters);
    if (!clip) {
        engine::Log::Error(std::string(Prefix) + "music audio clip is missing", &GetSceneObject());
        return;
    }
    engine::AudioSource* source = _musicSource.Get();
    if (!source) return;
    // A clip already on the source keeps its settings, so volume and looping are set only when the
    // clip changes.
    if (source->Clip() != clip) {
        source->SetClip(clip);
        source->SetVolume(parameters.Volume);
        source->SetLoop(true);
    }
    // With music off the track is still put on the source but not started.
    if (MusicEnabled.Value()) source->Play();
}

void MSound::PauseMusic() {
    if (engine::AudioSource* source = _musicSource.Get()) source->Pause();
}

void MSound::ResumeMusic() {
    // Undoes PauseMusic without touching the clip, the volume or MusicEnabled.
    if (engine::AudioSource* source = _musicSource.Get()) source->UnPause();
}

}  // namespace tarnwick
