/*
 * Writes an MP4 file with MPEG-4 pictures and, if a sample rate is given, mono AAC sound. The
 * constructor sets up the muxer, codecs, frames and scaler, then opens the file and writes the
 * header. AddFrame and AddSound turn their input into codec frames and pass them to Encode, which
 * moves the finished packets into the container. Finish must come last: it flushes the codecs and
 * writes the trailer, which the destructor does not do.
 */
#include "stage/video/VideoEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "stage/video/VideoCalls.h"

namespace Quorlin::Stage {

namespace {

constexpr int SoundBitRate = 96000;
// The longest run from one key picture to the next; at 30 pictures per second that is half a
// second.
constexpr int PicturesBetweenKeys = 15;

[[noreturn]] void FailEncoding(const std::string& path, const std::string& what, int code = 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (code) VideoLibraryCalls().av_strerror(code, text, sizeof(text));  // a code comes from a call through them
    throw std::runtime_error("video " + path + ": " + what + (code ? std::string(" (") + text + ")" : ""));
}

}  // namespace

struct VideoEncoder::State {
    const VideoCalls& av = VideoLibraryCalls();
    std::string path;
    VideoEncoderOptions options;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* soundStream = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* samples = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    std::vector<float> pending;  // sound not yet a whole codec frame
    std::int64_t pictures = 0;
    std::int64_t soundWritten = 0;
    bool headerWritten = false;
    bool finished = false;

    // This also cleans up after a constructor that threw midway, so pointers may still be null.
    // The streams belong to the format context and are not freed here, and the output must be
    // closed before that context goes, since `pb` is reached through it.
    ~State() {
        av.sws_freeContext(scaler);
        av.av_packet_free(&packet);
        av.av_frame_free(&samples);
        av.av_frame_free(&picture);
        av.avcodec_free_context(&sound);
        av.avcodec_free_context(&video);
        if (format) {
            if (!(format->oformat->flags & AVFMT_NOFILE)) av.avio_closep(&format->pb);
            av.avformat_free_context(format);
        }
    }

    // Sets `stream` and returns the opened codec context, which State then owns. `setUp` is a
    // plain function pointer and its lambdas cannot capture, which is why the call table and the
    // options are passed in.
    AVCodecContext* OpenCodec(AVCodecID id, const char* what, AVStream*& stream,
                              void (*setUp)(const VideoCalls&, AVCodecContext&, const VideoEncoderOptions&)) {
        const AVCodec* codec = av.avcodec_find_encoder(id);
        if (!codec) FailEncoding(path, std::string("this system has no ") + what + " encoder");
        AVCodecContext* context = av.avcodec_alloc_context3(codec);
        stream = av.avformat_new_stream(format, nullptr);
        if (!context || !stream) FailEncoding(path, "out of memory");
        setUp(av, *context, options);
        context->thread_count = 1;
        context->flags |= AV_CODEC_FLAG_BITEXACT;
        // MP4 keeps the codec's setup data in the file header and not in the packets. The flag
        // must be set before the codec is opened, because that data is made then.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int code = av.avcodec_open2(context, codec, nullptr); code < 0)
            FailEncoding(path, std::string("cannot encode ") + what, code);
        if (const int code = av.avcodec_parameters_from_context(stream->codecpar, context); code < 0)
            FailEncoding(path, "bad stream parameters", code);
        // This is only a request: writing the header may choose another time base, so Encode reads
        // the stream's value anew for each packet.
        stream->time_base = context->time_base;
        return context;
    }

    // Sends a frame (null: the end) and writes every packet the codec gives back.
    void Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
        if (const int code = av.avcodec_send_frame(codec, frame); code < 0) FailEncoding(path, "cannot encode", code);
        while (true) {
            const int code = av.avcodec_receive_packet(codec, packet);
            // EAGAIN means the codec wants another frame, AVERROR_EOF that it is empty after the
            // null frame. Either way the shared packet is free again for the other codec.
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
            if (code < 0) FailEncoding(path, "cannot encode", code);
            // Each picture lasts one tick of the rate: without it the container ends the track at
            // the last picture's start, and readers that follow its edit list drop that picture.
            if (packet->duration <= 0 && codec->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
            // Codec ticks become container ticks: at 30 pictures per second and a stream time base
            // of 1/15360, picture 15 moves from 15 to 7680 and a duration of 1 becomes 512.
            av.av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's reference and leaves it blank, so no unref
            // follows. It also holds packets back to order the two tracks by time.
            if (const int written = av.av_interleaved_write_frame(format, packet); written < 0)
                FailEncoding(path, "cannot write", written);
        }
    }

