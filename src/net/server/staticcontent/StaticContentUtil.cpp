/*
 * Downloads texts and files over Http in three ways. Single asynchronous calls send one request
 * and answer through a callback; blocking calls send the same request and pump Http on the calling
 * thread until the answer is in. File lists run either as a Batch, which restarts itself from each
 * completed file, or in the blocking loop of DownloadFiles. All of them build the address with
 * GetFullUrl and judge the answer with CheckUwrHasErrors. The first failure ends a list, and files
 * that had already arrived are not removed here.
 */
#include "net/server/staticcontent/StaticContentUtil.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "device/network/Http.h"
#include "framework/Debug.h"
#include "net/server/transport/RequestController.h"

namespace Quorlin::Game {
namespace {

using Device::Http;
using Device::HttpRequest;
using Device::HttpResponse;

// Time-outs are given as floats and applied in whole seconds.
float WholeSeconds(float seconds) { return std::floor(seconds); }

// A time-out of zero or less leaves the request's own setting untouched, and an empty file name
// leaves the answer in memory. A time-out of 2.9 is applied as 2 seconds.
HttpRequest MakeGet(const std::string& url, float timeout, const std::string& file = {}) {
    auto request = HttpRequest::Get(url);
    if (timeout > 0) request.Timeout(WholeSeconds(timeout));
    if (!file.empty()) request.ToFile(file);
    return request;
}

// Waits on the calling thread, pumping answers, until `done` holds.
void BlockUntil(const bool& done, int sleepMilliseconds) {
    // The flag is a reference to the caller's local, which the answer's callback sets.
    while (!done) {
        Http::Pump();
        // Checked again right after pumping, so that an answer that has just come in does not cost
        // another sleep.
        if (done) break;
        if (sleepMilliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMilliseconds));
        else
            std::this_thread::yield();
    }
}

/// One asynchronous batch: at most 16 calls in flight, progress after each file, false once at
/// the first failure or cancellation.
class Batch : public Core::Object {
public:
    Batch(std::string base, std::vector<StaticContentUtil::Job> jobs, Core::Callback<void(bool)> onDone,
          Core::Callback<void(int, int)> onProgress, float timeout, std::shared_ptr<CancellationToken> token)
        : _base(std::move(base)),
          _jobs(std::move(jobs)),
          _onDone(std::move(onDone)),
          _onProgress(std::move(onProgress)),
          _timeout(timeout),
          _token(std::move(token)) {}

    // Runs once to start the batch and again after each file that arrived. It first looks for an
    // end (aborted, cancelled, all done) and only then fills the free places.
    void Step() {
        if (_aborted) return;
        if (_token && _token->isCanceled) return Abort();
        const int total = static_cast<int>(_jobs.size());
        if (_done == total) {
            _active.clear();
            _onProgress(total, total);
            return Finish(true);
        }
        // With 20 jobs the first pass starts 16. When one of them arrives, _active drops to 15 and
        // the next pass starts job 17.
        while (_started < total && static_cast<int>(_active.size()) < StaticContentUtil::MAX_PARALLEL_DOWNLOAD_COUNT) {
            const auto& [path, file] = _jobs[_started];
            const auto url = StaticContentUtil::GetFullUrl(_base, path);
            if (!url) return Abort();
            ++_started;
            const auto handle = Http::Send(MakeGet(*url, _timeout, file),
                                           Http::Done(this, [this](const HttpResponse& r) { OnFileDone(r); }));
            _active.push_back(handle);
        }
    }

private:
    // Answers that still come in after an abort are ignored, since the result has already been
    // given.
    void OnFileDone(const HttpResponse& response) {
        if (_aborted) return;
        // The finished call must leave _active before Step runs, or its place would still count as
        // taken and no new file could start.
        std::erase_if(_active, [&](const Device::HttpHandle& handle) { return handle.Id() == response.id; });
        if (StaticContentUtil::CheckUwrHasErrors(response)) return Abort();
        ++_done;
        // The last file is left to Step, which reports the total itself. Three jobs give (1, 3)
        // and (2, 3) from here and (3, 3) from there, so no step is reported twice.
        if (_done < static_cast<int>(_jobs.size())) _onProgress(_done, static_cast<int>(_jobs.size()));
        Step();
    }

    void Abort() {
        // Set before the calls are stopped, so that an answer delivered meanwhile returns early in
        // OnFileDone instead of aborting a second time.
        _aborted = true;
        for (const auto& handle : _active) Http::Abort(handle);
        _active.clear();
        Finish(false);
    }

