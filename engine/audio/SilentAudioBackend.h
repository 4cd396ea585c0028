#pragma once
// Plays nothing, but keeps time: a voice is playing for its clip's length on the given clock
// (for ever when looping), so game code behaves the same with and without a device. It also
// records every play, which is how tests hear what the game asked for.
#include <functional>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    float volume;
    bool loop;
};

class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(std::function<double()> now) : _now(std::move(now)) {}

    int Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(int voice) override { _voices.erase(voice); }
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;
    bool IsSilent() const override { return true; }

    const std::vector<PlayedSound>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    struct Voice {
        double length;
        double startedAt;
        double pausedAt = -1;  // negative while running
        bool loop;
        float volume;
    };
    std::function<double()> _now;
    std::unordered_map<int, Voice> _voices;
    std::vector<PlayedSound> _played;
    int _nextVoice = 1;
};

}  // namespace engine
