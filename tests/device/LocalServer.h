#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace Quorlin::Testing {

/// A local HTTP(S) server on 127.0.0.1 for client tests. Handlers that wait do so until the
/// test releases them, or for a few seconds at most; the server stops with the object.
class LocalServer {
public:
    static constexpr auto MaxHold = std::chrono::seconds(5);

    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        _server->new_task_queue = [] { return new httplib::ThreadPool(24); };
        _server->set_keep_alive_max_count(1);  // no idle connections to wait for at stop
    }
    ~LocalServer() {
        Release();
        _server->stop();
        if (_thread.joinable()) _thread.join();
    }

    httplib::Server& Server() { return *_server; }

    /// Binds a free port and serves on a thread; returns "http://127.0.0.1:PORT" (or https).
    std::string Start(const char* scheme = "http") {
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] {
            _server->listen_after_bind();
            _ended = true;
        });
        // The socket already listens; this only makes sure a stop reaches the accepting loop.
        while (!_server->is_running() && !_ended) std::this_thread::yield();
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port);
    }
    int Port() const { return _port; }

    /// Called inside a handler: counts it as held and waits for Release (bounded).
    void Hold() {
        std::unique_lock lock(_mutex);
        ++_held;
        _changed.notify_all();
        _changed.wait_for(lock, MaxHold, [this] { return _released; });
    }
    /// Blocks until `count` handlers are held.
    void WaitHeld(int count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _held >= count; });
    }
    int Held() {
        std::lock_guard lock(_mutex);
        return _held;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _ended{false};
    std::mutex _mutex;
    std::condition_variable _changed;
    int _held = 0;
    bool _released = false;
};

}  // namespace Quorlin::Testing