    void EncodeSound(const float* data, int count) {
        // The codec may still hold a reference to the last frame's buffer; this gives the frame a
        // buffer of its own before it is overwritten.
        if (const int code = av.av_frame_make_writable(samples); code < 0) FailEncoding(path, "out of memory", code);
        // `count` has to equal the frame size set in the constructor, because AddSound and Finish
        // read that size back from this field.
        samples->nb_samples = count;
        std::copy(data, data + count, reinterpret_cast<float*>(samples->data[0]));
        // The sound time base is one sample, so timestamps are running sample counts: 0, 1024,
        // 2048 for frames of 1024.
        samples->pts = soundWritten;
        soundWritten += count;
        Encode(sound, soundStream, samples);
    }
};

VideoEncoder::VideoEncoder(const std::string& path, const VideoEncoderOptions& options)
    : _state(std::make_unique<State>()) {
    auto& s = *_state;
    const VideoCalls& av = s.av;
    s.path = path;
    s.options = options;
    // YUV420P stores one colour sample for each 2 by 2 block of pixels, so 1280x720 pictures carry
    // 640x360 colour planes and odd sizes do not divide evenly.
    if (options.width <= 0 || options.height <= 0 || options.width % 2 || options.height % 2)
        FailEncoding(path, "picture sizes are even and positive");
    if (options.frameRate <= 0) FailEncoding(path, "the picture rate is positive");
    if (const int code = av.avformat_alloc_output_context2(&s.format, nullptr, "mp4", path.c_str()); code < 0)
        FailEncoding(path, "cannot make an MP4 file", code);
    s.format->flags |= AVFMT_FLAG_BITEXACT;
    s.video = s.OpenCodec(AV_CODEC_ID_MPEG4, "picture", s.videoStream,
                          [](const VideoCalls&, AVCodecContext& c, const VideoEncoderOptions& o) {
                              c.width = o.width;
                              c.height = o.height;
                              c.time_base = AVRational{1, o.frameRate};
                              c.framerate = AVRational{o.frameRate, 1};
                              c.pix_fmt = AV_PIX_FMT_YUV420P;
                              c.gop_size = PicturesBetweenKeys;
                              // Without B-frames, packets leave the codec in the order the
                              // pictures are shown.
                              c.max_b_frames = 0;
                              c.flags |= AV_CODEC_FLAG_QSCALE;
                              // Quality is a fixed quantizer from 1 (best) to 31 (smallest file),
                              // given in the library's lambda units. Values outside are clamped,
                              // so 0 counts as 1 and 40 as 31.
                              c.global_quality = FF_QP2LAMBDA * std::clamp(o.quality, 1, 31);
                          });
    // With no sample rate `sound` stays null, which AddSound and Finish test for.
    if (options.sampleRate > 0) {
        s.sound = s.OpenCodec(AV_CODEC_ID_AAC, "sound", s.soundStream,
                              [](const VideoCalls& calls, AVCodecContext& c, const VideoEncoderOptions& o) {
                                  c.sample_fmt = AV_SAMPLE_FMT_FLTP;
                                  c.sample_rate = o.sampleRate;
                                  c.time_base = AVRational{1, o.sampleRate};
                                  c.bit_rate = SoundBitRate;
                                  calls.av_channel_layout_default(&c.ch_layout, 1);
                              });
        s.samples = av.av_frame_alloc();
        if (!s.samples) FailEncoding(path, "out of memory");
        s.samples->format = AV_SAMPLE_FMT_FLTP;
        s.samples->sample_rate = options.sampleRate;
        av.av_channel_layout_default(&s.samples->ch_layout, 1);
        // The frame size is known only once the codec is open. A codec that reports 0 accepts any
        // size, and 1024 is used.
        s.samples->nb_samples = s.sound->frame_size > 0 ? s.sound->frame_size : 1024;
        if (const int code = av.av_frame_get_buffer(s.samples, 0); code < 0) FailEncoding(path, "out of memory", code);
    }
    s.picture = av.av_frame_alloc();
    s.packet = av.av_packet_alloc();
    if (!s.picture || !s.packet) FailEncoding(path, "out of memory");
    s.picture->format = AV_PIX_FMT_YUV420P;
    s.picture->width = options.width;
    s.picture->height = options.height;
    if (const int code = av.av_frame_get_buffer(s.picture, 0); code < 0) FailEncoding(path, "out of memory", code);
    // Both sizes are the same: the scaler only converts RGBA to YUV420P.
    s.scaler = av.sws_getContext(options.width, options.height, AV_PIX_FMT_RGBA, options.width, options.height,
                                 AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr,
                                 nullptr);
    if (!s.scaler) FailEncoding(path, "cannot convert pictures");
    // Opening truncates an existing file, so it comes after the steps that can fail for bad
    // options or a missing encoder. The header needs both streams complete, so it comes last.
    if (const int code = av.avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE); code < 0)
        FailEncoding(path, "cannot write", code);
    if (const int code = av.avformat_write_header(s.format, nullptr); code < 0)
        FailEncoding(path, "cannot write", code);
    s.headerWritten = true;
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(std::span<const std::uint8_t> rgba) {
    auto& s = *_state;
    const VideoCalls& av = s.av;
    if (s.finished) FailEncoding(s.path, "is finished");
    const auto size = static_cast<std::size_t>(s.options.width) * s.options.height * 4;
    // The scaler reads height rows of width * 4 bytes without knowing where the span ends, so a
    // shorter one would be read past its end.
    if (rgba.size() != size) FailEncoding(s.path, "a picture of the wrong size");
    if (const int code = av.av_frame_make_writable(s.picture); code < 0) FailEncoding(s.path, "out of memory", code);
    const std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {s.options.width * 4, 0, 0, 0};
    av.sws_scale(s.scaler, planes, strides, 0, s.options.height, s.picture->data, s.picture->linesize);
    // Pictures have no times of their own: the running number is the timestamp in ticks of
    // 1/frameRate, so picture 45 at 30 per second shows at 1.5 seconds.
    s.picture->pts = s.pictures++;
    s.Encode(s.video, s.videoStream, s.picture);
}

void VideoEncoder::AddSound(std::span<const float> samples) {
    auto& s = *_state;
    if (s.finished) FailEncoding(s.path, "is finished");
    if (!s.sound) FailEncoding(s.path, "was made without sound");
    s.pending.insert(s.pending.end(), samples.begin(), samples.end());
    const auto frame = static_cast<std::size_t>(s.samples->nb_samples);
    std::size_t at = 0;
    // Whole codec frames are sent and the rest waits for the next call: with 2500 samples and
    // frames of 1024, two are encoded and 452 stay. `at` never passes the size, so the unsigned
    // subtraction cannot wrap. The used samples are erased once, after the loop.
    for (; s.pending.size() - at >= frame; at += frame) s.EncodeSound(s.pending.data() + at, static_cast<int>(frame));
    s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(at));
}

void VideoEncoder::Finish() {
    auto& s = *_state;
    if (s.finished) return;
    // Set before the work, so a Finish that throws is not repeated: a later call returns at once,
    // and AddFrame and AddSound refuse further input.
    s.finished = true;
    if (s.sound) {
        if (!s.pending.empty()) {
            // The codec takes whole frames only: the last one is filled up with silence.
            s.pending.resize(static_cast<std::size_t>(s.samples->nb_samples), 0.0f);
            s.EncodeSound(s.pending.data(), static_cast<int>(s.pending.size()));
        }
        // A null frame makes the codec give up the packets it still holds. Both codecs must be
        // flushed before the trailer, after which no packet can be added.
        s.Encode(s.sound, s.soundStream, nullptr);
    }
    s.Encode(s.video, s.videoStream, nullptr);
    if (const int code = s.av.av_write_trailer(s.format); code < 0) FailEncoding(s.path, "cannot write", code);
}

}  // namespace Quorlin::Stage
