/*
 * Holds the answer rules that do not depend on the answer type, for the process template to call.
 * Judge picks the verdict and ApplyServerError carries out the side effects of two error codes.
 * The other functions build the RequestError for a failed result or pass the figures of a finished
 * request to RequestController.
 */
#include "net/server/transport/RequestSendProcess.h"

#include "framework/Debug.h"
#include "net/server/transport/RequestController.h"

namespace Quorlin::Game {

// The redirect wins over an error carried in the same answer.
RequestAnswerRules::Verdict RequestAnswerRules::Judge(const Response::ErrorData& error,
                                                      const Response::RedirectData& redirect) {
    // IsEmpty asks whether a member is present, not whether it has text: an answer with error code
    // 5 and a redirect host of "" is still a Redirect.
    if (!redirect.IsEmpty()) return Verdict::Redirect;
    if (!error.IsEmpty()) return Verdict::ServerError;
    return Verdict::Success;
}

RequestError RequestAnswerRules::ServerError(const Response::ErrorData& error) {
    std::string stack;
    // An absent stack leaves the text empty; the lines "a" and "b" give "a\nb\n".
    if (error.stack)
        for (const auto& line : *error.stack) stack += line + "\n";
    return RequestError::FromData(false, std::to_string(error.code), RequestErrorType::Server,
                                  RequestErrorTitle::ServerError, error.message.value_or(""), std::move(stack));
}

void RequestAnswerRules::ApplyServerError(const Response::ErrorData& error,
                                          const Core::Callback<void()>& onServerError) {
    // Other codes have no side effect here and reach the caller just through the result.
    if (error.code == RequestErrorCode::REQUIRED_PARAM_ERROR_CODE) {
        QZ_LOG("Response got with error: " + error.message.value_or(""));
        RequestController::SetFatalError(RequestErrorCode::REQUIRED_PARAM_ERROR_CODE);
    } else if (error.code == RequestErrorCode::SESSION_ERROR_CODE && onServerError) {
        onServerError();
    }
}

RequestError RequestAnswerRules::ParseError(const std::string& info, const std::string& text,
                                            const std::string& reason) {
    Core::Debug::LogErrorFormat("Error parsing JSON: type:[{0}] source JSON:[{1}]", "ResponseData", text);
    // The parser's reason travels in the last argument, where ServerError passes the stack.
    return RequestError::FromData(true, RequestErrorCode::ParseError, RequestErrorType::Client,
                                  RequestErrorTitle::ParseError,
                                  Core::Format(RequestErrorMessage::ParseError, info, text), reason);
}

RequestError RequestAnswerRules::TooManyRedirects(const std::string& info) {
    return RequestError::FromData(
        true, RequestErrorCode::TooManyRedirects, RequestErrorType::Client, RequestErrorTitle::TooManyRedirects,
        Core::Format(RequestErrorMessage::TooManyRedirects, info, RequestSettings::MAX_REDIRECTS), {});
}

void RequestAnswerRules::RecordLastSend(const SystemData& system, const std::string& method, float duration) {
    // A failed request arrives with a default SystemData, so it is recorded with host "" and pid
    // 0.
    RequestController::SetLastSendRequestInfo(
        {system.host, static_cast<std::uint32_t>(system.pid), method, duration, system.generation});
}

}  // namespace Quorlin::Game
