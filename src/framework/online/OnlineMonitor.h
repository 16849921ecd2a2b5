#pragma once

#include <string>

#include "base/Event.h"
#include "base/Routine.h"
#include "stage/scene/Component.h"

namespace Quorlin::Device {
struct HttpResponse;
}

namespace Quorlin::Core {

/// Tests now and then whether the internet can be reached: a GET of `checkUrl` that gets any
/// answer from the server counts as online; no answer, or a time-out, as offline. Offline until
/// the first answer, and for good while `checkUrl` is empty.
class OnlineMonitor : public Stage::Component {
    STAGE_COMPONENT(OnlineMonitor)
public:
    static constexpr float kDefaultInterval = 10.0f;  ///< real seconds between two checks
    static constexpr float kCheckTimeout = 5.0f;

    /// The live checker, or empty.
    static Ref<OnlineMonitor> Instance();

    std::string checkUrl;
    float interval = kDefaultInterval;

    bool IsInternetAvailable() const { return _available; }
    /// A check has been answered (or has timed out) since the monitor came up.
    bool HasAnswered() const { return _answered; }
    /// Raised with the new state whenever it changes.
    Event<bool> OnInternetStatusChanged;

    /// Starts a check now unless one is on its way.
    void CheckNow();

    void Bind(Fields& fields) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine CheckLoop();
    void OnAnswer(const Device::HttpResponse& response);
    void SetAvailable(bool available);

    bool _available = false;
    bool _answered = false;
    bool _checking = false;
    Stage::RoutineHandle _loop;
};

}  // namespace Quorlin::Core
