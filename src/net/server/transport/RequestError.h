#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

namespace Quorlin::Game {

/// Why a server request failed: made by the transport for client-side failures, or from the
/// server's "error" member.
struct RequestError {
    bool IsInternal = false;
    std::string Code;
    std::string Type;
    std::string Title;
    std::string Message;
    std::string Stack;
    std::shared_ptr<Core::Object> Context;  ///< left empty by the transport

    static RequestError FromData(bool isInternal, std::string code, std::string type, std::string title,
                                 std::string message, std::string stack,
                                 std::shared_ptr<Core::Object> context = nullptr);
    /// "RequestError:\nIsInternal=True\nCode=...\n...Stack: ..."
    std::string ToString() const;
};

/// The codes of RequestError::Code: the server's numeric codes and the client's own texts.
struct RequestErrorCode {
    static constexpr int USER_NOT_FOUND_CODE = 1;
    static constexpr int REQUIRED_PARAM_ERROR_CODE = 4;  ///< fatal: sets the transport's fatal flag
    static constexpr int SESSION_ERROR_CODE = 6;         ///< runs the request's server-error handler
    static constexpr int TRANSACTION_ALREADY_EXIST = 104;
    static constexpr int INTERNET_CONNECTION_FAILED = 10001;
    static constexpr int INIT_REQUEST_FAILED = 10002;
    static constexpr int AUTH_REQUEST_FAILED = 10003;
    static constexpr int SOCIAL_AUTH_FAILED = 10100;

    static constexpr const char* RequestTimeout = "RequestTimeout";
    static constexpr const char* ParseError = "ParseError";
    static constexpr const char* HttpError = "HttpError";
    static constexpr const char* NetworkError = "NetworkError";
    static constexpr const char* TooManyRedirects = "TooManyRedirects";
    static constexpr const char* UnsafeAddress = "UnsafeAddress";
};

struct RequestErrorType {
    static constexpr const char* Client = "client";
    static constexpr const char* Server = "server";
};

struct RequestErrorTitle {
    static constexpr const char* RequestTimeout = "Request timeout";
    static constexpr const char* ParseError = "Parse response error";
    static constexpr const char* HttpError = "HTTP error";
    static constexpr const char* NetworkError = "Network error";
    static constexpr const char* ServerError = "Server error";
    static constexpr const char* TooManyRedirects = "Too many redirects";
    static constexpr const char* UnsafeAddress = "Unsafe address";
};

/// Message formats; {0} is the request process's info text.
struct RequestErrorMessage {
    static constexpr const char* RequestTimeout = "Request {0} takes more than {1} seconds.";
    static constexpr const char* ParseError = "Can't parse request {0} response: {1}";
    static constexpr const char* HttpError = "Request {0} handled http error {1}";
    static constexpr const char* NetworkError = "Request {0} handled network error {1}";
    static constexpr const char* TooManyRedirects = "Request {0} was redirected more than {1} times";
    static constexpr const char* UnsafeAddress = "Request {0} refused: {1}";
};

}  // namespace Quorlin::Game
