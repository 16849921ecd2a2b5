#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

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
    return "?";
}

}  // namespace

void Write(LogType type, std::string_view message, std::string_view stack) {
    auto& state = GetState();
    Listener listener;
    {
        std::lock_guard lock(state.mutex);
        if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), int(message.size()), message.data());
        listener = state.listener;
    }
    if (listener) listener(message, stack, type);
}

Listener SetListener(Listener listener) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.listener, std::move(listener));
}

void SetEcho(bool echo) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }

}  // namespace Quorlin::Core::Log
