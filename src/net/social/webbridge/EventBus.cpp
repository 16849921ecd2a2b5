/*
 * Runs requests strictly one after another. Add appends and starts the head if it is idle;
 * CheckListener removes the answered head, passes it the result and starts the next, so answers
 * are what move the queue on.
 */
#include "net/social/webbridge/EventBus.h"

#include <stdexcept>

namespace Quorlin::Game::WebBridge {
namespace {

std::unique_ptr<EventBus>& EventBusSlot() {
    static std::unique_ptr<EventBus> bus;
    return bus;
}

}  // namespace

EventBus& EventBus::Instance() {
    if (!EventBusSlot()) EventBusSlot() = std::make_unique<EventBus>();
    return *EventBusSlot();
}

void EventBus::Add(Core::Shared<Request> request) {
    _requests.push_back({std::move(request), RequestState::NotStarted});
    RunNext();
}

void EventBus::RunNext() {
    if (_requests.empty()) return;
    auto& head = _requests.front();
    if (head.state == RequestState::Running) return;
    if (head.state != RequestState::NotStarted) throw std::logic_error("Unexpected request state");
    head.state = RequestState::Running;
    // This copy keeps the request alive if the answer arrives inside PerformSend: CheckListener
    // would then pop the head and leave the `head` reference dangling.
    auto request = head.request;
    request->PerformSend();
}

void EventBus::CheckListener(const std::string& requestKey, const std::string& result) {
    if (_requests.empty()) return;
    auto head = std::move(_requests.front());
    _requests.pop_front();
    if (head.request->Key() != requestKey)
        throw std::logic_error("Callback got not for executing request. Key: " + head.request->Key());
    head.state = RequestState::Finished;
    head.request->CheckListener(result);
    RunNext();
}

void EventBus::Dispose() {
    // Emptied before the requests are disposed, so one that calls back into the bus finds no
    // queue.
    auto requests = std::move(_requests);
    _requests.clear();
    for (auto& info : requests) info.request->Dispose();
    // Destroys this object, so no member may be touched afterwards.
    if (EventBusSlot().get() == this) EventBusSlot().reset();
}

}  // namespace Quorlin::Game::WebBridge
