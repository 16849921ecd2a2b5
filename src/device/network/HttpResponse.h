#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"

namespace Quorlin::Device {

/// Why an HTTP call failed.
enum class HttpFailure {
    None,
    Network,  ///< no answer: the line, the name, the connection or TLS failed
    Timeout,  ///< the call's time-out ran out
    Status,   ///< the server answered with an error status (400 and above)
    File,     ///< the answer could not be written to its file
    Invalid,  ///< the request was refused before sending (a header name or value that is not allowed)
};

/// The outcome of one HTTP call, delivered on the main thread.
struct HttpResponse {
    std::uint64_t id = 0;
    HttpFailure failure = HttpFailure::None;
    long status = 0;     ///< the HTTP status, 0 when no answer came
    std::string text;    ///< the answer's body (also on an error status); empty when written to a file
    std::string error;   ///< the client's error text on failure, "HTTP 404" for a status
    std::string file;    ///< the file the body went to
    double seconds = 0;  ///< how long the call took

    bool Ok() const { return failure == HttpFailure::None; }
};

}  // namespace Quorlin::Device

ENUM_NAMES(Quorlin::Device::HttpFailure, None, Network, Timeout, Status, File, Invalid);
