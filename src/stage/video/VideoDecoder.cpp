/*
 * Decodes a video file through a table of FFmpeg functions found at run time. A StreamReader pairs
 * one demuxer with one decoder and yields frames in turn: the constructor opens one for the
 * pictures and fills in the VideoInfo, and NextFrame pulls from it and converts to RGBA.
 * DecodeSound opens a second reader on the same path, so reading the sound does not move the
 * picture position. Faults are thrown as std::runtime_error, and the destructors release what was
 * opened by then.
 */
#include "stage/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "stage/video/VideoCalls.h"

namespace Quorlin::Stage {

namespace {

// Called only once the libraries are loaded, from a call that went through them.
std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    VideoLibraryCalls().av_strerror(code, text, sizeof(text));
    return text;
}

[[noreturn]] void FailDecoding(const std::string& path, const std::string& what, int code = 0) {
    throw std::runtime_error("video " + path + ": " + what + (code ? " (" + ErrorText(code) + ")" : ""));
}

/// A demuxer and the decoder of one of its streams, freed together.
struct StreamReader {
    // Fetching the table throws when the libraries are missing, so a reader then fails before it
    // has opened anything.
    const VideoCalls& av = VideoLibraryCalls();
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    bool drained = false;  // the decoder was told the packets are over

    // This also runs on a half-opened reader, for example after Open threw; the FFmpeg free
    // functions accept pointers that are still null.
    ~StreamReader() {
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }

    // Opens the file and the best stream of the type; false when the file has none.
    bool Open(const std::string& path, AVMediaType type) {
        if (const int code = av.avformat_open_input(&format, path.c_str(), nullptr, nullptr); code < 0)
            FailDecoding(path, "cannot open", code);
        if (const int code = av.avformat_find_stream_info(format, nullptr); code < 0)
            FailDecoding(path, "cannot read the streams", code);
        const AVCodec* decoder = nullptr;
        // Because a place for the decoder is given, a stream counts only if a decoder exists for
        // it. A track in a codec the library cannot decode therefore gives false, not an
        // exception.
        stream = av.av_find_best_stream(format, type, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) return false;
        codec = av.avcodec_alloc_context3(decoder);
        packet = av.av_packet_alloc();
        frame = av.av_frame_alloc();
        if (!codec || !packet || !frame) FailDecoding(path, "out of memory");
        if (const int code = av.avcodec_parameters_to_context(codec, format->streams[stream]->codecpar); code < 0)
            FailDecoding(path, "bad stream parameters", code);
        codec->thread_count = 1;
        if (const int code = av.avcodec_open2(codec, decoder, nullptr); code < 0)
            FailDecoding(path, "cannot decode", code);
        return true;
    }

    // The next decoded frame of the stream into `frame`; false at the end.
    bool Next(const std::string& path) {
        // A frame is asked for before a packet is fed in, since one packet may yield no frame or
        // several. EAGAIN means the decoder needs more input, so the loop reads one packet and
        // asks again.
        while (true) {
            const int received = av.avcodec_receive_frame(codec, frame);
            if (received == 0) return true;
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) FailDecoding(path, "broken picture or sound", received);
            if (drained) return false;
            const int read = av.av_read_frame(format, packet);
            if (read == AVERROR_EOF) {
                // The null packet puts the decoder into draining: the frames it still holds come
                // out in the next rounds, until it reports AVERROR_EOF. The flag stops a later
                // EAGAIN from reading the file again.
                drained = true;
                av.avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (read < 0) FailDecoding(path, "cannot read", read);
            if (packet->stream_index == stream) {
                const int sent = av.avcodec_send_packet(codec, packet);
                // Each av_read_frame hands over a new packet reference, so both branches must
                // release it before the next read.
                av.av_packet_unref(packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) FailDecoding(path, "broken picture or sound", sent);
            } else {
                av.av_packet_unref(packet);
            }
        }
    }
};

// One sample of any packed or planar format as a float from -1 to 1.
float SampleAt(const VideoCalls& av, const AVFrame& frame, AVSampleFormat format, int channels, int index,
               int channel) {
    // Planar sound keeps one plane per channel, packed sound interleaves them in the first plane.
    // Sample 3 of channel 1 in stereo is element 3 of plane 1 when planar, and element 3 * 2 + 1 =
    // 7 when packed.
    const bool planar = av.av_sample_fmt_is_planar(format);
    const std::uint8_t* data = planar ? frame.extended_data[channel] : frame.extended_data[0];
    const int at = planar ? index : index * channels + channel;
    switch (av.av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_U8:
            return static_cast<float>(data[at] - 128) / 128.0f;
        case AV_SAMPLE_FMT_S16:
            return static_cast<float>(reinterpret_cast<const std::int16_t*>(data)[at]) / 32768.0f;
        case AV_SAMPLE_FMT_S32:
            // The division is done in double, as a float cannot hold every 32-bit value; only the
            // result is narrowed.
            return static_cast<float>(reinterpret_cast<const std::int32_t*>(data)[at] / 2147483648.0);
        case AV_SAMPLE_FMT_FLT:
            return reinterpret_cast<const float*>(data)[at];
        case AV_SAMPLE_FMT_DBL:
            return static_cast<float>(reinterpret_cast<const double*>(data)[at]);
        default:
            throw std::runtime_error("video sound: unknown sample format");
    }
}

}  // namespace

