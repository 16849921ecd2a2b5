#include "device/network/Http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/files/Files.h"

namespace Quorlin::Device {
namespace {

constexpr int PollMilliseconds = 500;
constexpr long FirstErrorStatus = 400;

using Clock = std::chrono::steady_clock;

/// One call on the worker: the curl handle and everything it points into.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request = HttpRequest::Get({});
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::string formBody;
    std::string extraCa;
    std::string text;
    std::unique_ptr<Core::AtomicWriter> writer;
    bool toText = true;
    bool decided = false;
    Core::FileResult fileError;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Clock::time_point start;
    /// Body bytes that have arrived, read on the main thread while the call runs.
    std::shared_ptr<std::atomic<std::uint64_t>> received = std::make_shared<std::atomic<std::uint64_t>>(0);

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
};

struct Finished {
    HttpResponse response;
};

class Engine {
public:
    Engine() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Engine() { Stop(); }

    std::uint64_t NextId() { return ++_lastId; }

    void Start(std::shared_ptr<Transfer> transfer) {
        std::lock_guard lock(_mutex);
        EnsureWorker();
        _incoming.push_back(std::move(transfer));
        if (_multi) curl_multi_wakeup(_multi);
    }

    void Abort(std::uint64_t id) {
        std::lock_guard lock(_mutex);
        std::erase_if(_incoming, [id](const auto& t) { return t->id == id; });
        std::erase_if(_finished, [id](const Finished& f) { return f.response.id == id; });
        _aborts.push_back(id);
        if (_multi) curl_multi_wakeup(_multi);
    }

    void Deliver(HttpResponse response) {
        std::lock_guard lock(_mutex);
        _finished.push_back({std::move(response)});
        _delivered.notify_all();
    }

    /// Blocks until every call in `ids` has its answer waiting for Pump.
    void WaitAnswered(const std::vector<std::uint64_t>& ids) {
        std::unique_lock lock(_mutex);
        _delivered.wait(lock, [&] {
            return std::all_of(ids.begin(), ids.end(), [&](std::uint64_t id) {
                return std::any_of(_finished.begin(), _finished.end(),
                                   [id](const Finished& f) { return f.response.id == id; });
            });
        });
    }

    std::deque<Finished> TakeFinished() {
        std::lock_guard lock(_mutex);
        return std::exchange(_finished, {});
    }

    std::size_t Waiting() {
        std::lock_guard lock(_mutex);
        return _incoming.size();
    }

    std::size_t Ready() {
        std::lock_guard lock(_mutex);
        return _finished.size();
    }

    void SetExtraCa(std::string path) {
        std::lock_guard lock(_mutex);
        _extraCa = std::move(path);
    }

    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            if (_multi) curl_multi_wakeup(_multi);
        }
        if (_worker.joinable()) _worker.join();
        std::lock_guard lock(_mutex);
        _incoming.clear();
        _finished.clear();
        _aborts.clear();
        _stop = false;
    }

    // Main-thread side: the callbacks of calls not yet delivered, and what each has received.
    std::unordered_map<std::uint64_t, Http::Done> callbacks;
    std::unordered_map<std::uint64_t, std::shared_ptr<std::atomic<std::uint64_t>>> received;
    bool lineCut = false;
    bool hold = false;
    Http::Responder responder;

