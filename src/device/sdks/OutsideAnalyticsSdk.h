#pragma once

#include <string>

#include "base/Ref.h"
#include "device/sdks/AnalyticsParameter.h"

namespace Quorlin::Device {

/// The outside analytics services that take typed event parameters: the engine's own analytics
/// and the social network's app events.
class OutsideAnalyticsSdk {
public:
    virtual ~OutsideAnalyticsSdk() = default;

    /// The engine's analytics is switched on.
    virtual bool EngineAnalyticsEnabled() = 0;
    virtual void EngineCustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    /// An app event of the social network, with no value to sum.
    virtual void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

    static Core::Shared<OutsideAnalyticsSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<OutsideAnalyticsSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<OutsideAnalyticsSdk> _previous;
    };
};

}  // namespace Quorlin::Device
