#pragma once
// The sound device through SDL_mixer. Open() fails without a device (or with the dummy driver
// when asked to refuse it); the shell then keeps the silent backend.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Null, with the reason logged, when no device can be opened.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    int Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;
    bool IsSilent() const override { return false; }

private:
    MixerAudioBackend();
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