private:
    void EnsureWorker() {
        if (_worker.joinable()) return;
        _multi = curl_multi_init();
        _worker = std::thread([this] { Run(); });
    }

    void Run() {
        std::unordered_map<CURL*, std::shared_ptr<Transfer>> active;
        while (true) {
            std::vector<std::uint64_t> aborts;
            {
                std::lock_guard lock(_mutex);
                if (_stop) break;
                aborts = std::exchange(_aborts, {});
            }
            for (auto id : aborts) {
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if (it->second->id != id) continue;
                    curl_multi_remove_handle(_multi, it->first);
                    if (it->second->writer) it->second->writer->Abandon();
                    active.erase(it);
                    break;
                }
            }
            StartWaiting(active);
            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                auto it = active.find(message->easy_handle);
                if (it == active.end()) continue;
                auto transfer = it->second;
                curl_multi_remove_handle(_multi, message->easy_handle);
                active.erase(it);
                Deliver(Complete(*transfer, message->data.result));
            }
            curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
        }
        for (auto& [easy, transfer] : active) {
            curl_multi_remove_handle(_multi, easy);
            if (transfer->writer) transfer->writer->Abandon();
        }
        active.clear();
        std::lock_guard lock(_mutex);
        curl_multi_cleanup(_multi);
        _multi = nullptr;
    }

    void StartWaiting(std::unordered_map<CURL*, std::shared_ptr<Transfer>>& active) {
        while (true) {
            std::shared_ptr<Transfer> next;
            std::string extraCa;
            {
                std::lock_guard lock(_mutex);
                if (active.size() >= Http::MaxTransfers || _incoming.empty()) return;
                next = std::move(_incoming.front());
                _incoming.pop_front();
                extraCa = _extraCa;
            }
            std::string problem = Prepare(*next, extraCa);
            if (!problem.empty()) {
                HttpResponse response;
                response.id = next->id;
                response.failure = HttpFailure::Network;
                response.error = problem;
                Deliver(std::move(response));
                continue;
            }
            next->start = Clock::now();
            curl_multi_add_handle(_multi, next->easy);
            active.emplace(next->easy, std::move(next));
        }
    }

    static std::string Prepare(Transfer& t, const std::string& extraCa);
    static HttpResponse Complete(Transfer& t, CURLcode code);

    std::mutex _mutex;
    std::condition_variable _delivered;
    std::deque<std::shared_ptr<Transfer>> _incoming;
    std::vector<std::uint64_t> _aborts;
    std::deque<Finished> _finished;
    std::string _extraCa;
    std::thread _worker;
    CURLM* _multi = nullptr;
    bool _stop = false;
    std::atomic<std::uint64_t> _lastId{0};
};

Engine& GetEngine() {
    static Engine engine;
    return engine;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    t.received->fetch_add(bytes, std::memory_order_relaxed);
    if (!t.decided) {
        t.decided = true;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // An error page is kept as text; only a good answer goes to the file.
        if (t.writer && status < FirstErrorStatus) {
            t.toText = false;
            t.fileError = t.writer->Begin();
            if (!t.fileError) return 0;
        }
    }
    if (t.toText) {
        t.text.append(data, bytes);
        return bytes;
    }
    t.fileError = t.writer->Append(std::string_view(data, bytes));
    return t.fileError ? bytes : 0;
}

