/*
 * Turns WAV files or ready-made samples into shared clips, putting off the costly conversion. Load
 * looks for a living clip under the file's normalised path and otherwise has Decode read the bytes
 * and set up the conversion. The result waits in the clip until Samples first runs it, and Peak
 * and Rms go through Samples, so they trigger it too.
 */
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
    // Different spellings of one path share a key: snd/../a.wav and a.wav both end as the same
    // absolute path.
    const std::string key = std::filesystem::absolute(path, ec).lexically_normal().string();
    // An entry whose clip has been freed fails to lock, so the file is read again and the entry
    // overwritten below. Failed reads are not stored, so a later call tries again.
    if (auto found = loaded->byFile.find(key); found != loaded->byFile.end())
        if (auto shared = found->second.lock()) return shared;
    auto clip = Decode(path);
    if (clip) loaded->byFile[key] = clip;
    return clip;
}

// A file's samples as read, with the conversion to the mixing rate that they still need.
struct AudioClip::Unconverted {
    std::string path;
    std::vector<Uint8> bytes;
    SDL_AudioCVT cvt{};
    Uint32 length = 0;
    double seconds = 0;
};

namespace {

std::shared_ptr<AudioClip> Decode(const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        Log::Error("Couldn't read the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto raw = std::make_shared<AudioClip::Unconverted>();
    if (SDL_BuildAudioCVT(&raw->cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioClip::Channels,
                          AudioClip::SampleRate) < 0) {
        Log::Error("Couldn't convert the sound " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    raw->path = path;
    raw->length = length;
    raw->bytes.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    // One frame holds a sample for every channel. For 16-bit mono at 22050 Hz it is 2 bytes, so
    // 44100 bytes give 22050 frames, or 1 second.
    const int frameBytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * std::max<int>(spec.channels, 1);
    raw->seconds = spec.freq > 0 ? double(length / Uint32(frameBytes)) / spec.freq : 0;
    // Without a slash the search gives npos, and adding 1 wraps to 0, which keeps the whole path
    // as the name.
    return AudioClip::FromFile(path.substr(path.find_last_of('/') + 1), std::move(raw));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples) {
    // Keeps every frame whole: 5 samples become 6, the last frame's right side being silent.
    if (samples.size() % Channels != 0) samples.push_back(0);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::shared_ptr<Unconverted> raw) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), {}));
    clip->_unconverted = std::move(raw);
    return clip;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (!_unconverted) return _samples;
    // Moving the pointer out marks the clip as converted before the work begins, so a failed
    // conversion is logged once and not retried.
    const std::shared_ptr<Unconverted> raw = std::move(_unconverted);
    // SDL converts in place, so the buffer must have room for the largest intermediate size, not
    // just the input.
    std::vector<Uint8> work(static_cast<std::size_t>(raw->length) *
                            static_cast<std::size_t>(raw->cvt.len_mult));
    if (raw->length > 0) std::memcpy(work.data(), raw->bytes.data(), raw->length);
    raw->bytes = {};
    raw->cvt.buf = work.data();
    raw->cvt.len = static_cast<int>(raw->length);
    if (raw->cvt.needed && SDL_ConvertAudio(&raw->cvt) != 0) {
        Log::Error("Couldn't convert the sound " + raw->path + ": " + SDL_GetError());
        return _samples;  // plays as silence
    }
    const std::size_t bytes = raw->cvt.needed ? static_cast<std::size_t>(raw->cvt.len_cvt) : raw->length;
    _samples.resize(bytes / sizeof(std::int16_t));
    if (!_samples.empty()) std::memcpy(_samples.data(), work.data(), _samples.size() * sizeof(std::int16_t));
    if (_samples.size() % Channels != 0) _samples.push_back(0);
    return _samples;
}

double AudioClip::LengthSeconds() const {
    if (_unconverted) return _unconverted->seconds;
    return static_cast<double>(Frames()) / SampleRate;
}

double AudioClip::Peak() const {
    int peak = 0;
    // Widening to int first lets -32768 become 32768, a peak of exactly 1.
    for (std::int16_t s : Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}

double AudioClip::Rms() const {
    // This call also fills _samples, which the loop below reads directly; returning on empty
    // avoids dividing by zero.
    if (Samples().empty()) return 0;
    double sum = 0;
    for (std::int16_t s : _samples) {
        const double v = s / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(_samples.size()));
}

}  // namespace engine