struct VideoDecoder::State {
    std::string path;
    StreamReader video;  // its table serves the whole decoder
    VideoInfo info;
    SwsContext* scaler = nullptr;
    double startTime = 0;
    double timeBase = 0;
    int decoded = 0;

    // The body runs before the members are destroyed, so the table reached through `video` is
    // still there.
    ~State() { video.av.sws_freeContext(scaler); }
};

VideoDecoder::VideoDecoder(const std::string& path) : _state(std::make_unique<State>()) {
    auto& s = *_state;
    const VideoCalls& av = s.video.av;
    s.path = path;
    if (!s.video.Open(path, AVMEDIA_TYPE_VIDEO)) FailDecoding(path, "holds no pictures");
    const AVStream* stream = s.video.format->streams[s.video.stream];
    auto& info = s.info;
    info.width = s.video.codec->width;
    info.height = s.video.codec->height;
    if (info.width <= 0 || info.height <= 0) FailDecoding(path, "has pictures of no size");
    // The average rate comes first; the stream's base rate stands in when the container gives no
    // average.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    if (info.frameRate <= 0) FailDecoding(path, "has no picture rate");
    s.timeBase = av_q2d(stream->time_base);
    s.startTime = stream->start_time != AV_NOPTS_VALUE ? static_cast<double>(stream->start_time) * s.timeBase : 0;
    // The two durations have different units: the stream's counts ticks of its own time base, the
    // container's counts AV_TIME_BASE units.
    if (stream->duration > 0)
        info.length = static_cast<double>(stream->duration) * s.timeBase;
    else if (s.video.format->duration > 0)
        info.length = static_cast<double>(s.video.format->duration) / AV_TIME_BASE;
    // Without a stored count, 2.5 seconds at 30 pictures per second give 75. Without a length, the
    // next step goes the other way: 75 pictures at 25 per second last 3 seconds.
    info.frameCount = stream->nb_frames > 0 ? static_cast<int>(stream->nb_frames)
                                            : static_cast<int>(std::lround(info.length * info.frameRate));
    if (info.length <= 0) info.length = info.frameCount / info.frameRate;
    // No decoder is asked for here, so this can be true for a track that cannot be decoded;
    // DecodeSound then returns an empty result.
    info.hasSound = av.av_find_best_stream(s.video.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
}

VideoDecoder::~VideoDecoder() = default;

const VideoInfo& VideoDecoder::Info() const { return _state->info; }

bool VideoDecoder::NextFrame(VideoFrame& frame) {
    auto& s = *_state;
    const VideoCalls& av = s.video.av;
    if (!s.video.Next(s.path)) return false;
    const AVFrame& picture = *s.video.frame;
    // The output buffer and Info() rely on one size for the whole file, so a change midway is an
    // error and not a rescale.
    if (picture.width != s.info.width || picture.height != s.info.height)
        FailDecoding(s.path, "changes its picture size");
    // The cached context is reused while the parameters stay the same and replaced when the pixel
    // format changes.
    s.scaler =
        av.sws_getCachedContext(s.scaler, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                                s.info.width, s.info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) FailDecoding(s.path, "cannot convert its pictures");
    frame.rgba.resize(static_cast<std::size_t>(s.info.width) * s.info.height * 4);
    std::uint8_t* planes[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {s.info.width * 4, 0, 0, 0};
    av.sws_scale(s.scaler, picture.data, picture.linesize, 0, picture.height, planes, strides);
    const std::int64_t pts = picture.best_effort_timestamp;
    // Times are counted from the stream's start: with a time base of 1/12800 and a start at tick
    // 512, tick 1024 shows at 0.04 seconds. Times before the start become 0, and a picture without
    // a timestamp is placed by its index and the frame rate.
    frame.time = pts != AV_NOPTS_VALUE ? std::max(0.0, static_cast<double>(pts) * s.timeBase - s.startTime)
                                       : s.decoded / s.info.frameRate;
    frame.index = s.decoded++;
    av.av_frame_unref(s.video.frame);
    return true;
}

VideoSound VideoDecoder::DecodeSound() {
    VideoSound sound;
    if (!_state->info.hasSound) return sound;
    StreamReader reader;
    if (!reader.Open(_state->path, AVMEDIA_TYPE_AUDIO)) return sound;
    // Tracks with more than two channels are not mixed down: the first two are kept and the rest
    // skipped, while the frame's own channel count still serves to find the packed samples.
    sound.channels = std::min(reader.codec->ch_layout.nb_channels, 2);
    sound.sampleRate = reader.codec->sample_rate;
    if (sound.channels < 1 || sound.sampleRate < 1) FailDecoding(_state->path, "has a sound track of no format");
    while (reader.Next(_state->path)) {
        const AVFrame& frame = *reader.frame;
        const auto format = static_cast<AVSampleFormat>(frame.format);
        const int channels = frame.ch_layout.nb_channels;
        for (int i = 0; i < frame.nb_samples; ++i) {
            for (int c = 0; c < sound.channels; ++c) {
                // Float sound may exceed full scale, so it is clamped before the conversion, or it
                // would overflow 16 bits. Scaling by 32767 maps -1 to -32767 and 1 to 32767.
                const float value = std::clamp(SampleAt(reader.av, frame, format, channels, i, c), -1.0f, 1.0f);
                sound.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0f)));
            }
        }
        reader.av.av_frame_unref(reader.frame);
    }
    return sound;
}

}  // namespace Quorlin::Stage
