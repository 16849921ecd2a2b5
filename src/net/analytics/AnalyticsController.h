#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Game {

class AnalyticsService;
class EventData;

/// The ordered list of analytics services and the delivery of one record to those it reaches.
class AnalyticsController {
public:
    explicit AnalyticsController(const std::vector<Core::Shared<AnalyticsService>>& services);

    /// Initialises and appends a service, unless one of the same class is there already.
    void AddService(Core::Shared<AnalyticsService> service);
    /// A service of exactly the same class is in the list.
    bool ContainsService(const AnalyticsService& service) const;
    /// Hands the record to every initialised service whose channel is in `targets` (all of them
    /// when `targets` holds Default).
    void LogEvent(const std::vector<std::int32_t>& targets, const EventData& record);
    static bool IsContainsDefaultBroadcastChannel(const std::vector<std::int32_t>& targets);

    const std::vector<Core::Shared<AnalyticsService>>& Services() const { return _services; }

private:
    std::vector<Core::Shared<AnalyticsService>> _services;
};

}  // namespace Quorlin::Game
