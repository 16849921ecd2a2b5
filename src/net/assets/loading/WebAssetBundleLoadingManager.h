#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Bundle;
}

namespace Quorlin::Game {

class BundleWebRequest;

/// The process-wide queue of web bundle loads: at most MaxActiveProcessCount in flight, the
/// rest wait in order; it waits for the bundle cache to be ready without holding the queue.
class WebAssetBundleLoadingManager {
public:
    static constexpr int DEFAULT_MAX_ACTIVE_PROCESS_COUNT = 16;

    using LoadDone = Core::Callback<void(Core::Shared<Stage::Bundle> bundle, const std::string& error)>;
    using DownloadDone = Core::Callback<void(bool success, const std::string& error)>;
    using StartRequest = Core::Callback<void(Core::Shared<BundleWebRequest> request)>;

    struct Request {
        std::string uri;
        std::int32_t bundleId = 0;
        std::uint32_t version = 0;
        std::uint32_t crc = 0;
        bool needGetContent = true;
        LoadDone onDoneLoad;
        DownloadDone onDoneDownload;
        StartRequest onStartRequest;
        /// Asked before the request starts: false drops it unstarted (its loader was aborted).
        std::function<bool()> isWanted;
    };

    /// The bundle cache keeps the bundle under the file name of the address without extension.
    static void AddRequestWithContent(const std::string& url, std::int32_t bundleId, std::uint32_t version,
                                      std::uint32_t crc, LoadDone onDone, StartRequest onStart,
                                      std::function<bool()> isWanted = {});
    static void AddRequestWithoutContent(const std::string& url, std::int32_t bundleId, std::uint32_t version,
                                         std::uint32_t crc, DownloadDone onDone, StartRequest onStart,
                                         std::function<bool()> isWanted = {});

    static int MaxActiveProcessCount() { return _maxActiveProcessCount; }
    /// 0 or less stores the default.
    static void SetMaxActiveProcessCount(int count);

    static int ActiveCount() { return _activeCount; }
    static int WaitingCount();
    static bool IsWaitingForCache() { return _waitingForCache; }
    /// Forgets the queue (tests, a fresh start in the same process).
    static void Reset();

private:
    static void Enqueue(Request request);
    static void TryProcessNextRequest();
    static void StartRequestNow(const Request& request);
    static void OnRequestDone(const Request& request, Core::Shared<Stage::Bundle> bundle, const std::string& error);

    static inline int _maxActiveProcessCount = DEFAULT_MAX_ACTIVE_PROCESS_COUNT;
    static inline int _activeCount = 0;
    static inline bool _waitingForCache = false;
};

}  // namespace Quorlin::Game
