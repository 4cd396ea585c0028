/*
 * Works out from the clock alone whether a voice would still be sounding. Play notes the start
 * time and clip length, Pause and Resume adjust them, and IsPlaying compares; nothing runs in
 * between.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

int SilentAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    _played.push_back({clip->Name(), volume, loop});
    const int id = _nextVoice++;
    _voices[id] = Voice{clip->LengthSeconds(), _now(), -1, loop, volume};
    return id;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void SilentAudioBackend::Pause(int voice) {
    // A second Pause must not move the mark, or the time already spent paused would count as
    // played.
    if (auto it = _voices.find(voice); it != _voices.end() && it->second.pausedAt < 0)
        it->second.pausedAt = _now();
}

void SilentAudioBackend::Resume(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.pausedAt < 0) return;
    // Moving the start by the pause keeps the played time: started at 10, paused at 12, resumed at
    // 20 gives a start of 18, so 2 seconds are used.
    it->second.startedAt += _now() - it->second.pausedAt;
    it->second.pausedAt = -1;
}

bool SilentAudioBackend::IsPlaying(int voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return false;
    const Voice& v = it->second;
    if (v.pausedAt >= 0) return false;  // a paused voice is not playing, but it can resume
    if (v.loop) return true;
    return _now() - v.startedAt < v.length;
}

}  // namespace engine
