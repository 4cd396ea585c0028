/*
 * Loads the effect clips and the music, keeps the two sound switches and plays effects by index.
 * SetConfig must run before Start, because Start is where the music clip is put on its source.
 * Both switches pass through their setters, which mute the source and store the value, so the
 * sources and the saved settings stay in step.
 */
#include "game/economy/sound/SoundManager.h"

#include "game/app/configs/ClipLoading.h"
#include "game/app/data/SaveKeys.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void SoundManager::SetConfig(std::shared_ptr<const MySoundConfig> config,
                             const std::filesystem::path& assetDir) {
    soundConfig = std::move(config);
    _clips.clear();
    _music = nullptr;
    if (!soundConfig) return;
    // A clip that fails to load still takes its place as null, so indices keep matching the
    // config.
    for (const MySoundEntry& entry : soundConfig->Sounds)
        _clips.push_back(LoadAssetClip(assetDir, entry.sound));
    _music = LoadAssetClip(assetDir, soundConfig->Music);
}

void SoundManager::Awake() {
    ClaimInstance(this);
}

void SoundManager::Start() {
    if (Instance() != this) return;
    if (engine::AudioSource* music = MusicaudioSource.Get(); music && _music) {
        music->SetClip(_music);
        music->SetLoop(true);
    }
    // With nothing stored the default 1 switches music on; the setter then writes that back.
    SetMusicIsOn(orvik::Prefstore::GetInt(SaveKeys::MusicState, 1) == 1);
    SetSoundIsOn(orvik::Prefstore::GetInt(SaveKeys::SoundState, 1) == 1);
    // Playing comes after the mute, and muted music keeps running, so switching it on needs no new
    // Play.
    if (engine::AudioSource* music = MusicaudioSource.Get(); music && music->Clip()) music->Play();
}

void SoundManager::SetMusicIsOn(bool on) {
    musicIsOn = on;
    if (engine::AudioSource* music = MusicaudioSource.Get()) music->SetMute(!on);
    orvik::Prefstore::SetInt(SaveKeys::MusicState, on ? 1 : 0);
}

void SoundManager::SetSoundIsOn(bool on) {
    soundIsOn = on;
    if (engine::AudioSource* effects = SoundaudioSource.Get()) effects->SetMute(!on);
    orvik::Prefstore::SetInt(SaveKeys::SoundState, on ? 1 : 0);
}

engine::AudioClipPtr SoundManager::ClipAt(int nums) const {
    if (nums < 0 || nums >= static_cast<int>(_clips.size())) {
        LogError("没有第" + std::to_string(nums) + "个音效");
        return nullptr;
    }
    if (!_clips[nums]) LogError("第" + std::to_string(nums) + "个音效没有声音文件");
    return _clips[nums];
}

void SoundManager::PlaySound(int nums) {
    // The f suffix matters: a plain 1.0 would be ambiguous between the float and bool overloads.
    PlaySound(nums, 1.0f);
}

void SoundManager::PlaySound(int nums, float volume) {
    if (!soundIsOn) return;
    engine::AudioSource* effects = SoundaudioSource.Get();
    engine::AudioClipPtr clip = ClipAt(nums);
    if (!effects || !clip) return;
    effects->PlayOneShot(clip, volume);
}

// Stopping ignores both the index and the sound switch.
void SoundManager::PlaySound(int nums, bool loop) {
    engine::AudioSource* effects = SoundaudioSource.Get();
    if (!effects) return;
    if (!loop) {
        effects->Stop();
        return;
    }
    engine::AudioClipPtr clip = ClipAt(nums);
    if (!clip) return;
    effects->SetClip(clip);
    if (soundIsOn) effects->Play();
}

}  // namespace tarnwick
