/*
 * Builds the error value that the transport hands on and renders it as text for the log.
 */
#include "net/server/transport/RequestError.h"

#include "base/text/Format.h"

namespace Quorlin::Game {

RequestError RequestError::FromData(bool isInternal, std::string code, std::string type, std::string title,
                                    std::string message, std::string stack, std::shared_ptr<Core::Object> context) {
    RequestError error;
    error.IsInternal = isInternal;
    error.Code = std::move(code);
    error.Type = std::move(type);
    error.Title = std::move(title);
    error.Message = std::move(message);
    error.Stack = std::move(stack);
    error.Context = std::move(context);
    return error;
}

std::string RequestError::ToString() const {
    // Booleans are written as "True" and "False", and a context shows only as "object", or as
    // nothing when null. The stack is appended after formatting, so it comes last, without a
    // closing line break.
    return Core::Format("RequestError:\nIsInternal={0}\nCode={1}\nType={2}\nTitle={3}\nMessage={4}\nContext={5}\n",
                        IsInternal ? "True" : "False", Code, Type, Title, Message, Context ? "object" : "") +
           "Stack: " + Stack;
}

}  // namespace Quorlin::Game
