#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {

/// A decoded sound (wav, ogg or flac): 16-bit samples, uploaded to the sound device on first
/// play. Without a sound device it keeps its length and format, so sources still behave.
class AudioClip : public Core::Object {
public:
    /// The longest clip that is decoded into memory.
    static constexpr double MaxSeconds = 20 * 60;

    /// Decodes a whole file held in memory; null with `error` set when it is not a sound.
    static Core::Shared<AudioClip> Decode(std::string_view bytes, std::string name, std::string& error);
    /// Takes samples decoded elsewhere (a video's sound track): interleaved 16-bit frames of one or
    /// two channels. Null with `error` set for another channel count, a rate below 1 or a clip too long.
    static Core::Shared<AudioClip> FromSamples(std::vector<std::int16_t> samples, int channels, int sampleRate,
                                               std::string name, std::string& error);
    ~AudioClip() override;

    const std::string& Name() const { return _name; }
    double Length() const;  ///< seconds
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _frames; }
    /// Frees the samples and the device buffer; the clip then plays as silence of no length.
    void Unload();
    bool IsLoaded() const { return _frames > 0; }

    /// The device buffer, made on first use; 0 without a device. For the audio code only.
    unsigned DeviceBuffer();

private:
    AudioClip() = default;
    std::string _name;
    std::vector<std::int16_t> _samples;
    std::size_t _frames = 0;
    int _channels = 0;
    int _sampleRate = 0;
    unsigned _buffer = 0;
    unsigned _generation = 0;
};

}  // namespace Quorlin::Stage
