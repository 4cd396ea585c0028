#pragma once
// The running engine's sound output. It starts silent (headless runs and tests need no device);
// the shell opens the device with OpenDevice() when it has a window.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Engine;
class SilentAudioBackend;

class Audio {
public:
    // The audio of this engine; made silent on first use.
    static Audio& Of(Engine& engine);
    // The current engine's audio; null when no engine runs.
    static Audio* Current();

    AudioBackend& Backend() { return *_backend; }
    // The silent backend when no device is open; null otherwise.
    SilentAudioBackend* Silent();
    // Tries the sound device; on failure the output stays silent. True when a device is open.
    bool OpenDevice();
    void SetBackend(std::unique_ptr<AudioBackend> backend);

private:
    Engine* _engine = nullptr;
    std::unique_ptr<AudioBackend> _backend;
};

}  // namespace engine
