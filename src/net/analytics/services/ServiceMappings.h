#pragma once

#include <string_view>

#include "device/AnalyticsParameter.h"

namespace Quorlin::Game {

class EventData;
class LevelData;
class MetaData;
class NotificationData;
class PaymentsData;
class AdsData;

/// The parameter maps that several outside services build alike, each starting from the
/// record's shared map.
namespace ServiceMappings {

/// "level_id", optionally "level_name", "type" and, for the type "event", "subtype".
Device::AnalyticsParameters Level(const LevelData& record, bool withLevelName);
/// "scene_id", "timeline_name", "scene_duration", "scene_first_tap", "tap_count".
Device::AnalyticsParameters Cutscene(const MetaData& record);
/// "step".
Device::AnalyticsParameters TutorialStep(const EventData& record);
/// "id".
Device::AnalyticsParameters Notification(const NotificationData& record);
/// "type", "transaction_id", "bank_id", "net", "gross".
Device::AnalyticsParameters Payment(const PaymentsData& record);
/// "place", "hard_by_ads", "life_by_ads".
Device::AnalyticsParameters AdReward(const AdsData& record);

bool IsLevelEvent(std::string_view name);
bool IsCutsceneEvent(std::string_view name);
bool IsTutorialEvent(std::string_view name);
bool IsNotificationEvent(std::string_view name);
/// The payment events that the engine's analytics maps.
bool IsMappedPaymentEvent(std::string_view name);

}  // namespace ServiceMappings
}  // namespace Quorlin::Game
