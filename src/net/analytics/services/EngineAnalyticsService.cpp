#include "net/analytics/services/EngineAnalyticsService.h"

#include "device/OutsideAnalyticsSdk.h"
#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/MetaData.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/records/PaymentsData.h"
#include "net/analytics/services/ServiceMappings.h"

namespace Quorlin::Game {

bool EngineAnalyticsService::IsInitialized() const {
    return Device::OutsideAnalyticsSdk::Current()->EngineAnalyticsEnabled();
}

std::int32_t EngineAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::Engine); }

std::unique_ptr<IServiceLogger> EngineAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<EngineDefaultHandler, EngineCustomHandler>(*this);
}

namespace {
std::optional<Device::AnalyticsParameters> EngineParameters(const EventData& record) {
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
    if (IsMappedPaymentEvent(name)) {
        const auto* payment = dynamic_cast<const PaymentsData*>(&record);
        return payment ? std::optional(Payment(*payment)) : std::nullopt;
    }
    if (IsNotificationEvent(name)) {
        const auto* notification = dynamic_cast<const NotificationData*>(&record);
        return notification ? std::optional(Notification(*notification)) : std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

void EngineCustomHandler::Handle(const EventData& record) {
    if (auto parameters = EngineParameters(record))
        Device::OutsideAnalyticsSdk::Current()->EngineCustomEvent(record.Name(), *parameters);
}

}  // namespace Quorlin::Game
