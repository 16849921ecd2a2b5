#include "net/analytics/services/ServiceMappings.h"

#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/AdsData.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/MetaData.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/records/PaymentsData.h"
#include "net/analytics/records/TutorialData.h"

namespace Quorlin::Game::ServiceMappings {

using AnalyticsSupport::Add;
namespace Name = GameEventName;

namespace {
constexpr std::string_view EventLevelType = "event";
}

Device::AnalyticsParameters Level(const LevelData& record, bool withLevelName) {
    auto parameters = record.GetSharedData();
    Add(parameters, "level_id", record.level_id);
    if (withLevelName) Add(parameters, "level_name", record.level_name);
    Add(parameters, "type", record.type);
    if (record.type == EventLevelType) Add(parameters, "subtype", record.subtype);
    return parameters;
}

Device::AnalyticsParameters Cutscene(const MetaData& record) {
    auto parameters = record.GetSharedData();
    Add(parameters, "scene_id", record.scene_id);
    Add(parameters, "timeline_name", record.timeline_name);
    Add(parameters, "scene_duration", record.scene_duration);
    Add(parameters, "scene_first_tap", record.scene_first_tap);
    Add(parameters, "tap_count", record.tap_count);
    return parameters;
}

Device::AnalyticsParameters TutorialStep(const EventData& record) {
    const auto& game = static_cast<const GameEventData&>(record);
    auto parameters = game.GetSharedData();
    const auto* tutorial = dynamic_cast<const TutorialData*>(&record);
    Add(parameters, "step", tutorial ? tutorial->step : 0u);
    return parameters;
}

Device::AnalyticsParameters Notification(const NotificationData& record) {
    auto parameters = record.GetSharedData();
    Add(parameters, "id", record.id);
    return parameters;
}

Device::AnalyticsParameters Payment(const PaymentsData& record) {
    auto parameters = record.GetSharedData();
    Add(parameters, "type", record.type);
    Add(parameters, "transaction_id", record.transaction_id);
    Add(parameters, "bank_id", record.bank_id);
    Add(parameters, "net", record.net);
    Add(parameters, "gross", record.gross);
    return parameters;
}

Device::AnalyticsParameters AdReward(const AdsData& record) {
    auto parameters = record.GetSharedData();
    Add(parameters, "place", record.place);
    Add(parameters, "hard_by_ads", record.hard_by_ads);
    Add(parameters, "life_by_ads", record.life_by_ads);
    return parameters;
}

bool IsLevelEvent(std::string_view name) {
    return name == Name::StartLevel || name == Name::FailedLevel || name == Name::CompleteLevel;
}

bool IsCutsceneEvent(std::string_view name) {
    return name == Name::StartCutsceneMeta || name == Name::FinishCutsceneMeta;
}

bool IsTutorialEvent(std::string_view name) {
    return name == Name::StartTutorial || name == Name::CompleteTutorial || name == Name::FailTutorial;
}

bool IsNotificationEvent(std::string_view name) {
    return name == Name::SendNotification || name == Name::ClickNotification;
}

bool IsMappedPaymentEvent(std::string_view name) {
    return name == Name::StartLevelInApp || name == Name::InsideLevelInApp || name == Name::FailLevelInApp ||
           name == Name::MainLocationInApp || name == Name::LivesWindowInApp || name == Name::QuestWindowInApp;
}

}  // namespace Quorlin::Game::ServiceMappings
