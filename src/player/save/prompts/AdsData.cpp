/*
 * Binds the ad counters, in total and per place, to the save fields and copies them between
 * records.
 */
#include "player/save/prompts/AdsData.h"

#include "library/records/prompts/EAdsPlace.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void AdsInfo::Bind(Core::Fields& fields) { FIELDS(fields, place, showCount, showAdLastTimeStamp); }

void AdsData::Bind(Core::Fields& fields) {
    RecordList(fields, "ads", ads);
    FIELDS(fields, showAdLastTimeStamp, lastDayTimestamp, startLevelBoostId, failLivesShowCount,
           showroomFailLivesShowCount);
}

void AdsData::CopyFrom(const AdsData& source) {
    if (&source == this) return;
    // Goes through CloneList because assigning the vector would copy only the handles, and a count
    // raised in one record would then show in the other.
    ads = CloneList(source.ads);
    showAdLastTimeStamp = source.showAdLastTimeStamp;
    lastDayTimestamp = source.lastDayTimestamp;
    startLevelBoostId = source.startLevelBoostId;
    failLivesShowCount = source.failLivesShowCount;
    showroomFailLivesShowCount = source.showroomFailLivesShowCount;
}

}  // namespace Quorlin::Game::Save
