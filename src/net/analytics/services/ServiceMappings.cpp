/*
 * Builds the parameter maps for outside analytics services and chooses the builder that fits an
 * event. Common tests the event name first and then casts the record to the class that the builder
 * needs, so a matching name on the wrong class normally gives nothing. The builders keep no state
 * and can also be called directly, which is the way to reach AdReward, since Common does not use
 * it.
 */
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

// The subtype key is present just for one level type: a record of type "event" yields level_id,
// type and subtype, while one of another type yields level_id and type without a subtype key.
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

// Takes the wide GameEventData, so a record that is not a TutorialData still gets a "step" key,
// with the value 0. A 0 can thus also be the record's real step.
Device::AnalyticsParameters TutorialStep(const GameEventData& record) {
    auto parameters = record.GetSharedData();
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

namespace {
// One Record parameter ties the cast to the builder's argument type, so pairing a class with the
// wrong builder fails to compile.
template <class Record>
std::optional<Device::AnalyticsParameters> As(const EventData& record,
                                              Device::AnalyticsParameters (*map)(const Record&)) {
    const auto* typed = dynamic_cast<const Record*>(&record);
    return typed ? std::optional(map(*typed)) : std::nullopt;
}
}  // namespace

// The flags in taken are tested before the names they guard. With taken.tutorials false, a
// StartTutorial event falls through to the final nullopt.
std::optional<Device::AnalyticsParameters> Common(const EventData& record, Taken taken) {
    const auto& name = record.Name();
    if (IsLevelEvent(name)) {
        const auto* level = dynamic_cast<const LevelData*>(&record);
        if (!level) return std::nullopt;
        // Only completion depends on the level controller; started and failed levels are mapped
        // without that check.
        if (name == Name::CompleteLevel && !AnalyticsSupport::HasLevelController()) return std::nullopt;
        return Level(*level, taken.levelName);
    }
    if (IsCutsceneEvent(name)) return As<MetaData>(record, &Cutscene);
    if (IsNotificationEvent(name)) return As<NotificationData>(record, &Notification);
    if (taken.tutorials && IsTutorialEvent(name)) return As<GameEventData>(record, &TutorialStep);
    if (taken.payments && IsMappedPaymentEvent(name)) return As<PaymentsData>(record, &Payment);
    return std::nullopt;
}

// A name added here must belong to a record derived from LevelData, otherwise Common returns
// nullopt for it.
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

// The mystery case and battle pass purchases are not in this list, so Common gives nothing for
// them even when taken.payments is set.
bool IsMappedPaymentEvent(std::string_view name) {
    return name == Name::StartLevelInApp || name == Name::InsideLevelInApp || name == Name::FailLevelInApp ||
           name == Name::MainLocationInApp || name == Name::LivesWindowInApp || name == Name::QuestWindowInApp;
}

}  // namespace Quorlin::Game::ServiceMappings
