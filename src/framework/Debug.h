#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/text/Format.h"

namespace Quorlin::Core {

class Object;

/// A log message that is not text already but has a text form (numbers, flags).
template <class T>
concept LogTextForm = !std::is_convertible_v<const T&, std::string_view> &&
                      !std::is_convertible_v<const T&, const Object*> && std::is_constructible_v<FormatArg, const T&>;

/// The game's wrapper of the process log. Messages get the seconds since start-up in front,
/// "[12.34s] message". Plain and warning output exists only in builds with QZ_LOG_ENABLE; call it
/// through the QZ_LOG* macros below, which vanish (arguments included) in builds without it.
/// Errors and exceptions are always written.
class Debug {
public:
    static constexpr std::string_view LOG_SYMBOL = "QZ_LOG_ENABLE";

    static void LogError(std::string_view message, const Object* context = nullptr);
    /// Any other value with a text form (a number, a flag) is written as Format("{0}") gives it.
    template <class T>
    requires LogTextForm<T>
    static void LogError(const T& message, const Object* context = nullptr) { LogError(TextOf(message), context); }
    /// The prefix goes on the format first; the arguments fill it afterwards.
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        WriteFormat(Kind::Error, format, std::span<const FormatArg>(list, sizeof...(A)));
    }
    /// The context forms: the stage's log keeps no link to an object, so the context is not written.
    template <class... A>
    static void LogErrorFormat(const Object* /*context*/, std::string_view format, const A&... args) {
        LogErrorFormat(format, args...);
    }
    static void LogException(const std::exception& error, const Object* context = nullptr);

    /// The stage's development-build flag.
    static bool isDebugBuild();

#ifdef QZ_LOG_ENABLE
    static void Log(std::string_view message, const Object* context = nullptr);
    template <class T>
    requires LogTextForm<T>
    static void Log(const T& message, const Object* context = nullptr) { Log(TextOf(message), context); }
    template <class... A>
    static void LogFormat(std::string_view format, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        WriteFormat(Kind::Plain, format, std::span<const FormatArg>(list, sizeof...(A)));
    }
    template <class... A>
    static void LogFormat(const Object* /*context*/, std::string_view format, const A&... args) {
        LogFormat(format, args...);
    }
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    template <class T>
    requires LogTextForm<T>
    static void LogWarning(const T& message, const Object* context = nullptr) { LogWarning(TextOf(message), context); }
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        WriteFormat(Kind::Warning, format, std::span<const FormatArg>(list, sizeof...(A)));
    }
    template <class... A>
    static void LogWarningFormat(const Object* /*context*/, std::string_view format, const A&... args) {
        LogWarningFormat(format, args...);
    }
    static void Break();
    static void LogBanner(std::string_view message, std::string_view textColorCode = {}, bool bold = false,
                          std::string_view extraText = {});
#endif

    /// "[{0:0.00}s] {1}" with the real seconds since start-up.
    static std::string Prefixed(std::string_view message);

private:
    template <class T>
    static std::string TextOf(const T& value) {
        const FormatArg arg(value);
        return Format("{0}", std::span<const FormatArg>(&arg, 1));
    }

    enum class Kind { Plain, Warning, Error };
    static void WriteFormat(Kind kind, std::string_view format, std::span<const FormatArg> args);
};

}  // namespace Quorlin::Core

#ifdef QZ_LOG_ENABLE
#define QZ_LOG(...) ::Quorlin::Core::Debug::Log(__VA_ARGS__)
#define QZ_LOG_FORMAT(...) ::Quorlin::Core::Debug::LogFormat(__VA_ARGS__)
#define QZ_LOG_WARNING(...) ::Quorlin::Core::Debug::LogWarning(__VA_ARGS__)
#define QZ_LOG_WARNING_FORMAT(...) ::Quorlin::Core::Debug::LogWarningFormat(__VA_ARGS__)
#define QZ_LOG_BANNER(...) ::Quorlin::Core::Debug::LogBanner(__VA_ARGS__)
#define QZ_BREAK() ::Quorlin::Core::Debug::Break()
#else
#define QZ_LOG(...) ((void)0)
#define QZ_LOG_FORMAT(...) ((void)0)
#define QZ_LOG_WARNING(...) ((void)0)
#define QZ_LOG_WARNING_FORMAT(...) ((void)0)
#define QZ_LOG_BANNER(...) ((void)0)
#define QZ_BREAK() ((void)0)
#endif