    void Finish(bool success) {
        // Clearing _self may drop the last owner, so this reference keeps the batch alive until
        // the function returns. The batch may be gone after that, which is why the callers touch
        // no member once Finish has run.
        auto keep = weak_from_this().lock();
        // Taken out of the member first, so the result is given once and the batch has already let
        // go of itself when the caller's code runs.
        auto onDone = std::move(_onDone);
        _onDone.Reset();
        _self.reset();
        onDone(success);
    }

public:
    std::shared_ptr<Core::Object> _self;  ///< a running batch owns itself

private:
    std::string _base;
    std::vector<StaticContentUtil::Job> _jobs;
    Core::Callback<void(bool)> _onDone;
    Core::Callback<void(int, int)> _onProgress;
    float _timeout;
    // Null when the caller does not want to cancel.
    std::shared_ptr<CancellationToken> _token;
    std::vector<Device::HttpHandle> _active;
    // Also the index of the next job to start. While the batch runs, _started - _done calls are in
    // flight.
    int _started = 0;
    // Counts successes only, because a failed file ends the batch.
    int _done = 0;
    bool _aborted = false;
};

}  // namespace

// An empty part gives nullopt after an error line. Callers turn that into their own failure result
// and send nothing for that path.
std::optional<std::string> StaticContentUtil::GetFullUrl(const std::string& staticUrl, const std::string& subUrl) {
    if (staticUrl.empty()) {
        Core::Debug::LogError("invalid static url: " + staticUrl);
        return std::nullopt;
    }
    if (subUrl.empty()) {
        Core::Debug::LogError("invalid sub url: " + subUrl);
        return std::nullopt;
    }
    if (subUrl.front() == '/') return staticUrl + subUrl;
    return staticUrl + "/" + subUrl;
}

// GetFullUrl rejects the empty string, so a download started without a controller fails before a
// request goes out.
std::string StaticContentUtil::DefaultStaticUrl() {
    auto controller = RequestController::Instance();
    return controller ? controller->GetFullStaticUrl() : std::string();
}

// Writes a log line each time it sees a failed answer, so callers check an answer once and keep
// the result.
bool StaticContentUtil::CheckUwrHasErrors(const HttpResponse& response) {
    if (response.Ok()) return false;
    Core::Debug::LogError("EngineWebRequest failed: " + response.error);
    return true;
}

void StaticContentUtil::LoadTextAsync(const std::string& staticUrl, const std::string& subUrl,
                                      Core::Callback<void(std::optional<std::string>)> onDone,
                                      float webRequestTimeout) {
    const auto url = GetFullUrl(staticUrl, subUrl);
    // With a bad address onDone runs before this call returns, so the caller must be ready for it
    // by then.
    if (!url) return onDone(std::nullopt);
    QZ_LOG("FULL URL: " + *url);
    // The callback is captured by copy because this function can return before the answer arrives.
    Http::Send(MakeGet(*url, webRequestTimeout), Http::Done::Unowned([onDone](const HttpResponse& response) {
                   if (CheckUwrHasErrors(response)) return onDone(std::nullopt);
                   onDone(response.text);
               }));
}

void StaticContentUtil::LoadTextAsync(const std::string& subUrl,
                                      Core::Callback<void(std::optional<std::string>)> onDone,
                                      float webRequestTimeout) {
    LoadTextAsync(DefaultStaticUrl(), subUrl, std::move(onDone), webRequestTimeout);
}

std::optional<std::string> StaticContentUtil::LoadText(const std::string& staticUrl, const std::string& subUrl,
                                                       float webRequestTimeout) {
    const auto url = GetFullUrl(staticUrl, subUrl);
    if (!url) return std::nullopt;
    QZ_LOG("FULL URL: " + *url);
    bool done = false;
    // Stays nullopt on failure. A successful answer with an empty body gives an empty string
    // instead, so the two can be told apart.
    std::optional<std::string> text;
    // Capturing locals by reference works only because BlockUntil keeps this frame alive until the
    // callback has set done.
    Http::Send(MakeGet(*url, webRequestTimeout), Http::Done::Unowned([&](const HttpResponse& response) {
                   if (!CheckUwrHasErrors(response)) text = response.text;
                   done = true;
               }));
    BlockUntil(done, 0);
    return text;
}

std::optional<std::string> StaticContentUtil::LoadText(const std::string& subUrl, float webRequestTimeout) {
    return LoadText(DefaultStaticUrl(), subUrl, webRequestTimeout);
}

void StaticContentUtil::DownloadToFileAsync(const std::string& staticUrl, const std::string& subUrl,
                                            const std::string& destFilePath, Core::Callback<void(bool)> onDone) {
    const auto url = GetFullUrl(staticUrl, subUrl);
    // As in LoadTextAsync, this failure is reported from inside the call.
    if (!url) return onDone(false);
    QZ_LOG("FULL URL: " + *url);
    Http::Send(MakeGet(*url, FILE_DOWNLOAD_TIMEOUT, destFilePath),
               Http::Done::Unowned([onDone](const HttpResponse& response) { onDone(!CheckUwrHasErrors(response)); }));
}

void StaticContentUtil::DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                            Core::Callback<void(bool)> onDone) {
    DownloadToFileAsync(DefaultStaticUrl(), subUrl, destFilePath, std::move(onDone));
}

