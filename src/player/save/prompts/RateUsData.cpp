/*
 * Binds the rate-us state to the save fields and copies it whole; a copy onto itself is skipped
 * and nothing is shared afterwards.
 */
#include "player/save/prompts/RateUsData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void RateUsData::Bind(Core::Fields& fields) {
    FIELDS(fields, lastShowStamp, rating, completedBuildVersion, completeStamp);
    ValueList(fields, "nativeShows", nativeShows);
    FIELDS(fields, lastShowSessionId, rewardToAddId);
}

void RateUsData::CopyFrom(const RateUsData& source) {
    if (&source != this) *this = source;
}

}  // namespace Quorlin::Game::Save
