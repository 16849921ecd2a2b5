#pragma once

#include <optional>

#include "device/network/Http.h"
#include "framework/online/OnlineMonitor.h"
#include "stage/scene/Node.h"

namespace Quorlin::Testing {

/// Online without a server: the test's responder answers every request with 200, and a monitor has
/// seen the answer. The caller destroys the monitor's node and clears the responder.
inline Core::Ref<Core::OnlineMonitor> AnswerOnline() {
    Device::Http::SetResponder([](const Device::HttpRequest&) {
        Device::HttpResponse answer;
        answer.status = 200;
        return std::optional<Device::HttpResponse>(answer);
    });
    auto monitor = Stage::Node::Create("OnlineMonitor")->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = "https://online.test/check";
    monitor->CheckNow();
    Device::Http::WaitIdle();
    return monitor;
}

}  // namespace Quorlin::Testing
