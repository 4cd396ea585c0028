#pragma once
// A sound held in memory as 16-bit stereo samples at the mixing rate, whatever the file was.
// Clips are shared: sources and backends hold them through std::shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    // Reads a WAV file; null (with a logged error naming the file) when it cannot be read. While
    // an engine runs, every load of one file answers the same clip for as long as anyone holds it.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Interleaved stereo samples at SampleRate.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    std::size_t Frames() const { return _samples.size() / Channels; }
    double LengthSeconds() const { return static_cast<double>(Frames()) / SampleRate; }
    // Loudness measures on the -1..1 scale, for checking generated sounds.
    double Peak() const;
    double Rms() const;

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples)
        : _name(std::move(name)), _samples(std::move(samples)) {}
    std::string _name;
    std::vector<std::int16_t> _samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
