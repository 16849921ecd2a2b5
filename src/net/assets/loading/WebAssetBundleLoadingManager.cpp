/*
 * Queues web bundle requests and runs a limited number of them at a time. A request waits in the
 * queue, takes a slot when it starts, and gives it back in OnRequestDone, which then starts the
 * next one. The queue, the slot count and the generation are static and not locked, so all calls
 * must come from one thread. Reset raises the generation, which cuts off answers to requests
 * started earlier.
 */
#include "net/assets/loading/WebAssetBundleLoadingManager.h"

#include <deque>

#include "base/Routine.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "net/assets/AssetsController.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "net/assets/platform/BundlePlatform.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Game {
namespace {

// Built on first use, so it is ready even when called while other static objects are being set up.
std::deque<WebAssetBundleLoadingManager::Request>& Queue() {
    static std::deque<WebAssetBundleLoadingManager::Request> queue;
    return queue;
}

// Counts restarts of the queue, so that answers of requests started before a Reset are dropped.
std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

// A request whose completion reaches nobody (its loader was aborted or is gone) is not started.
bool NobodyWaits(const WebAssetBundleLoadingManager::Request& request) {
    // A request without an isWanted check counts as wanted, and then only its callback decides.
    if (request.isWanted && !request.isWanted()) return true;
    return request.needGetContent ? !request.onDoneLoad : !request.onDoneDownload;
}

}  // namespace

void WebAssetBundleLoadingManager::AddRequestWithContent(const std::string& url, std::int32_t bundleId,
                                                         std::uint32_t version, std::uint32_t crc, LoadDone onDone,
                                                         StartRequest onStart, std::function<bool()> isWanted) {
    // The values follow the field order of Request: true is needGetContent, and the {} after
    // onDone is the download callback this kind does not use.
    Request request{url, bundleId, version, crc, true, std::move(onDone), {}, std::move(onStart), std::move(isWanted)};
    Enqueue(std::move(request));
}

void WebAssetBundleLoadingManager::AddRequestWithoutContent(const std::string& url, std::int32_t bundleId,
                                                            std::uint32_t version, std::uint32_t crc,
                                                            DownloadDone onDone, StartRequest onStart,
                                                            std::function<bool()> isWanted) {
    Request request{url, bundleId, version, crc, false, {}, std::move(onDone), std::move(onStart), std::move(isWanted)};
    Enqueue(std::move(request));
}

void WebAssetBundleLoadingManager::SetMaxActiveProcessCount(int count) {
    // Zero or less restores the default. A raised limit starts nothing by itself; it takes effect
    // at the next enqueue or completion.
    _maxActiveProcessCount = count <= 0 ? DEFAULT_MAX_ACTIVE_PROCESS_COUNT : count;
}

int WebAssetBundleLoadingManager::WaitingCount() { return static_cast<int>(Queue().size()); }

void WebAssetBundleLoadingManager::Reset() {
    Queue().clear();
    // Downloads already running are not stopped, but their answers no longer match and are
    // dropped. That is why the slot count can go straight to 0.
    ++Generation();
    _activeCount = 0;
    _waitingForCache = false;
    _maxActiveProcessCount = DEFAULT_MAX_ACTIVE_PROCESS_COUNT;
}

void WebAssetBundleLoadingManager::Enqueue(Request request) {
    Queue().push_back(std::move(request));
    TryProcessNextRequest();
}

void WebAssetBundleLoadingManager::TryProcessNextRequest() {
    if (!BundlePlatform::Current().CacheIsReady() && !_waitingForCache) {
        // Keeps further calls from starting a second waiting routine.
        _waitingForCache = true;
        auto generation = Generation();
        // The generation is passed as an argument, not captured: a coroutine keeps its parameters,
        // while the captures of this temporary lambda would be gone after the first suspension.
        Core::Juggler::StartCoroutine([](std::uint64_t started) -> Core::Routine {
            while (!BundlePlatform::Current().CacheIsReady()) co_await Core::WaitFrame{};
            // After a Reset the flag belongs to the new generation, so an old routine leaves
            // without touching it.
            if (started != Generation()) co_return;
            _waitingForCache = false;
            TryProcessNextRequest();
        }(generation));
    }
    // Unwanted requests are dropped only from the front; one further back still counts in
    // WaitingCount until it gets there.
    auto& queue = Queue();
    while (!queue.empty() && NobodyWaits(queue.front())) queue.pop_front();
    // At most one request starts per call, which is enough since each enqueue and each completion
    // calls again. With a limit of 2, the third request waits until one of the first two ends.
    if (_activeCount >= _maxActiveProcessCount || queue.empty()) return;
    auto request = std::move(queue.front());
    queue.pop_front();
    StartRequestNow(request);
}

void WebAssetBundleLoadingManager::StartRequestNow(const Request& request) {
    // The slot is taken before any handler runs, so a request queued from a start handler already
    // sees it in use.
    ++_activeCount;
    auto webRequest = Core::MakeShared<BundleWebRequest>(request.uri);
    auto generation = Generation();
    // Shared, because finish is copied into both the abort handler and the download callback, and
    // the copies must see the same flag.
    auto finished = std::make_shared<bool>(false);
    auto finish = [request, generation, finished](Core::Shared<Stage::Bundle> bundle, const std::string& error) {
        // Once per request: an abort and a late answer never both count.
        if (*finished) return;
        *finished = true;
        // Reset has already set the slot count to 0; counting this answer as well would take it
        // below zero.
        if (generation != Generation()) return;
        OnRequestDone(request, std::move(bundle), error);
    };
    // Set before the start callback, which may abort the request at once.
    webRequest->SetAbortHandler([finish] { finish(nullptr, "Request aborted"); });
    request.onStartRequest(webRequest);
    // Aborted from the start callback: finish has already told the waiter and given the slot back.
    if (webRequest->IsAborted()) return;
    BundlePlatform::Download download{request.uri, AssetsController::GetFileNameFromUrl(request.uri), request.version,
                                      request.crc, request.needGetContent};
    BundlePlatform::Current().StartDownload(download, webRequest, BundlePlatform::Opened::Unowned(finish));
}

void WebAssetBundleLoadingManager::OnRequestDone(const Request& request, Core::Shared<Stage::Bundle> bundle,
                                                 const std::string& error) {
    // The slot is given back and the queue moves on even when a completion throws.
    struct NextOnExit {
        ~NextOnExit() {
            --_activeCount;
            // Destructors are noexcept by default, so an exception leaving this one would end the
            // program.
            try {
                TryProcessNextRequest();
            } catch (const std::exception& error) {
                Core::Debug::LogException(error);
            }
        }
    } next;
    // The error text alone decides on failure, whether or not a bundle came with it.
    if (!error.empty()) {
        if (request.needGetContent)
            request.onDoneLoad(nullptr, error);
        else
            request.onDoneDownload(false, error);
    } else if (request.needGetContent) {
        // A missing bundle without an error is logged and still handed on, so the waiter gets an
        // answer; WebAssetBundleLoader treats it as a failure.
        if (!bundle)
            Core::Debug::LogErrorFormat("null web bundle loaded: uri={0}, bundle id: {1}", request.uri,
                                        request.bundleId);
        request.onDoneLoad(std::move(bundle), {});
    } else {
        request.onDoneDownload(true, {});
    }
}

}  // namespace Quorlin::Game
