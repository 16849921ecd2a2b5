#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Handle.h"
#include "device/network/HttpRequest.h"
#include "device/network/HttpResponse.h"

namespace Quorlin::Device {

/// A call in flight; Abort takes it back.
using HttpHandle = Core::Handle<struct HttpTag>;

/// Asynchronous HTTP. Calls run on a worker, at most MaxTransfers at once (the rest wait in
/// order); their callbacks run on the main thread inside Pump, which the host loop calls each
/// frame. TLS peers are always verified. An aborted call never calls back. Send, Abort and the
/// test switches belong to the main thread too. Redirects are not followed.
class Http {
public:
    using Done = Core::Callback<void(const HttpResponse&)>;
    static constexpr std::size_t MaxTransfers = 16;

    static HttpHandle Send(HttpRequest request, Done done);
    static void Abort(HttpHandle handle);
    static void AbortAll();
    /// Runs the callbacks of finished calls. Main thread only.
    static void Pump();

    /// A further CA certificate file trusted besides the system's (a private test host).
    static void SetExtraCaFile(std::string path);

    /// Calls started and not yet delivered, and those of them waiting for a free transfer slot.
    static std::size_t Pending();
    static std::size_t Waiting();
    /// Answers that have arrived and wait for Pump.
    static std::size_t Ready();
    /// Body bytes a call in flight has received so far; 0 once it is delivered or aborted, and
    /// for a call answered without the network.
    static std::uint64_t Received(HttpHandle handle);

    // The seam for tests: cut the line, hold answers back, or answer without the network.
    /// Blocks until every call in flight has its answer, then pumps; again while the callbacks
    /// send further calls. While answers are held it only waits for them. Calls to a server that
    /// never answers end with their time-out.
    static void WaitIdle();
    /// While cut, every call fails at once as a network failure.
    static void SetLineCut(bool cut);
    /// While held, finished calls are kept and Pump delivers nothing.
    static void SetHoldAnswers(bool hold);
    /// Answers calls without the network when it returns a response; null lets calls go out.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest& request)>;
    static void SetResponder(Responder responder);

    /// Stops every call and the worker (at exit; tests).
    static void Shutdown();
};

}  // namespace Quorlin::Device
