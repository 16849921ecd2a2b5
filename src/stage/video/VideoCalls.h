#pragma once

// The only way into the video libraries: their headers give the types and the signatures, and the
// functions are found in the libraries at run time (VideoLibraries.cpp).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/samplefmt.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace Quorlin::Stage {

/// The four libraries, in the order they are opened: each after the ones it needs.
enum class VideoLibrary { Util, Scale, Codec, Format };

// Every function the decoder and the encoder call, with the library that holds it.
// The one list gives the table's fields and the look-ups.
#define QUORLIN_VIDEO_CALLS(CALL)                \
    CALL(Util, av_channel_layout_default)        \
    CALL(Util, av_frame_alloc)                   \
    CALL(Util, av_frame_free)                    \
    CALL(Util, av_frame_get_buffer)              \
    CALL(Util, av_frame_make_writable)           \
    CALL(Util, av_frame_unref)                   \
    CALL(Util, av_get_packed_sample_fmt)         \
    CALL(Util, av_log_set_level)                 \
    CALL(Util, av_sample_fmt_is_planar)          \
    CALL(Util, av_strerror)                      \
    CALL(Scale, sws_freeContext)                 \
    CALL(Scale, sws_getCachedContext)            \
    CALL(Scale, sws_getContext)                  \
    CALL(Scale, sws_scale)                       \
    CALL(Codec, av_packet_alloc)                 \
    CALL(Codec, av_packet_free)                  \
    CALL(Codec, av_packet_rescale_ts)            \
    CALL(Codec, av_packet_unref)                 \
    CALL(Codec, avcodec_alloc_context3)          \
    CALL(Codec, avcodec_find_encoder)            \
    CALL(Codec, avcodec_free_context)            \
    CALL(Codec, avcodec_open2)                   \
    CALL(Codec, avcodec_parameters_from_context) \
    CALL(Codec, avcodec_parameters_to_context)   \
    CALL(Codec, avcodec_receive_frame)           \
    CALL(Codec, avcodec_receive_packet)          \
    CALL(Codec, avcodec_send_frame)              \
    CALL(Codec, avcodec_send_packet)             \
    CALL(Format, av_find_best_stream)            \
    CALL(Format, av_interleaved_write_frame)     \
    CALL(Format, av_read_frame)                  \
    CALL(Format, av_write_trailer)               \
    CALL(Format, avformat_alloc_output_context2) \
    CALL(Format, avformat_close_input)           \
    CALL(Format, avformat_find_stream_info)      \
    CALL(Format, avformat_free_context)          \
    CALL(Format, avformat_new_stream)            \
    CALL(Format, avformat_open_input)            \
    CALL(Format, avformat_write_header)          \
    CALL(Format, avio_closep)                    \
    CALL(Format, avio_open)

/// The functions, each typed as its library's header declares it and named as it is there.
struct VideoCalls {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the name is the field's, not an expression
#define QUORLIN_VIDEO_CALL_FIELD(library, name) decltype(&::name) name = nullptr;
    QUORLIN_VIDEO_CALLS(QUORLIN_VIDEO_CALL_FIELD)
#undef QUORLIN_VIDEO_CALL_FIELD
};

/// The file names the libraries are opened by, one to a library.
struct VideoLibraryNames {
    std::string util, scale, codec, format;

    /// The names of the versions the headers describe ("libavformat.so." and its major version): a
    /// library of another major version is another interface.
    static VideoLibraryNames OfHeaders();
    const std::string& Of(VideoLibrary library) const;
};

/// The libraries opened under the names given and every function of the table looked up in its own
/// library. A library that does not open or lacks a function leaves the table unusable, with the
/// reason. What it opened stays loaded for the rest of the process.
class VideoLibraryLoad {
public:
    explicit VideoLibraryLoad(const VideoLibraryNames& names);

    bool Loaded() const { return _fault.empty(); }
    /// Why the table is unusable; empty when it is whole.
    const std::string& Fault() const { return _fault; }
    const VideoCalls& Calls() const { return _calls; }

private:
    VideoCalls _calls;
    std::string _fault;
};

/// The process's table, from the load that BeginLoadingVideoLibraries began (begun here if not yet),
/// waited for while it runs. Missing libraries throw std::runtime_error at every call; the reason is
/// logged at the first.
const VideoCalls& VideoLibraryCalls();

}  // namespace Quorlin::Stage