bool StaticContentUtil::DownloadToFile(const std::string& staticUrl, const std::string& subUrl,
                                       const std::string& destFilePath) {
    const auto url = GetFullUrl(staticUrl, subUrl);
    if (!url) return false;
    QZ_LOG("FULL URL: " + *url);
    bool done = false, success = false;
    // The references to done and success depend on the wait below, as in LoadText.
    Http::Send(MakeGet(*url, FILE_DOWNLOAD_TIMEOUT, destFilePath), Http::Done::Unowned([&](const HttpResponse& r) {
                   success = !CheckUwrHasErrors(r);
                   done = true;
               }));
    BlockUntil(done, 0);
    return success;
}

bool StaticContentUtil::DownloadToFile(const std::string& subUrl, const std::string& destFilePath) {
    return DownloadToFile(DefaultStaticUrl(), subUrl, destFilePath);
}

void StaticContentUtil::DownloadFilesAsync(const std::string& staticUrl, std::vector<Job> jobs,
                                           Core::Callback<void(bool)> onDone, Core::Callback<void(int, int)> onProgress,
                                           float timeoutPerWebRequest,
                                           std::shared_ptr<CancellationToken> cancellationToken) {
    // Cancellation is looked at before the empty list, so a cancelled token gives false without
    // progress even when there is nothing to load.
    if (cancellationToken && cancellationToken->isCanceled) return onDone(false);
    if (jobs.empty()) {
        onProgress(0, 0);
        return onDone(true);
    }
    auto batch = Core::MakeShared<Batch>(staticUrl, std::move(jobs), std::move(onDone), std::move(onProgress),
                                         timeoutPerWebRequest, std::move(cancellationToken));
    // Must come before Step, which can finish at once and clear _self. Set afterwards, it would
    // make the batch own itself forever.
    batch->_self = batch.Std();
    batch->Step();
}

void StaticContentUtil::DownloadFilesAsync(std::vector<Job> jobs, Core::Callback<void(bool)> onDone,
                                           Core::Callback<void(int, int)> onProgress, float timeoutPerWebRequest,
                                           std::shared_ptr<CancellationToken> cancellationToken) {
    // The base address is read once here, and the whole batch keeps it even if the controller's
    // address changes meanwhile.
    DownloadFilesAsync(DefaultStaticUrl(), std::move(jobs), std::move(onDone), std::move(onProgress),
                       timeoutPerWebRequest, std::move(cancellationToken));
}

// Blocks: starts up to 16 at a time and looks at them every 25 ms; stops at the first failure.
bool StaticContentUtil::DownloadFiles(const std::string& staticUrl, const std::vector<Job>& jobs) {
    if (jobs.empty()) return true;
    // Shared between the list and the callback, so a callback that comes after an early return
    // still has a valid slot to write to.
    struct Slot {
        Device::HttpHandle handle;
        bool done = false;
        bool failed = false;
    };
    std::vector<std::shared_ptr<Slot>> active;
    std::size_t next = 0, finished = 0;
    // Stops only the calls still in flight and supplies the false that the caller returns.
    auto abort = [&] {
        for (const auto& slot : active)
            if (!slot->done) Http::Abort(slot->handle);
        return false;
    };
    while (finished < jobs.size()) {
        while (next < jobs.size() && active.size() < static_cast<std::size_t>(MAX_PARALLEL_DOWNLOAD_COUNT)) {
            const auto url = GetFullUrl(staticUrl, jobs[next].first);
            if (!url) return abort();
            auto slot = std::make_shared<Slot>();
            // The 0 means that MakeGet sets no time-out.
            slot->handle = Http::Send(MakeGet(*url, 0, jobs[next].second),
                                      Http::Done::Unowned([slot](const HttpResponse& response) {
                                          slot->failed = CheckUwrHasErrors(response);
                                          slot->done = true;
                                      }));
            active.push_back(std::move(slot));
            ++next;
        }
        // The list cannot be empty here, which would make this loop endless: as long as jobs are
        // unfinished, either some are in flight or the loop above has just started one.
        while (std::none_of(active.begin(), active.end(), [](const auto& slot) { return slot->done; })) {
            Http::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(BATCH_POLL_MILLISECONDS));
        }
        // Collects all the files that finished during the wait. If 3 of 16 are done, 13 stay in
        // the list and the next round can start 3 more.
        for (auto it = active.begin(); it != active.end();) {
            if (!(*it)->done) {
                ++it;
                continue;
            }
            if ((*it)->failed) return abort();
            // erase returns the following element, so the iterator is advanced by hand only for
            // slots that stay.
            it = active.erase(it);
            ++finished;
        }
    }
    return true;
}

bool StaticContentUtil::DownloadFiles(const std::vector<Job>& jobs) { return DownloadFiles(DefaultStaticUrl(), jobs); }

}  // namespace Quorlin::Game
