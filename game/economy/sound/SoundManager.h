#pragma once
// The money layer's sound player: effect clips by index on the effects source, the music loop on
// the music source, and the stored music and sound switches ("MusicState", "SoundState", 1 on).
// While the sound switch is off no effect plays at all, the looping wheel sound included.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/economy/common/SceneInstance.h"
#include "game/economy/sound/MySoundConfig.h"

namespace tarnwick {

class SoundManager : public quillon::MBWithLog, public SceneInstance<SoundManager> {
public:
    // Indices of the clip list.
    static constexpr int Coin = 0, Click = 1, Close = 2, Success = 3, WheelLoop = 4, TapCoins = 5;

    engine::Ref<engine::AudioSource> MusicaudioSource;
    engine::Ref<engine::AudioSource> SoundaudioSource;

    // Takes the clip list and loads its clips from the asset folder.
    void SetConfig(std::shared_ptr<const MySoundConfig> config, const std::filesystem::path& assetDir);

    void PlaySound(int nums);
    void PlaySound(int nums, float volume);
    // True puts the clip on the effects source and starts it; false stops it.
    void PlaySound(int nums, bool loop);

    bool MusicIsOn() const { return musicIsOn; }
    void SetMusicIsOn(bool on);
    bool SoundIsOn() const { return soundIsOn; }
    void SetSoundIsOn(bool on);

protected:
    void Awake() override;
    void Start() override;

private:
    // Null, logged, for an index outside the list or a clip that could not be loaded.
    engine::AudioClipPtr ClipAt(int nums) const;

    std::shared_ptr<const MySoundConfig> soundConfig;
    std::vector<engine::AudioClipPtr> _clips;
    engine::AudioClipPtr _music;
    bool musicIsOn = true;
    bool soundIsOn = true;
};

}  // namespace tarnwick
