/*
 * Keeps the waiting requests in a deque and listens to the abort event of each, so one given up
 * while waiting drops out by itself. Append adds at the back and Insert at the front. TakeHead
 * stops listening before it hands the request over.
 */
#include "net/server/transport/RequestQueue.h"

#include <algorithm>

#include "net/server/transport/IRequestLogger.h"
#include "net/server/transport/IRequestProcess.h"

namespace Quorlin::Game {

void RequestQueue::Append(Core::Shared<IRequestProcess> process) {
    Watch(process);
    _requestQueue.push_back(std::move(process));
    _logger->LogRequestQueued(*_requestQueue.back());
}

void RequestQueue::Insert(Core::Shared<IRequestProcess> process) {
    Watch(process);
    _requestQueue.push_front(std::move(process));
    _logger->LogRequestQueued(*_requestQueue.front());
}

void RequestQueue::Watch(const Core::Shared<IRequestProcess>& process) {
    process->OnAborted().Add(this, &RequestQueue::OnAborted);
}

Core::Shared<IRequestProcess> RequestQueue::TakeHead() {
    if (_requestQueue.empty()) return {};
    auto head = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    head->OnAborted().RemoveAll(this);
    _logger->LogRequestUnqueued(*head);
    return head;
}

void RequestQueue::OnAborted(Core::Shared<IRequestProcess> process) {
    const auto it = std::find(_requestQueue.begin(), _requestQueue.end(), process);
    if (it == _requestQueue.end()) return;
    _requestQueue.erase(it);
    _logger->LogRequestUnqueued(*process);
}

void RequestQueue::AbortAll() {
    // Abort can run handlers that queue new requests; those land in the member deque and leave
    // this loop's list alone.
    auto waiting = std::move(_requestQueue);
    // A moved-from deque has no guaranteed content, so it is emptied explicitly.
    _requestQueue.clear();
    for (auto& process : waiting) {
        process->OnAborted().RemoveAll(this);
        process->Abort();
    }
}

}  // namespace Quorlin::Game
