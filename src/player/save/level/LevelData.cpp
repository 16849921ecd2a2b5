/*
 * Binds level progress to the save fields and copies it between records, passing the copied level
 * order on to analytics.
 */
#include "player/save/level/LevelData.h"

#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void PlannedLevelInfo::Bind(Core::Fields& fields) { FIELDS(fields, LevelId, LevelType); }

void LevelData::Bind(Core::Fields& fields) {
    FIELDS(fields, isPlayingLevel, lastPlayedSeed, levelType, isPlayingEventLevel, currentLevelOrder, winStreak,
           failStreak, usualFailStreak, lastUsualEaseName);
    // A planned level that is none is written as a record of defaults, like every record.
    if (fields.Reading()) {
        // A missing or null record leaves `plannedLevel` as it was; it does not clear it.
        if (fields.Has("plannedLevel") && !fields.IsNull("plannedLevel")) {
            // Starts from the current plan, so whatever the read leaves alone keeps its value.
            PlannedLevelInfo planned = plannedLevel.value_or(PlannedLevelInfo{});
            Core::Field(fields, "plannedLevel", planned);
            plannedLevel = planned;
        }
    } else {
        PlannedLevelInfo planned = plannedLevel.value_or(PlannedLevelInfo{});
        Core::Field(fields, "plannedLevel", planned);
    }
    ValueList(fields, "playedRecommendedSeeds", playedRecommendedSeeds);
}

void LevelData::CopyFrom(const LevelData& source) {
    if (&source == this) return;
    // The whole-object assignment below overwrites these two, so they are saved first and put back
    // after it.
    const auto keptType = levelType;
    const auto keptEase = lastUsualEaseName;
    *this = source;
    levelType = keptType;
    lastUsualEaseName = keptEase;
    // Runs after the assignment so that it reports the new order; a self-copy returns earlier and
    // reports nothing.
    FirebaseAnalyticsService::SetUserMetadata("currentLevelOrder", std::to_string(currentLevelOrder));
}

}  // namespace Quorlin::Game::Save
