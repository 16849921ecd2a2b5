/*
 * Decodes sound files from memory into 16-bit samples, or takes samples that are already decoded,
 * and uploads them to OpenAL when a source first needs them. Decode hands libsndfile a set of
 * callbacks that read from a string view, then copies the frames into the clip. DeviceBuffer
 * creates the OpenAL buffer and remembers the device generation it belongs to, so that after a
 * reopening the kept samples are uploaded again.
 */
#include "stage/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include <AL/al.h>
#include <sndfile.h>

#include <fmt/format.h>

#include "stage/audio/Audio.h"

namespace Quorlin::Stage {
namespace {

/// A file in memory, read by the decoder through its virtual I/O.
struct MemoryFile {
    // Only a view: the caller's bytes must stay alive until Decode has closed the decoder.
    std::string_view bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    // SEEK_SET starts from 0. In a file of 100 bytes, offset -10 from SEEK_END gives 90, and
    // offset 20 from there is held at 100.
    sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? MemoryLength(user) : 0;
    file.position = std::clamp<sf_count_t>(base + offset, 0, MemoryLength(user));
    return file.position;
}

sf_count_t MemoryRead(void* into, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    auto available = std::max<sf_count_t>(0, MemoryLength(user) - file.position);
    // A read near the end is shortened, and at the end it returns 0, which tells the decoder that
    // no data is left.
    count = std::min(count, available);
    std::memcpy(into, file.bytes.data() + file.position, static_cast<std::size_t>(count));
    file.position += count;
    return count;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

}  // namespace

Core::Shared<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name, std::string& error) {
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound) {
        // There is no handle after a failed open, so the library is asked with null for its last
        // general error.
        error = fmt::format("clip '{}': not a sound file ({})", name, sf_strerror(nullptr));
        return nullptr;
    }
    // Checked before the samples are allocated, which bounds the memory: 1200 seconds at 44100 Hz
    // allow 52,920,000 frames, or 211,680,000 bytes in stereo.
    if (info.channels < 1 || info.channels > 2 || info.samplerate < 1 ||
        info.frames > static_cast<sf_count_t>(MaxSeconds * info.samplerate)) {
        error = fmt::format("clip '{}': unsupported sound ({} channels, {} Hz, {} frames)", name, info.channels,
                            info.samplerate, info.frames);
        sf_close(sound);
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    Core::Shared<AudioClip> clip(std::shared_ptr<AudioClip>(new AudioClip()));
    clip->_name = std::move(name);
    clip->_channels = info.channels;
    clip->_sampleRate = info.samplerate;
    clip->_samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    auto read = sf_readf_short(sound, clip->_samples.data(), info.frames);
    sf_close(sound);
    if (read < 0) read = 0;
    // The decoder may deliver fewer frames than the header promised; length and samples follow
    // what was really read.
    clip->_frames = static_cast<std::size_t>(read);
    clip->_samples.resize(clip->_frames * static_cast<std::size_t>(info.channels));
    return clip;
}

Core::Shared<AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> samples, int channels, int sampleRate,
                                               std::string name, std::string& error) {
    // The test on `channels` avoids a division by zero before the format is checked. Seven stereo
    // samples make 3 whole frames, and the odd one is cut off below.
    const std::size_t frames = channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    if (channels < 1 || channels > 2 || sampleRate < 1 || frames > static_cast<std::size_t>(MaxSeconds * sampleRate)) {
        error = fmt::format("clip '{}': unsupported sound ({} channels, {} Hz, {} frames)", name, channels, sampleRate,
                            frames);
        return nullptr;
    }
    Core::Shared<AudioClip> clip(std::shared_ptr<AudioClip>(new AudioClip()));
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_sampleRate = sampleRate;
    samples.resize(frames * static_cast<std::size_t>(channels));
    clip->_samples = std::move(samples);
    clip->_frames = frames;
    return clip;
}

AudioClip::~AudioClip() { Unload(); }

double AudioClip::Length() const { return _sampleRate > 0 ? static_cast<double>(_frames) / _sampleRate : 0.0; }

void AudioClip::Unload() {
    // An id from an earlier device is only forgotten, since the same number may name another
    // clip's buffer on the current one.
    if (_buffer && Audio::IsOpen() && _generation == Audio::Generation()) alDeleteBuffers(1, &_buffer);
    _buffer = 0;
    _samples.clear();
    _samples.shrink_to_fit();
    // With no frames left, DeviceBuffer returns 0 and cannot upload the clip again.
    _frames = 0;
}

unsigned AudioClip::DeviceBuffer() {
    if (_frames == 0 || !Audio::EnsureDevice()) return 0;
    if (_buffer && _generation == Audio::Generation()) return _buffer;
    // Clears any older error, so the check below sees only what alGenBuffers did.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _samples.data(),
                 static_cast<ALsizei>(_samples.size() * sizeof(std::int16_t)), _sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // A failed upload frees the new buffer and stores nothing, so the next call tries again.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    _buffer = buffer;
    _generation = Audio::Generation();
    return _buffer;
}

}  // namespace Quorlin::Stage
