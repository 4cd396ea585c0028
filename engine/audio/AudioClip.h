#pragma once
// A sound held in memory as 16-bit stereo samples at the mixing rate, whatever the file was.
// Clips are shared: sources and backends hold them through std::shared_ptr. A clip read from a
// file is converted to the mixing rate only when its samples are first asked for, so a sound
// that is never played (every sound of a silent run) costs no conversion.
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
    const std::vector<std::int16_t>& Samples() const;
    std::size_t Frames() const { return Samples().size() / Channels; }
    // The file's own length until the samples are converted, then theirs.
    double LengthSeconds() const;
    // Loudness measures on the -1..1 scale, for checking generated sounds.
    double Peak() const;
    double Rms() const;

    struct Unconverted;
    // A file's samples, converted on first use.
    static std::shared_ptr<AudioClip> FromFile(std::string name, std::shared_ptr<Unconverted> raw);

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples)
        : _name(std::move(name)), _samples(std::move(samples)) {}
    std::string _name;
    mutable std::vector<std::int16_t> _samples;
    mutable std::shared_ptr<Unconverted> _unconverted;  // a file's samples not yet converted
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
