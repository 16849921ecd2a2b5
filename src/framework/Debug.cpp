#include "framework/Debug.h"

#include <array>
#include <csignal>
#include <fstream>
#include <string>

#include "base/Log.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core {
namespace {

/// Linux names the process that traces this one in /proc/self/status.
[[maybe_unused]] bool DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) return std::stoi(line.substr(10)) != 0;
    }
    return false;
}

}  // namespace

std::string Debug::Prefixed(std::string_view message) {
    const std::array<FormatArg, 2> args{FormatArg(Stage::Time::RealNow()), FormatArg(message)};
    return TryFormat("[{0:0.00}s] {1}", args).value_or(std::string(message));
}

void Debug::LogError(std::string_view message, const Object* /*context*/) {
    Log::Write(LogType::Error, Prefixed(message));
}

void Debug::LogException(const std::exception& error, const Object* /*context*/) { Log::Exception(error); }

bool Debug::isDebugBuild() { return Stage::Time::IsDevelopmentBuild(); }

void Debug::WriteFormat(Kind kind, std::string_view format, std::span<const FormatArg> args) {
    // The prefix is added to the format first, so braces in the prefix's time cannot collide.
    const std::string prefixed = Prefixed(format);
    const std::string text = TryFormat(prefixed, args).value_or(prefixed);
    const LogType type = kind == Kind::Error ? LogType::Error : kind == Kind::Warning ? LogType::Warning : LogType::Log;
    Log::Write(type, text);
}

#ifdef QZ_LOG_ENABLE
void Debug::Log(std::string_view message, const Object* /*context*/) {
    Core::Log::Write(LogType::Log, Prefixed(message));
}

void Debug::LogWarning(std::string_view message, const Object* /*context*/) {
    Core::Log::Write(LogType::Warning, Prefixed(message));
}

void Debug::Break() {
    // Stops in the debugger when one is attached; a program running on its own only notes it.
    if (DebuggerAttached()) {
        std::raise(SIGTRAP);
        return;
    }
    Core::Log::Write(LogType::Warning, "break requested");
}

void Debug::LogBanner(std::string_view message, std::string_view textColorCode, bool bold, std::string_view extraText) {
    const std::string open = textColorCode.empty() ? "" : "<color=" + std::string(textColorCode) + ">";
    const std::string close = textColorCode.empty() ? "" : "</color>";
    std::string block;
    if (!extraText.empty()) {
        const std::string rule = "- - - - - - - - - -";
        block = "\n" + open + rule + "\n" + std::string(extraText) + "\n" + rule + close;
    }
    const std::string b = bold ? "<b>" : "", eb = bold ? "</b>" : "";
    Core::Log::Write(LogType::Log, open + b + "#LOG > " + std::string(message) + eb + close + block);
}
#endif

}  // namespace Quorlin::Core
