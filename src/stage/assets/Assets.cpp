#include "stage/assets/Assets.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "base/Log.h"

namespace Quorlin::Stage {
namespace {

/// Work for the workers: it returns what the main thread does with the result.
using Job = std::function<std::function<void()>()>;

/// Threads that open and read bundles in the background. Jobs run side by side (a bundle's pages
/// decoding while another bundle is read), and their results reach the main thread in the order
/// the jobs were posted, as from a single worker: a job finished early waits for those before it.
class AssetWorker {
public:
    ~AssetWorker() { Stop(); }

    void Push(Job job) {
        std::lock_guard lock(_mutex);
        _stop = false;
        _jobs.emplace_back(_nextPosted++, std::move(job));
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // A thread that is idle may not have woken for the jobs before this one yet.
        if (_threads.size() < std::min(kThreads, cores) && _jobs.size() > _idle)
            _threads.emplace_back([this] { Run(); });
        _wake.notify_one();
    }

    /// Blocks until `count` finished jobs wait for the main thread.
    void WaitDone(std::size_t count) {
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [&] { return _done.size() >= count; });
    }

    std::deque<std::function<void()>> TakeDone() {
        std::lock_guard lock(_mutex);
        return std::exchange(_done, {});
    }

    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            _wake.notify_all();
        }
        for (auto& thread : _threads) thread.join();
        std::lock_guard lock(_mutex);
        _threads.clear();
        _idle = 0;
        _jobs.clear();
        _early.clear();
        _done.clear();
        // Jobs dropped here never deliver: the next one posted is the next delivered.
        _nextDelivered = _nextPosted;
    }

    std::size_t pending = 0;              // main thread only
    std::vector<Shared<Bundle>> bundles;  // main thread only

private:
    // Enough to read one bundle while another decodes; each whole-bundle load decodes its pages on
    // threads of its own.
    static constexpr std::size_t kThreads = 3;

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
            --_idle;
            if (_stop) return;
            auto [number, job] = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            std::function<void()> finish;
            try {
                finish = job();
            } catch (const std::exception& error) {
                std::string message = error.what();
                finish = [message] { Core::Log::Error("background asset load failed: {}", message); };
            }
            job = nullptr;
            lock.lock();
            // Kept also when stopping: what the answer holds goes with the rest in Stop, on the main
            // thread, and not on this one.
            _early.emplace(number, std::move(finish));
            bool delivered = false;
            for (auto next = _early.find(_nextDelivered); next != _early.end(); next = _early.find(_nextDelivered)) {
                _done.push_back(std::move(next->second));
                _early.erase(next);
                ++_nextDelivered;
                delivered = true;
            }
            if (delivered) _finished.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::deque<std::pair<std::uint64_t, Job>> _jobs;        // with the order each was posted in
    std::map<std::uint64_t, std::function<void()>> _early;  // finished before a job posted earlier
    std::deque<std::function<void()>> _done;                // in posting order, for the main thread
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    std::uint64_t _nextPosted = 0;
    std::uint64_t _nextDelivered = 0;
    bool _stop = false;
};

AssetWorker& Worker() {
    static AssetWorker worker;
    return worker;
}

}  // namespace

Ref<Bundle> Assets::Load(const std::string& path, std::string name, std::string& error) {
    auto bundle = Bundle::OpenFile(path, std::move(name), error);
    if (!bundle) return nullptr;
    Ref<Bundle> ref(bundle);
    Add(std::move(bundle));
    return ref;
}

Ref<Bundle> Assets::LoadMemory(std::string bytes, std::string name, std::string& error) {
    auto bundle = Bundle::OpenMemory(std::move(bytes), std::move(name), error);
    if (!bundle) return nullptr;
    Ref<Bundle> ref(bundle);
    Add(std::move(bundle));
    return ref;
}

void Assets::Add(Shared<Bundle> bundle) {
    if (!bundle) return;
    Unload(bundle->Name());
    Worker().bundles.push_back(std::move(bundle));
}

