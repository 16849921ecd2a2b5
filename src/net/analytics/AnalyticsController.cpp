/*
 * Keeps the analytics services in the order they were added and hands a record to them in turn, on
 * the caller's thread. Adding starts a service first and lists it afterwards, so one whose
 * start-up throws does not get into the list. A record reaches an initialised service through an
 * exact match between its channel value and a target, or through Default, which opens the record
 * to all of them.
 */
#include "net/analytics/AnalyticsController.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "framework/Debug.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/IServiceLogger.h"

namespace Quorlin::Game {

AnalyticsController::AnalyticsController(const std::vector<Core::Shared<AnalyticsService>>& services) {
    for (const auto& service : services) AddService(service);
}

void AnalyticsController::AddService(Core::Shared<AnalyticsService> service) {
    if (!service || ContainsService(*service)) return;
    service->Initialize();
    _services.push_back(std::move(service));
}

bool AnalyticsController::ContainsService(const AnalyticsService& service) const {
    // typeid looks at the object's dynamic class, so a subclass of a listed service counts as a
    // different service.
    return std::any_of(_services.begin(), _services.end(),
                       [&service](const auto& present) { return typeid(*present) == typeid(service); });
}

void AnalyticsController::LogEvent(const std::vector<std::int32_t>& targets, const EventData& record) {
    bool toAll = IsContainsDefaultBroadcastChannel(targets);
    // A copy: a handler may add a service while the record is delivered.
    auto services = _services;
    for (const auto& service : services) {
        // Nothing is queued: a service that is not initialised yet misses this record for good.
        if (!service->IsInitialized()) continue;
        if (!toAll && std::find(targets.begin(), targets.end(), service->BroadcastChannel()) == targets.end()) continue;
        // One failing back end does not keep the record from the others.
        try {
            service->ServiceLogger()->LogEvent(record);
        } catch (const std::exception& error) {
            Core::Debug::LogException(error);
        }
    }
}

bool AnalyticsController::IsContainsDefaultBroadcastChannel(const std::vector<std::int32_t>& targets) {
    return std::find(targets.begin(), targets.end(), ToMask(EBroadcastChannel::Default)) != targets.end();
}

}  // namespace Quorlin::Game
