#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorlin::Stage {

/// What a video file holds, as its container tells it.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0;  ///< pictures per second
    int frameCount = 0;    ///< pictures in the file (estimated from the length when the container keeps no count)
    double length = 0;     ///< seconds
    bool hasSound = false;
};

/// One decoded picture: straight-alpha RGBA8 rows top first, and the time it shows from.
struct VideoFrame {
    std::vector<std::uint8_t> rgba;
    double time = 0;  ///< seconds from the start of the video
    int index = 0;    ///< pictures decoded before this one
};

/// A sound track decoded whole: interleaved 16-bit samples.
struct VideoSound {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
};

/// Reads a video file picture by picture, in order, and its sound track whole. Every fault (no
/// file, not a video, a broken stream) throws std::runtime_error with the reason.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const VideoInfo& Info() const;
    /// Decodes the next picture into `frame`; false once the pictures are over.
    bool NextFrame(VideoFrame& frame);
    /// The whole sound track (read on its own pass over the file); empty when there is none.
    VideoSound DecodeSound();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Quorlin::Stage