Ref<Bundle> Assets::Find(std::string_view name) {
    for (const auto& bundle : Worker().bundles) {
        if (bundle->Name() == name) return bundle;
    }
    return nullptr;
}

std::vector<Ref<Bundle>> Assets::Bundles() {
    std::vector<Ref<Bundle>> refs;
    for (const auto& bundle : Worker().bundles) refs.emplace_back(bundle);
    return refs;
}

void Assets::Unload(std::string_view name, bool unloadObjects) {
    auto& bundles = Worker().bundles;
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](const auto& b) { return b->Name() == name; });
    if (it == bundles.end()) return;
    auto bundle = std::move(*it);
    bundles.erase(it);
    bundle->ReleaseCached(unloadObjects);
}

void Assets::UnloadAll() {
    auto bundles = std::exchange(Worker().bundles, {});
    for (auto& bundle : bundles) bundle->ReleaseCached();
}

std::size_t Assets::UnloadUnusedAssets() {
    std::size_t released = 0;
    for (const auto& bundle : Worker().bundles) released += bundle->ReleaseUnused();
    return released;
}

Ref<Bundle> Assets::Holder(std::string_view name, std::string_view folder) {
    for (const auto& bundle : Worker().bundles) {
        if (bundle->Contains(name, folder)) return bundle;
    }
    return nullptr;
}

std::optional<std::string> Assets::ReadBytes(std::string_view name, std::string_view folder, std::string& error) {
    if (auto bundle = Holder(name, folder)) return bundle->ReadBytes(name, error, folder);
    error = "no open bundle has '" + std::string(name) + "'";
    if (!folder.empty()) error += " under '" + std::string(folder) + "'";
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view name, std::string_view folder, std::string& error) {
    auto bytes = ReadBytes(name, folder, error);
    if (bytes && bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    return bytes;
}

Assets::TextReader Assets::TextSource(std::string folder, std::string extension) {
    return [folder = std::move(folder), extension = std::move(extension)](std::string_view name) {
        std::string key(name);
        auto lower = [](std::string text) {
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        if (!extension.empty() && !lower(key).ends_with(lower(extension))) key += extension;
        std::string error;
        return ReadText(key, folder, error);
    };
}

void Assets::LoadAsync(std::string path, std::string name, Opened done) {
    RunInBackground([path = std::move(path), name = std::move(name), done = std::move(done)]() mutable {
        std::string error;
        auto bundle = Bundle::OpenFile(path, name, error);
        return std::function<void()>([bundle, error, done = std::move(done)] {
            Ref<Bundle> ref(bundle);
            if (bundle) Add(bundle);
            done(ref, error);
        });
    });
}

void Assets::ReadAsync(Ref<Bundle> bundle, std::string name, std::string folder, Read done) {
    RunInBackground([bundle, name = std::move(name), folder = std::move(folder), done = std::move(done)]() mutable {
        std::string error;
        std::optional<std::string> bytes;
        if (auto alive = bundle.Lock()) {
            bytes = alive->ReadBytes(name, error, folder);
        } else {
            error = "the bundle was unloaded before '" + name + "' was read";
        }
        return std::function<void()>(
            [bytes = std::move(bytes), error, done = std::move(done)]() mutable { done(std::move(bytes), error); });
    });
}

void Assets::RunInBackground(std::function<std::function<void()>()> job) {
    ++Worker().pending;
    Worker().Push(std::move(job));
}

void Assets::Pump() {
    auto& worker = Worker();
    for (auto& finish : worker.TakeDone()) {
        if (worker.pending > 0) --worker.pending;
        Core::Log::Guard(finish);
    }
}

void Assets::WaitIdle() {
    auto& worker = Worker();
    while (worker.pending > 0) {
        worker.WaitDone(worker.pending);
        Pump();
    }
}

std::size_t Assets::Pending() { return Worker().pending; }

void Assets::Shutdown() {
    Worker().Stop();
    Worker().pending = 0;
}

}  // namespace Quorlin::Stage
