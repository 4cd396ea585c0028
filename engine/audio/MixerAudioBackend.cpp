/*
 * Plays clips through SDL_mixer on a fixed set of channels. Play wraps a clip's samples in a chunk
 * on first use, starts it on a free channel and records a fresh voice number for that channel. The
 * other calls turn the voice back into a channel through ChannelOf and do nothing when it no
 * longer has one. Chunks are kept until the backend is destroyed, so playing a clip again costs no
 * new setup.
 */
#include "engine/audio/detail/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int MixChannels = 32;

// Adding 0.5 rounds to the nearest step of SDL_mixer's 0 to 128 range: 0.3 gives 38.4, then 38.9,
// which is cut to 38.
int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

// A chunk points into its clip's samples, so the backend keeps the clip alive while the chunk
// exists; a voice is a mixer channel plus the play it belongs to, so a reused channel never
// answers for an older voice.
struct MixerAudioBackend::State {
    struct Chunk {
        AudioClipPtr clip;
        Mix_Chunk* chunk;
    };
    // The raw pointer is a sound key because the entry also holds the clip, so its address cannot
    // pass to another clip meanwhile.
    std::unordered_map<const AudioClip*, Chunk> chunks;
    // 0 marks a channel without a voice; ChannelOf turns 0 away first, so it never matches such a
    // channel.
    std::vector<int> voiceOnChannel = std::vector<int>(MixChannels, 0);
    int nextVoice = 1;

    int ChannelOf(int voice) const {
        if (voice <= 0) return -1;
        auto it = std::find(voiceOnChannel.begin(), voiceOnChannel.end(), voice);
        return it == voiceOnChannel.end() ? -1 : static_cast<int>(it - voiceOnChannel.begin());
    }
};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "); playing silent");
        return nullptr;
    }
    // With no format changes allowed (the last 0), SDL converts for the device itself and clip
    // samples can be mixed as they are.
    if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, AudioClip::Channels, 1024, nullptr, 0) !=
        0) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() + "); playing silent");
        // Balances the successful SDL_InitSubSystem above, since no backend object will exist to
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(MixChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::MixerAudioBackend() : _state(std::make_unique<State>()) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels halt before their chunks are freed, and the clips go last, with _state, because the
    // chunks point into their samples.
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : _state->chunks) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || clip->Samples().empty()) return 0;
    auto it = _state->chunks.find(clip.get());
    if (it == _state->chunks.end()) {
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->Samples().data()));
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->Samples().size() * sizeof(std::int16_t)));
        if (!chunk) return 0;
        it = _state->chunks.emplace(clip.get(), State::Chunk{clip, chunk}).first;
    }
    const int channel = Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= MixChannels) return 0;  // every channel busy: the sound is dropped
    // Volume belongs to the channel and outlasts a sound, so each play sets it again.
    Mix_Volume(channel, ToMixVolume(volume));
    const int voice = _state->nextVoice++;
    // Overwriting the entry retires the older voice: if voice 1 ended on channel 0 and voice 9
    // takes it, ChannelOf(1) is -1.
    _state->voiceOnChannel[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void MixerAudioBackend::Stop(int voice) {
    const int channel = _state->ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _state->voiceOnChannel[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (const int channel = _state->ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

void MixerAudioBackend::Pause(int voice) {
    if (const int channel = _state->ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(int voice) {
    if (const int channel = _state->ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    const int channel = _state->ChannelOf(voice);
    // Mix_Playing also counts a paused channel, hence the second test; a finished voice keeps its
    // channel entry until reuse, hence the first.
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

}  // namespace engine
