#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Quorlin::Core {

/// The five kinds of log entry.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// The process log: every entry goes to stderr (unless muted) and to the one listener.
namespace Log {

using Listener = std::function<void(std::string_view message, std::string_view stack, LogType type)>;

void Write(LogType type, std::string_view message, std::string_view stack = {});
/// Replaces the listener; an empty one removes it. Returns the previous one.
Listener SetListener(Listener listener);
/// Stops copying entries to stderr (tests that provoke errors on purpose).
void SetEcho(bool echo);

void Exception(const std::exception& error);

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<A>(args)...));
}

/// Runs `action`, logging any exception instead of letting it escape (the frame loop's rule).
template <class F>
void Guard(F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

}  // namespace Log
}  // namespace Quorlin::Core
