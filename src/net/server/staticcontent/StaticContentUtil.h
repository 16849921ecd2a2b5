#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"

namespace Quorlin::Device {
struct HttpResponse;
}

namespace Quorlin::Game {

/// Lets the caller stop an asynchronous batch of downloads.
struct CancellationToken {
    bool isCanceled = false;
};

/// Plain downloads from the static content host, beside the request queue: not signed, not
/// queued. Every operation exists with an explicit base address and without one (then the base
/// is the request controller's static address, ending in "/"). Failures are reported as no
/// text or false, with an error log line.
class StaticContentUtil {
public:
    static constexpr int MAX_PARALLEL_DOWNLOAD_COUNT = 16;
    static constexpr float FILE_DOWNLOAD_TIMEOUT = 60;
    static constexpr int BATCH_POLL_MILLISECONDS = 25;

    /// A path on the static host and the file it goes to.
    using Job = std::pair<std::string, std::string>;

    static std::optional<std::string> GetFullUrl(const std::string& staticUrl, const std::string& subUrl);
    /// The request controller's static base with "/" after it; empty without a controller.
    static std::string DefaultStaticUrl();

    static void LoadTextAsync(const std::string& staticUrl, const std::string& subUrl,
                              Core::Callback<void(std::optional<std::string>)> onDone, float webRequestTimeout);
    static void LoadTextAsync(const std::string& subUrl, Core::Callback<void(std::optional<std::string>)> onDone,
                              float webRequestTimeout);
    /// Blocks the caller until the answer is in. Nothing in the game calls it.
    static std::optional<std::string> LoadText(const std::string& staticUrl, const std::string& subUrl,
                                               float webRequestTimeout);
    static std::optional<std::string> LoadText(const std::string& subUrl, float webRequestTimeout);

    static void DownloadToFileAsync(const std::string& staticUrl, const std::string& subUrl,
                                    const std::string& destFilePath, Core::Callback<void(bool)> onDone);
    static void DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                    Core::Callback<void(bool)> onDone);
    static bool DownloadToFile(const std::string& staticUrl, const std::string& subUrl,
                               const std::string& destFilePath);
    static bool DownloadToFile(const std::string& subUrl, const std::string& destFilePath);

    /// Up to 16 at a time; `onProgress` (optional) gets done and total; `onDone` true when all
    /// arrived. A cancelled token ends the batch with false at the next completion.
    static void DownloadFilesAsync(const std::string& staticUrl, std::vector<Job> jobs,
                                   Core::Callback<void(bool)> onDone, Core::Callback<void(int, int)> onProgress,
                                   float timeoutPerWebRequest, std::shared_ptr<CancellationToken> cancellationToken);
    static void DownloadFilesAsync(std::vector<Job> jobs, Core::Callback<void(bool)> onDone,
                                   Core::Callback<void(int, int)> onProgress, float timeoutPerWebRequest,
                                   std::shared_ptr<CancellationToken> cancellationToken);
    static bool DownloadFiles(const std::string& staticUrl, const std::vector<Job>& jobs);
    static bool DownloadFiles(const std::vector<Job>& jobs);

    /// True, after the error line "EngineWebRequest failed: ...", for an HTTP error status or a
    /// network failure.
    static bool CheckUwrHasErrors(const Device::HttpResponse& response);
};

}  // namespace Quorlin::Game
