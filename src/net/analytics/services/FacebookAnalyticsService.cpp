/*
 * Forwards game records to the social network as app events under their own names, tutorials
 * included. Readiness is that of the sign-in SDK, asked on each call, while the events go out
 * through the separate analytics SDK.
 */
#include "net/analytics/services/FacebookAnalyticsService.h"

#include "device/sdks/OutsideAnalyticsSdk.h"
#include "device/sdks/SocialSignInSdk.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/EventData.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/services/ServiceMappings.h"

namespace Quorlin::Game {

bool FacebookAnalyticsService::IsInitialized() const { return Device::SocialSignInSdk::Current()->IsInitialized(); }

std::int32_t FacebookAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::Facebook); }

std::unique_ptr<IServiceLogger> FacebookAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<FacebookDefaultHandler, FacebookCustomHandler>(*this);
}

// A record for which the common mapping gives no parameters is dropped without a log.
void FacebookCustomHandler::Handle(const EventData& record) {
    // Payments are not sent to this back end.
    if (auto parameters = ServiceMappings::Common(record, {.tutorials = true}))
        Device::OutsideAnalyticsSdk::Current()->LogAppEvent(record.Name(), *parameters);
}

}  // namespace Quorlin::Game
