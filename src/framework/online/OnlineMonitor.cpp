#include "framework/online/OnlineMonitor.h"

#include "device/network/Http.h"
#include "device/network/HttpRequest.h"
#include "device/network/HttpResponse.h"
#include "framework/SceneInstance.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Core {

STAGE_REGISTER(OnlineMonitor);

namespace {

/// An answer of any status means the server, and so the internet, was reached.
bool Reached(const Device::HttpResponse& response) {
    return response.failure == Device::HttpFailure::None || response.failure == Device::HttpFailure::Status;
}

}  // namespace

Ref<OnlineMonitor> OnlineMonitor::Instance() { return SceneInstance<OnlineMonitor>::Get(); }

void OnlineMonitor::Bind(Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, checkUrl, interval);
}

void OnlineMonitor::OnCreated() { SceneInstance<OnlineMonitor>::Set(*this); }

void OnlineMonitor::OnDestroy() { SceneInstance<OnlineMonitor>::Clear(*this); }

// Disabling a component leaves its routines running, so enabling it again replaces the loop.
void OnlineMonitor::OnEnable() {
    StopRoutine(_loop);
    _loop = StartRoutine(CheckLoop());
}

Routine OnlineMonitor::CheckLoop() {
    while (true) {
        CheckNow();
        co_await WaitRealSeconds{interval > 0 ? interval : kDefaultInterval};
    }
}

void OnlineMonitor::CheckNow() {
    if (_checking || checkUrl.empty()) return;
    _checking = true;
    Device::Http::Send(Device::HttpRequest::Get(checkUrl).Timeout(kCheckTimeout),
                       Device::Http::Done(this, &OnlineMonitor::OnAnswer));
}

void OnlineMonitor::OnAnswer(const Device::HttpResponse& response) {
    _checking = false;
    _answered = true;
    SetAvailable(Reached(response));
}

void OnlineMonitor::SetAvailable(bool available) {
    if (available == _available) return;
    _available = available;
    OnInternetStatusChanged.Raise(available);
}

}  // namespace Quorlin::Core
