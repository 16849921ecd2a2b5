#include "net/analytics/services/AmplitudeAnalyticsService.h"

#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/services/ServiceMappings.h"

namespace Quorlin::Game {

namespace {
/// Completed levels are reported for the first level and every tenth.
constexpr std::uint32_t LevelReportStep = 10;
}  // namespace

std::int32_t AmplitudeAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::Amplitude); }

std::unique_ptr<IServiceLogger> AmplitudeAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<AmplitudeDefaultHandler, AmplitudeCustomHandler>(*this);
}

// The back end has no sender in this game: the maps are built and dropped.
void AmplitudeCustomHandler::Handle(const EventData& record) {
    const auto& name = record.Name();
    if (name == GameEventName::CompleteLevel) {
        const auto* level = dynamic_cast<const LevelData*>(&record);
        if (!level || !AnalyticsSupport::HasLevelController()) return;
        if (level->level != 1 && level->level % LevelReportStep != 0) return;
        (void)ServiceMappings::Level(*level, false);
    } else if (ServiceMappings::IsNotificationEvent(name)) {
        if (const auto* notification = dynamic_cast<const NotificationData*>(&record))
            (void)ServiceMappings::Notification(*notification);
    }
}

}  // namespace Quorlin::Game
