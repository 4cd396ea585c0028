#pragma once
// Where sources send their sounds: SDL_mixer on a device, or the silent backend headless and in
// tests. A voice is one playing sound; its id stays unique for the backend's life.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip; 0 when it could not be played.
    virtual int Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual bool IsSilent() const = 0;
};

}  // namespace engine
