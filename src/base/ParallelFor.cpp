#include "base/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace Quorlin::Core {

namespace {

struct Job {
    const std::function<void(std::size_t)>* body = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;        // under the pool's mutex
    std::exception_ptr failure;  // under the pool's mutex
    std::condition_variable finished;
};

class Pool {
public:
    explicit Pool(std::size_t workers) {
        for (std::size_t i = 0; i < workers; ++i) std::thread([this] { Work(); }).detach();
    }

    void Run(const std::shared_ptr<Job>& job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(job);
        }
        _work.notify_all();
        RunShare(*job);
        std::unique_lock lock(_mutex);
        job->finished.wait(lock, [&] { return job->done == job->count; });
        // No worker took it up: it is still queued.
        if (auto queued = std::find(_jobs.begin(), _jobs.end(), job); queued != _jobs.end()) _jobs.erase(queued);
        // Taken out of the job: a worker may hold the job a little longer, and must not be the one
        // that lets go of the failure while this thread (or its caller's handler) still reads it.
        std::exception_ptr failure = std::move(job->failure);
        lock.unlock();
        if (failure) std::rethrow_exception(failure);
    }

private:
    void Work() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(_mutex);
                _work.wait(lock, [&] { return !_jobs.empty(); });
                job = _jobs.front();
                // Every index taken: the job needs no more hands.
                if (job->next.load() >= job->count) {
                    _jobs.pop_front();
                    continue;
                }
            }
            RunShare(*job);
        }
    }

    // Takes the job's indices one by one until none is left; the body is never touched once the
    // indices are all taken, as its owner may have returned by then.
    void RunShare(Job& job) {
        for (;;) {
            const std::size_t index = job.next.fetch_add(1);
            if (index >= job.count) return;
            std::exception_ptr failure;
            try {
                (*job.body)(index);
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard lock(_mutex);
            // Moved, not copied: from here the caller alone holds the first failure.
            if (failure && !job.failure) job.failure = std::move(failure);
            if (++job.done == job.count) job.finished.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _work;
    std::deque<std::shared_ptr<Job>> _jobs;
};

Pool& SharedPool() {
    // Never destroyed: its threads wait for work until the process ends.
    static Pool* pool = new Pool(ParallelWorkers());
    return *pool;
}

}  // namespace

std::size_t ParallelWorkers() {
    const std::size_t cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min(kParallelWorkers, cores - 1);
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    if (count == 0) return;
    if (count == 1 || ParallelWorkers() == 0) {
        std::exception_ptr failure;
        for (std::size_t i = 0; i < count; ++i) {
            try {
                body(i);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
        return;
    }
    auto job = std::make_shared<Job>();
    job->body = &body;
    job->count = count;
    SharedPool().Run(job);
}

}  // namespace Quorlin::Core
