#pragma once

#include <optional>
#include <string_view>

#include "device/sdks/AnalyticsParameter.h"

namespace Quorlin::Game {

class EventData;
class GameEventData;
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
Device::AnalyticsParameters TutorialStep(const GameEventData& record);
/// "id".
Device::AnalyticsParameters Notification(const NotificationData& record);
/// "type", "transaction_id", "bank_id", "net", "gross".
Device::AnalyticsParameters Payment(const PaymentsData& record);
/// "place", "hard_by_ads", "life_by_ads".
Device::AnalyticsParameters AdReward(const AdsData& record);

/// Which of the common events a back end takes, and how it maps them.
struct Taken {
    bool levelName = false;  ///< levels carry "level_name"
    bool tutorials = false;  ///< "START_TUTORIAL", "COMPLETE_TUTORIAL", "FAIL_TUTORIAL"
    bool payments = false;   ///< the main payment places and the quest window
};

/// The parameters of a common event (levels, cutscenes, notifications, and what `taken` adds),
/// or nothing when the back end does not take it. "COMPLETE_LEVEL" is taken only while a player
/// with a level controller exists.
std::optional<Device::AnalyticsParameters> Common(const EventData& record, Taken taken);

bool IsLevelEvent(std::string_view name);
bool IsCutsceneEvent(std::string_view name);
bool IsTutorialEvent(std::string_view name);
bool IsNotificationEvent(std::string_view name);
/// The payment events that the engine's analytics maps.
bool IsMappedPaymentEvent(std::string_view name);

}  // namespace ServiceMappings
}  // namespace Quorlin::Game
