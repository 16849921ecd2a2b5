#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Quorlin::Stage {

/// The size, rate and sound of a video to write.
struct VideoEncoderOptions {
    int width = 0;   ///< even
    int height = 0;  ///< even
    int frameRate = 30;
    int sampleRate = 0;  ///< of the mono sound track; 0 writes none
    int quality = 3;     ///< picture quantiser, 1 (best) to 31
};

/// Writes an MP4 file: pictures given one at a time and a mono sound track. Equal input gives
/// equal bytes. Faults throw std::runtime_error with the reason.
class VideoEncoder {
public:
    VideoEncoder(const std::string& path, const VideoEncoderOptions& options);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    /// Adds the next picture: straight RGBA8, width x height, rows top first.
    void AddFrame(std::span<const std::uint8_t> rgba);
    /// Adds sound samples (-1 to 1) after those given before.
    void AddSound(std::span<const float> samples);
    /// Writes what the codecs still hold and closes the file. Called by nothing else: a file
    /// that is not finished is left incomplete.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Quorlin::Stage
