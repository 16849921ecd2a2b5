/*
 * Formats one line per event and appends it to one of two static string buffers, each with its own
 * line counter and limit. The logging calls build the text and hand it to AppendLog, which picks
 * the buffer, empties it when the limit is reached and ends the line. Application lines carry the
 * time of day and the real running time; request lines carry an id that ties an answer to its
 * request.
 */
#include "framework/log/Syslog.h"

#include "base/fields/Json.h"
#include "base/text/Format.h"
#include "device/network/HttpRequest.h"
#include "device/network/HttpResponse.h"
#include "framework/util/TimeUtil.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core {
namespace {

/// The local time of day in the long time format.
std::string LocalTimeText() {
    // Read once, so that hour, minute and second belong to the same moment; 9:05 and 7 seconds
    // gives "09:05:07".
    const auto now = Utils::TimeUtil::Local();
    return Format("{0:00}:{1:00}:{2:00}", now.Hour(), now.Minute(), now.Second());
}

std::string_view MethodName(const Device::HttpRequest& request) {
    switch (request.GetMethod()) {
        case Device::HttpRequest::Method::Get:
            return "GET";
        case Device::HttpRequest::Method::Post:
            return "POST";
        case Device::HttpRequest::Method::Put:
            return "PUT";
    }
    return "";
}

std::string_view TypeName(Syslog::MessageType type) {
    switch (type) {
        case Syslog::MessageType::i:
            return "i";
        case Syslog::MessageType::w:
            return "w";
        case Syslog::MessageType::e:
            return "e";
    }
    return "";
}

}  // namespace

// Returned by value, so the caller's text stays whole when a later line empties the buffer.
std::string Syslog::AppLog() { return s_appSb; }
std::string Syslog::RequestsLog() { return s_requestsSb; }

void Syslog::LogInfo(std::string_view message) { AppLine(MessageType::i, message); }
void Syslog::LogWarning(std::string_view message) { AppLine(MessageType::w, message); }
void Syslog::LogError(std::string_view message) { AppLine(MessageType::e, message); }

std::string Syslog::AppLineText(MessageType type, std::string_view message) {
    // An info message "ready" at 12.5 s gives "[i] 09:05:07 [12.50s] ready".
    return Format("[{0}] {1} [{2:0.00}s] {3}", TypeName(type), LocalTimeText(), Stage::Time::RealNow(), message);
}

void Syslog::AppLine(MessageType type, std::string_view message) {
    AppendLog(AppLineText(type, message), LogType::App, true);
}

void Syslog::LogAppState(std::string_view state) {
    // Must be built before the assignment below, as it names the state being left. The first
    // change after a reset has nothing on the left: "=>Menu".
    AppendLog(Format("[s] {0} [{1:0.00}s] {2}=>{3}", LocalTimeText(), Stage::Time::RealNow(), s_currentAppState, state),
              LogType::App, true);
    s_currentAppState = std::string(state);
}

void Syslog::LogRequest(std::int32_t id, const Device::HttpRequest* request, const Arguments* wwwArgs) {
    if (!request) return;
    if (wwwArgs && !wwwArgs->empty()) {
        WwwForm form;
        // Copied into a bindable record, because the JSON writer works on bound fields; the result
        // becomes the line's fifth part.
        for (const auto& [key, value] : *wwwArgs) form.wwwArgs.push_back({key, value});
        AppendLog(Format("[{0}] [{1}] [{2}] [{3}] [{4}]", id, LocalTimeText(), MethodName(*request), request->Url(),
                         Json::ToJson(form)),
                  LogType::Request, false);
        return;
    }
    AppendLog(Format("[{0}] [{1}] [{2}] [{3}]", id, LocalTimeText(), MethodName(*request), request->Url()),
              LogType::Request, false);
}

void Syslog::LogResponse(std::int32_t id, const Device::HttpRequest* request, const Device::HttpResponse* response,
                         bool hasWebRequestError, bool includeLogDetails) {
    if (!request) return;
    const std::string_view answer = response ? std::string_view(response->text) : std::string_view();
    // The log details take precedence over the error flag: a failed request then shows its answer
    // text, or "[]" when there is no response.
    const std::string_view outcome = includeLogDetails    ? answer
                                     : hasWebRequestError ? std::string_view("error")
                                                          : std::string_view("done");
    AppendLog(Format("[{0}] [{1}] [{2}] [{3}]", id, LocalTimeText(), MethodName(*request), outcome), LogType::Request,
              false);
}

void Syslog::UpdateLogsLimit(std::int32_t appLogsLimit, std::int32_t requestsLogsLimit) {
    // A lower limit does not trim at once. With 500 lines counted and a new limit of 100, the next
    // line empties the log.
    if (appLogsLimit > 0) s_appLogsLimit = appLogsLimit;
    if (requestsLogsLimit > 0) s_requestsLogsLimit = requestsLogsLimit;
}

void Syslog::Reset() {
    s_appLogsLimit = s_requestsLogsLimit = DefaultLimit;
    s_appLogsCount = s_requestsLogsCount = 0;
    s_appSb.clear();
    s_requestsSb.clear();
    s_currentAppState.clear();
}

void Syslog::AppendLog(std::string_view value, LogType logType, bool logTruncatedInfo) {
    if (logType != LogType::App && logType != LogType::Request) return;
    const bool app = logType == LogType::App;
    // References, so that the counting and clearing below change the chosen log's static fields.
    std::int32_t& count = app ? s_appLogsCount : s_requestsLogsCount;
    std::string& buffer = app ? s_appSb : s_requestsSb;
    const std::int32_t limit = app ? s_appLogsLimit : s_requestsLogsLimit;
    // With a limit of 3 the request log is emptied on its 3rd, 6th and 9th line. The application
    // log is emptied on its 3rd, 5th and 7th, because the notice already counts as one.
    if (++count >= limit) {
        count = 0;
        buffer.clear();
        if (logTruncatedInfo) {
            // The notice is the first line of the cleared application log. It is appended without
            // the limit test: with a limit of 1 it would otherwise clear the log again, forever.
            ++s_appLogsCount;
            s_appSb.append(AppLineText(MessageType::i, TruncatedNotice)).push_back('\n');
        }
    }
    // The line that caused the clearing is kept too: it follows the notice, or opens the emptied
    // request log, and is not counted.
    buffer.append(value).push_back('\n');
}

}  // namespace Quorlin::Core
