#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The clips loaded during one engine's run, by file, held weakly.
struct LoadedClips {
    std::unordered_map<std::string, std::weak_ptr<AudioClip>> byFile;
};

std::shared_ptr<AudioClip> Decode(const std::string& path);

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    LoadedClips* loaded = Engine::CurrentScoped<LoadedClips>();
    if (!loaded) return Decode(path);
    std::error_code ec;
    const std::string key = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (auto found = loaded->byFile.find(key); found != loaded->byFile.end())
        if (auto shared = found->second.lock()) return shared;
    auto clip = Decode(path);
    if (clip) loaded->byFile[key] = clip;
    return clip;
}

namespace {

std::shared_ptr<AudioClip> Decode(const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        Log::Error("Couldn't read the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioClip::Channels,
                          AudioClip::SampleRate) < 0) {
        Log::Error("Couldn't convert the sound " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Couldn't convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    std::string name = path.substr(path.find_last_of('/') + 1);
    return AudioClip::FromSamples(std::move(name), std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples) {
    if (samples.size() % Channels != 0) samples.push_back(0);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples)));
}

double AudioClip::Peak() const {
    int peak = 0;
    for (std::int16_t s : _samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}

double AudioClip::Rms() const {
    if (_samples.empty()) return 0;
    double sum = 0;
    for (std::int16_t s : _samples) {
        const double v = s / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(_samples.size()));
}

}  // namespace engine
