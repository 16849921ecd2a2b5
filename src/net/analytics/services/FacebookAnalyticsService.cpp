#include "net/analytics/services/FacebookAnalyticsService.h"

#include "device/OutsideAnalyticsSdk.h"
#include "device/SocialSignInSdk.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/MetaData.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/services/ServiceMappings.h"

namespace Quorlin::Game {

bool FacebookAnalyticsService::IsInitialized() const { return Device::SocialSignInSdk::Current()->IsInitialized(); }

std::int32_t FacebookAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::Facebook); }

std::unique_ptr<IServiceLogger> FacebookAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<FacebookDefaultHandler, FacebookCustomHandler>(*this);
}

namespace {
// Payments have mappings of their own on this back end, but are not routed to it.
std::optional<Device::AnalyticsParameters> FacebookParameters(const EventData& record) {
    using namespace ServiceMappings;
    const auto& name = record.Name();
    if (IsLevelEvent(name)) {
        const auto* level = dynamic_cast<const LevelData*>(&record);
        if (!level) return std::nullopt;
        if (name == GameEventName::CompleteLevel && !AnalyticsSupport::HasLevelController()) return std::nullopt;
        return Level(*level, false);
    }
    if (IsTutorialEvent(name)) return TutorialStep(record);
    if (IsCutsceneEvent(name)) {
        const auto* meta = dynamic_cast<const MetaData*>(&record);
        return meta ? std::optional(Cutscene(*meta)) : std::nullopt;
    }
    if (IsNotificationEvent(name)) {
        const auto* notification = dynamic_cast<const NotificationData*>(&record);
        return notification ? std::optional(Notification(*notification)) : std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

void FacebookCustomHandler::Handle(const EventData& record) {
    if (auto parameters = FacebookParameters(record))
        Device::OutsideAnalyticsSdk::Current()->LogAppEvent(record.Name(), *parameters);
}

}  // namespace Quorlin::Game
