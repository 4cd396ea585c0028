/*
 * Drives the current audio backend on behalf of one scene object. The source keeps only voice
 * numbers, with 0 for none, and looks the backend up on each call, so without one the calls still
 * update the settings but make no sound. Volume and mute reach sounding voices at once, while a
 * new clip or loop flag waits for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

namespace {
AudioBackend* BackendNow() {
    Audio* audio = Audio::Current();
    return audio ? &audio->Backend() : nullptr;
}
}  // namespace

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // Passing the unchanged mute flag pushes the new volume to the main voice and the one-shots.
    SetMute(_mute);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AudioBackend* backend = BackendNow();
    if (!backend) return;
    if (_voice) backend->SetVolume(_voice, EffectiveVolume());
    for (const OneShot& shot : _oneShots) backend->SetVolume(shot.voice, EffectiveVolume(shot.scale));
}

void AudioSource::Play() {
    AudioBackend* backend = BackendNow();
    if (!backend || !_clip || !IsActiveAndEnabled()) return;
    // The old voice must stop before its number is overwritten, or nothing here could reach it
    // again.
    if (_voice) backend->Stop(_voice);
    _voice = backend->Play(_clip, EffectiveVolume(), _loop);
}

void AudioSource::Stop() {
    if (AudioBackend* backend = BackendNow(); backend && _voice) backend->Stop(_voice);
    _voice = 0;
}

void AudioSource::Pause() {
    if (AudioBackend* backend = BackendNow(); backend && _voice) backend->Pause(_voice);
}

void AudioSource::UnPause() {
    if (AudioBackend* backend = BackendNow(); backend && _voice) backend->Resume(_voice);
}

bool AudioSource::IsPlaying() const {
    AudioBackend* backend = BackendNow();
    return backend && _voice && backend->IsPlaying(_voice);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    AudioBackend* backend = BackendNow();
    if (!backend || !clip || !IsActiveAndEnabled()) return;
    // Finished one-shots are forgotten here, so the list stays as long as what still sounds.
    std::erase_if(_oneShots, [backend](const OneShot& shot) { return !backend->IsPlaying(shot.voice); });
    // Only the lower end is limited: at volume 0.5 a scale of 1.5 gives 0.75.
    const float scale = std::max(0.0f, volumeScale);
    // A result of 0 means the backend started nothing, so there is no voice to remember.
    if (const int voice = backend->Play(clip, EffectiveVolume(scale), false))
        _oneShots.push_back({voice, scale});
}

void AudioSource::StopAll() {
    AudioBackend* backend = BackendNow();
    if (backend) {
        if (_voice) backend->Stop(_voice);
        for (const OneShot& shot : _oneShots) backend->Stop(shot.voice);
    }
    // Voices are forgotten even when there is no backend left to stop them.
    _voice = 0;
    _oneShots.clear();
}

void AudioSource::OnDisable() {
    StopAll();
}
void AudioSource::OnDestroy() {
    StopAll();
}

}  // namespace engine
