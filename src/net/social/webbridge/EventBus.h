#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/Ref.h"
#include "net/social/webbridge/Request.h"

namespace Quorlin::Game::WebBridge {

enum class RequestState { NotStarted = 0, Running = 1, Finished = 2 };

struct RequestInfo {
    Core::Shared<Request> request;
    RequestState state = RequestState::NotStarted;
};

/// The queue of a web build's social calls: the page performs one at a time and answers by key.
class EventBus {
public:
    /// Made on first use; made afresh after Dispose.
    static EventBus& Instance();

    /// Queues the request and runs the next one.
    void Add(Core::Shared<Request> request);
    /// The page's answer for the running request. Throws "Callback got not for executing request.
    /// Key: ..." when the head of the queue has another key.
    void CheckListener(const std::string& requestKey, const std::string& result);
    /// Disposes every queued request and forgets this bus.
    void Dispose();

    std::size_t Count() const { return _requests.size(); }

private:
    void RunNext();

    std::deque<RequestInfo> _requests;
};

}  // namespace Quorlin::Game::WebBridge
