#pragma once

#include <optional>
#include <utility>

#include "net/server/transport/RequestError.h"
#include "net/server/transport/Response.h"
#include "net/server/transport/SystemData.h"

namespace Quorlin::Game {

/// The outcome of one server request as its callbacks receive it: the typed answer and the
/// server's system record on success, the error on failure.
template <class T>
struct RequestResult {
    bool isSuccess = false;
    T data{};
    std::optional<RequestError> error;
    SystemData system;  ///< empty on failure

    static RequestResult FromResponse(Response::ResponseData<T> envelope) {
        RequestResult result;
        result.isSuccess = true;
        result.data = std::move(envelope.response);
        result.system = std::move(envelope.system);
        return result;
    }
    static RequestResult FromError(RequestError error) {
        RequestResult result;
        result.error.emplace(std::move(error));
        return result;
    }
};

}  // namespace Quorlin::Game
