#pragma once
// Plays clips from a scene object: one main voice (Play, Stop, Pause, loop, volume, mute) and any
// number of one-shots on top of it. Every voice stops when the source is disabled or destroyed.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    const AudioClipPtr& Clip() const { return _clip; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    void SetMute(bool mute);
    bool Mute() const { return _mute; }

    // Starts the clip from its beginning, replacing the main voice.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Plays a clip once on top of the main voice, at the source's volume times volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume(float scale = 1.0f) const { return _mute ? 0.0f : _volume * scale; }
    void StopAll();

    struct OneShot {
        int voice;
        float scale;
    };
    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    int _voice = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
