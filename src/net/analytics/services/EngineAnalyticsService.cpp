/*
 * Forwards game records, tutorials and payments included, to the engine's analytics as custom
 * events under their own names. Readiness is asked of the SDK on each call, so no state is kept
 * here.
 */
#include "net/analytics/services/EngineAnalyticsService.h"

#include "device/sdks/OutsideAnalyticsSdk.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/EventData.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/services/ServiceMappings.h"

namespace Quorlin::Game {

bool EngineAnalyticsService::IsInitialized() const {
    return Device::OutsideAnalyticsSdk::Current()->EngineAnalyticsEnabled();
}

std::int32_t EngineAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::Engine); }

std::unique_ptr<IServiceLogger> EngineAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<EngineDefaultHandler, EngineCustomHandler>(*this);
}

void EngineCustomHandler::Handle(const EventData& record) {
    // A record for which the common mapping gives no parameters is dropped without a log.
    if (auto parameters = ServiceMappings::Common(record, {.tutorials = true, .payments = true}))
        Device::OutsideAnalyticsSdk::Current()->EngineCustomEvent(record.Name(), *parameters);
}

}  // namespace Quorlin::Game
