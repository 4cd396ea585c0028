/*
 * Gives an engine one Audio whose backend starts silent and can be replaced later; Of fills it in
 * on first use, so the other methods can rely on it being set.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/detail/MixerAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

Audio& Audio::Of(Engine& engine) {
    Audio& audio = engine.Scoped<Audio>();
    if (!audio._backend) {
        audio._engine = &engine;
        Engine* owner = &engine;
        audio._backend =
            std::make_unique<SilentAudioBackend>([owner] { return owner->RealtimeSinceStartup(); });
    }
    return audio;
}

Audio* Audio::Current() {
    Engine* engine = Engine::Current();
    return engine ? &Of(*engine) : nullptr;
}

SilentAudioBackend* Audio::Silent() {
    return dynamic_cast<SilentAudioBackend*>(_backend.get());
}

bool Audio::OpenDevice() {
    // Whatever backend isn't silent counts as an open device, so a repeated call opens nothing.
    if (!_backend->IsSilent()) return true;
    auto device = MixerAudioBackend::Open();
    if (!device) return false;
    _backend = std::move(device);
    return true;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null is ignored because Backend() dereferences the pointer unchecked.
    if (backend) _backend = std::move(backend);
}

}  // namespace engine
