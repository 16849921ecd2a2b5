#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/InsertionMap.h"
#include "base/fields/Fields.h"

namespace Quorlin::Device {
class HttpRequest;
struct HttpResponse;
}  // namespace Quorlin::Device

namespace Quorlin::Core {

/// Two bounded in-memory logs that travel with every error report: the application log (info,
/// warning, error and state lines) and the request log (one line per server request and answer).
/// A log is cleared when its line counter reaches its limit; the application log then starts
/// with "log has been truncated". Main thread only.
class Syslog {
public:
    enum class LogType { App = 0, Request = 1 };
    /// The member's name is written into the line.
    enum class MessageType { i = 0, w = 1, e = 2 };

    struct WwwArgument {
        std::string key;
        std::string value;
        void Bind(Fields& fields) { FIELDS(fields, key, value); }
    };
    /// A request's form arguments as the request line writes them: {"wwwArgs":[{"key","value"}...]}.
    struct WwwForm {
        std::vector<WwwArgument> wwwArgs;
        void Bind(Fields& fields) { FIELDS(fields, wwwArgs); }
    };
    using Arguments = InsertionMap<std::string, std::string>;

    static constexpr std::int32_t DefaultLimit = 1000;
    static constexpr std::string_view TruncatedNotice = "log has been truncated";

    static std::string AppLog();
    static std::string RequestsLog();

    static void LogInfo(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// "[s] time [1.23s] previous=>state"; then `state` becomes the current one.
    static void LogAppState(std::string_view state);
    /// A sent request: id, time, method, address and, when there are any, the form arguments kept
    /// for the log. Nothing without a request.
    static void LogRequest(std::int32_t id, const Device::HttpRequest* request, const Arguments* wwwArgs);
    /// An answer: its text with the log details, else "error" or "done". Nothing without a request.
    static void LogResponse(std::int32_t id, const Device::HttpRequest* request, const Device::HttpResponse* response,
                            bool hasWebRequestError, bool includeLogDetails);
    /// Sets each limit that is above 0; the others stay as they are.
    static void UpdateLogsLimit(std::int32_t appLogsLimit, std::int32_t requestsLogsLimit);

    /// Both logs empty and both limits back at their start value.
    static void Reset();

private:
    static void AppendLog(std::string_view value, LogType logType, bool logTruncatedInfo);
    static void AppLine(MessageType type, std::string_view message);
    static std::string AppLineText(MessageType type, std::string_view message);

    static inline std::int32_t s_appLogsLimit = DefaultLimit;
    static inline std::int32_t s_appLogsCount = 0;
    static inline std::string s_appSb;
    static inline std::string s_currentAppState;
    static inline std::int32_t s_requestsLogsLimit = DefaultLimit;
    static inline std::int32_t s_requestsLogsCount = 0;
    static inline std::string s_requestsSb;
};

}  // namespace Quorlin::Core