CURLcode AddExtraCa(CURL*, void* context, void* user) {
    auto* path = static_cast<const std::string*>(user);
    auto* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
    if (!store || X509_STORE_load_file(store, path->c_str()) != 1) return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

std::string Engine::Prepare(Transfer& t, const std::string& extraCa) {
    t.easy = curl_easy_init();
    if (!t.easy) return "could not create a transfer";
    const auto& r = t.request;
    auto* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.Url().c_str());
    curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!extraCa.empty()) {
        t.extraCa = extraCa;
        curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa);
        curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, &t.extraCa);
    }
    auto timeout = static_cast<long>(r.TimeoutSeconds() * 1000);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : r.Headers()) {
        std::string line = name;
        line.append(": ").append(value);
        t.headers = curl_slist_append(t.headers, line.c_str());
    }

    if (r.GetMethod() != HttpRequest::Method::Get) {
        if (r.GetMethod() == HttpRequest::Method::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        if (r.IsMultipart()) {
            t.mime = curl_mime_init(e);
            for (const auto& part : r.Form()) {
                auto* p = curl_mime_addpart(t.mime);
                curl_mime_name(p, part.name.c_str());
                curl_mime_data(p, part.contents.data(), part.contents.size());
                if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
                if (!part.mimeType.empty()) curl_mime_type(p, part.mimeType.c_str());
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
        } else {
            const std::string* body = &r.RawBody();
            std::string contentType = r.ContentType();
            if (!r.Form().empty()) {
                for (const auto& part : r.Form()) {
                    char* name = curl_easy_escape(e, part.name.data(), static_cast<int>(part.name.size()));
                    char* value = curl_easy_escape(e, part.contents.data(), static_cast<int>(part.contents.size()));
                    if (!t.formBody.empty()) t.formBody += '&';
                    t.formBody += fmt::format("{}={}", name ? name : "", value ? value : "");
                    curl_free(name);
                    curl_free(value);
                }
                body = &t.formBody;
                contentType = "application/x-www-form-urlencoded";
            }
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, body->data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            if (!contentType.empty())
                t.headers = curl_slist_append(t.headers, ("Content-Type: " + contentType).c_str());
        }
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    if (!r.FilePath().empty()) t.writer = std::make_unique<Core::AtomicWriter>(r.FilePath());
    return {};
}

HttpResponse Engine::Complete(Transfer& t, CURLcode code) {
    HttpResponse response;
    response.id = t.id;
    response.seconds = std::chrono::duration<double>(Clock::now() - t.start).count();
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.text = std::move(t.text);
    if (code == CURLE_WRITE_ERROR && !t.fileError) {
        response.failure = HttpFailure::File;
        response.error = t.fileError.message;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.failure = HttpFailure::Timeout;
        response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else if (code != CURLE_OK) {
        response.failure = HttpFailure::Network;
        response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else if (response.status >= FirstErrorStatus) {
        response.failure = HttpFailure::Status;
        response.error = fmt::format("HTTP {}", response.status);
    }
    if (t.writer) {
        if (response.Ok()) {
            // An empty answer never called the body writer; it still makes an empty file.
            if (!t.decided) t.fileError = t.writer->Begin();
            if (t.fileError) t.fileError = t.writer->Commit();
            if (!t.fileError) {
                response.failure = HttpFailure::File;
                response.error = t.fileError.message;
            } else {
                response.file = t.request.FilePath();
            }
        } else {
            t.writer->Abandon();
        }
    }
    return response;
}

}  // namespace

HttpHandle Http::Send(HttpRequest request, Done done) {
    auto& engine = GetEngine();
    auto id = engine.NextId();
    engine.callbacks.emplace(id, std::move(done));
    if (auto problem = request.Problem(); !problem.empty()) {
        Core::Log::Error("http: refused {}: {}", request.Url(), problem);
        HttpResponse response;
        response.id = id;
        response.failure = HttpFailure::Invalid;
        response.error = std::move(problem);
        engine.Deliver(std::move(response));
        return HttpHandle(id);
    }
    if (engine.lineCut) {
        HttpResponse response;
        response.id = id;
        response.failure = HttpFailure::Network;
        response.error = "the line is cut";
        engine.Deliver(std::move(response));
        return HttpHandle(id);
    }
    if (engine.responder) {
        if (auto answer = engine.responder(request)) {
            answer->id = id;
            engine.Deliver(std::move(*answer));
            return HttpHandle(id);
        }
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    engine.received.emplace(id, transfer->received);
    engine.Start(std::move(transfer));
    return HttpHandle(id);
}

void Http::Abort(HttpHandle handle) {
    if (!handle) return;
    auto& engine = GetEngine();
    engine.received.erase(handle.Id());
    if (engine.callbacks.erase(handle.Id()) == 0) return;
    engine.Abort(handle.Id());
}

void Http::AbortAll() {
    auto& engine = GetEngine();
    auto callbacks = std::exchange(engine.callbacks, {});
    engine.received.clear();
    for (auto& [id, done] : callbacks) engine.Abort(id);
}

void Http::Pump() {
    auto& engine = GetEngine();
    if (engine.hold) return;
    for (auto& finished : engine.TakeFinished()) {
        engine.received.erase(finished.response.id);
        auto it = engine.callbacks.find(finished.response.id);
        if (it == engine.callbacks.end()) continue;  // aborted meanwhile
        auto done = std::move(it->second);
        engine.callbacks.erase(it);
        Core::Log::Guard([&] { done(finished.response); });
    }
}

void Http::WaitIdle() {
    auto& engine = GetEngine();
    while (!engine.callbacks.empty()) {
        std::vector<std::uint64_t> ids;
        for (const auto& [id, done] : engine.callbacks) ids.push_back(id);
        engine.WaitAnswered(ids);
        if (engine.hold) return;
        Pump();
    }
}

void Http::SetExtraCaFile(std::string path) { GetEngine().SetExtraCa(std::move(path)); }

std::size_t Http::Pending() { return GetEngine().callbacks.size(); }

std::uint64_t Http::Received(HttpHandle handle) {
    auto& engine = GetEngine();
    auto it = engine.received.find(handle.Id());
    return it == engine.received.end() ? 0 : it->second->load(std::memory_order_relaxed);
}
std::size_t Http::Waiting() { return GetEngine().Waiting(); }
std::size_t Http::Ready() { return GetEngine().Ready(); }

void Http::SetLineCut(bool cut) { GetEngine().lineCut = cut; }
void Http::SetHoldAnswers(bool hold) { GetEngine().hold = hold; }
void Http::SetResponder(Responder responder) { GetEngine().responder = std::move(responder); }

void Http::Shutdown() {
    auto& engine = GetEngine();
    engine.callbacks.clear();
    engine.received.clear();
    engine.Stop();
}

}  // namespace Quorlin::Device
