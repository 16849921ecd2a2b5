/*
 * Opens the video libraries at run time and fills a table with pointers to their functions, which
 * the video code calls through. One load serves the whole process: BeginLoadingVideoLibraries
 * starts it once, on another thread when one can be had, and VideoLibraryCalls starts it if
 * nothing did, waits for it and hands out the table. A failed load keeps its reason as text, and
 * the throw comes in VideoLibraryCalls.
 */
#include "stage/video/VideoLibraries.h"

#include <dlfcn.h>

#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "base/Log.h"
#include "stage/video/VideoCalls.h"

namespace Quorlin::Stage {

namespace {

// In order of dependency: the other three use util, and format builds on codec. The enumerators
// also index the handle array of the load, so their values must stay below its size of four.
constexpr std::array AllVideoLibraries{VideoLibrary::Util, VideoLibrary::Scale, VideoLibrary::Codec,
                                       VideoLibrary::Format};

// The major version is part of the name because struct layouts taken from the headers hold only
// within one major version: avutil and 58 give libavutil.so.58.
std::string VideoSharedObject(const char* name, int majorVersion) {
    return std::string("lib") + name + ".so." + std::to_string(majorVersion);
}

using VideoLoadResult = std::shared_ptr<const VideoLibraryLoad>;

// The one load of the process. Never freed: a decoder that outlives main's return still calls
// through the table.
struct ProcessVideoLoad {
    std::once_flag begun;
    std::shared_future<VideoLoadResult> result;
    std::once_flag reported;
};

ProcessVideoLoad& TheVideoLoad() {
    static auto* load = new ProcessVideoLoad;
    return *load;
}

VideoLoadResult LoadVideoLibrariesOfHeaders() {
    return std::make_shared<const VideoLibraryLoad>(VideoLibraryNames::OfHeaders());
}

}  // namespace

VideoLibraryNames VideoLibraryNames::OfHeaders() {
    return {VideoSharedObject("avutil", LIBAVUTIL_VERSION_MAJOR),
            VideoSharedObject("swscale", LIBSWSCALE_VERSION_MAJOR),
            VideoSharedObject("avcodec", LIBAVCODEC_VERSION_MAJOR),
            VideoSharedObject("avformat", LIBAVFORMAT_VERSION_MAJOR)};
}

const std::string& VideoLibraryNames::Of(VideoLibrary library) const {
    switch (library) {
        case VideoLibrary::Util:
            return util;
        case VideoLibrary::Scale:
            return scale;
        case VideoLibrary::Codec:
            return codec;
        case VideoLibrary::Format:
            break;
    }
    return format;
}

VideoLibraryLoad::VideoLibraryLoad(const VideoLibraryNames& names) {
    std::array<void*, AllVideoLibraries.size()> handles{};
    for (const VideoLibrary library : AllVideoLibraries) {
        const std::string& name = names.Of(library);
        // RTLD_NOW resolves every function at once, so an unresolved one fails here and not in the
        // middle of a video. The handles are not closed, which keeps the pointers found below
        // valid.
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            _fault = error ? error : name + ": cannot be opened";
            return;
        }
        handles[static_cast<std::size_t>(library)] = handle;
    }
    const auto find = [&](VideoLibrary library, const char* function, auto& field) {
        // Once one lookup has failed the rest are skipped, so the fault names the first function
        // not found.
        if (!_fault.empty()) return;
        void* found = dlsym(handles[static_cast<std::size_t>(library)], function);
        if (!found) {
            _fault = names.Of(library) + " has no " + function;
            return;
        }
        field = reinterpret_cast<std::remove_reference_t<decltype(field)>>(found);
    };
#define QUORLIN_VIDEO_CALL_FIND(library, name) find(VideoLibrary::library, #name, _calls.name);
    QUORLIN_VIDEO_CALLS(QUORLIN_VIDEO_CALL_FIND)
#undef QUORLIN_VIDEO_CALL_FIND
    if (!_fault.empty()) {
        // A half-filled table is emptied, so a load has either all its calls or none.
        _calls = {};
        return;
    }
    // The libraries print nothing: their faults come back to the callers, which say what failed.
    _calls.av_log_set_level(AV_LOG_QUIET);
}

void BeginLoadingVideoLibraries() {
    auto& load = TheVideoLoad();
    std::call_once(load.begun, [&] {
        try {
            load.result = std::async(std::launch::async, LoadVideoLibrariesOfHeaders).share();
        } catch (const std::system_error&) {
            // No thread to spare: the first video loads them itself.
            load.result = std::async(std::launch::deferred, LoadVideoLibrariesOfHeaders).share();
        }
    });
}

const VideoCalls& VideoLibraryCalls() {
    BeginLoadingVideoLibraries();
    auto& load = TheVideoLoad();
    // Blocks until the loading thread is done, or runs a deferred load here on the caller's
    // thread.
    const VideoLibraryLoad& libraries = *load.result.get();
    if (libraries.Loaded()) return libraries.Calls();
    // The log gets the fault once, while the throw below meets every caller.
    std::call_once(load.reported, [&] { Core::Log::Error("videos cannot play: {}", libraries.Fault()); });
    throw std::runtime_error("video: cannot play, the video libraries are missing (" + libraries.Fault() + ")");
}

}  // namespace Quorlin::Stage
