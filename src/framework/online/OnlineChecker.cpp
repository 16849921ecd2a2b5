/*
 * Polls a URL from a routine started on enable and publishes whether a server answered. The loop
 * sends a request, the answer clears the in-flight flag and stores the result, and the event is
 * raised when that result changes. The component created last is the shared instance.
 */
#include "framework/online/OnlineChecker.h"

#include "device/Http.h"
#include "device/HttpRequest.h"
#include "device/HttpResponse.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Core {

STAGE_REGISTER(OnlineChecker);

namespace {

Ref<OnlineChecker>& CurrentInstance() {
    static Ref<OnlineChecker> instance;
    return instance;
}

/// An answer of any status means the server, and so the internet, was reached.
bool Reached(const Device::HttpResponse& response) {
    return response.failure == Device::HttpFailure::None || response.failure == Device::HttpFailure::Status;
}

}  // namespace

Ref<OnlineChecker> OnlineChecker::Instance() { return CurrentInstance(); }

void OnlineChecker::Bind(Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, checkUrl, interval);
}

void OnlineChecker::OnCreated() { CurrentInstance() = Ref<OnlineChecker>(this); }

void OnlineChecker::OnDestroy() {
    // An older component destroyed after a newer one was created must not clear the newer one's
    // registration.
    if (CurrentInstance().Get() == this) CurrentInstance().Reset();
}

void OnlineChecker::OnEnable() { StartRoutine(CheckLoop()); }

Routine OnlineChecker::CheckLoop() {
    while (true) {
        CheckNow();
        // An interval of 0 or less falls back to the default. The wait starts at sending, not at
        // the answer.
        co_await WaitRealSeconds{interval > 0 ? interval : kDefaultInterval};
    }
}

void OnlineChecker::CheckNow() {
    // One request at a time: a round that comes while an answer is pending is skipped.
    if (_checking || checkUrl.empty()) return;
    _checking = true;
    Device::Http::Send(Device::HttpRequest::Get(checkUrl).Timeout(kCheckTimeout),
                       Device::Http::Done(this, &OnlineChecker::OnAnswer));
}

void OnlineChecker::OnAnswer(const Device::HttpResponse& response) {
    // Cleared for failures too, or CheckNow would return early from then on and the status would
    // freeze.
    _checking = false;
    SetAvailable(Reached(response));
}

void OnlineChecker::SetAvailable(bool available) {
    if (available == _available) return;
    _available = available;
    OnInternetStatusChanged.Raise(available);
}

}  // namespace Quorlin::Core
