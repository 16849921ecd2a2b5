/*
 * Sends each log entry to stderr, then to the single listener, then to the subscribers of an
 * event. One mutex guards the listener and the echo flag, and it is released before any listener
 * or subscriber runs, so those may log or change the settings themselves. The event is raised only
 * on the thread that first called MessageReceived, so the main thread has to be the first to call
 * it.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "base/LogMessages.h"

namespace Quorlin::Core::Log {
namespace {

struct State {
    std::mutex mutex;
    Listener listener;
    bool echo = true;
};

State& GetState() {
    static State state;
    return state;
}

/// Set when the event is first asked for; entries of other threads are not raised.
std::atomic<std::thread::id>& MainThread() {
    static std::atomic<std::thread::id> id;
    return id;
}

thread_local bool raising = false;

Event<std::string_view, std::string_view, LogType>& Received() {
    // Never destroyed: entries written while statics go at exit still find it.
    static auto* event = new Event<std::string_view, std::string_view, LogType>();
    return *event;
}

void Raise(LogType type, std::string_view message, std::string_view stack) {
    // Until MessageReceived is first called the stored id is the default one, which matches no
    // running thread, so nothing is raised.
    if (raising || MainThread().load() != std::this_thread::get_id()) return;
    raising = true;
    try {
        Received().Raise(message, stack, type);
    } catch (...) {
        // The event logs its handlers' failures itself; nothing may escape a log call.
    }
    raising = false;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Warning:
            return "warning";
        case LogType::Log:
            return "info";
        case LogType::Exception:
            return "exception";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace

void Write(LogType type, std::string_view message, std::string_view stack) {
    auto& state = GetState();
    Listener listener;
    {
        std::lock_guard lock(state.mutex);
        // A string_view need not end in a zero byte, so the length goes along as the precision.
        // Printing under the lock keeps the echo setting steady meanwhile.
        if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), int(message.size()), message.data());
        // The call below uses this copy, so a listener just replaced by another thread can still
        // receive one last entry.
        listener = state.listener;
    }
    if (listener) listener(message, stack, type);
    Raise(type, message, stack);
}

Event<std::string_view, std::string_view, LogType>& MessageReceived() {
    std::thread::id none;
    // Succeeds only while the id is still the default, so later callers on other threads leave the
    // first one in place.
    MainThread().compare_exchange_strong(none, std::this_thread::get_id());
    return Received();
}

Listener SetListener(Listener listener) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // Handing back the old listener lets a caller put it back later.
    return std::exchange(state.listener, std::move(listener));
}

void SetEcho(bool echo) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }

}  // namespace Quorlin::Core::Log
