/*
 * Binds the lives counters to the save fields and copies the whole record, skipping a copy onto
 * itself.
 */
#include "player/save/level/LivesData.h"

#include "base/fields/Fields.h"

namespace Quorlin::Game::Save {

void LivesData::Bind(Core::Fields& fields) {
    FIELDS(fields, count, lastAutoIncrementStamp, infiniteLivesEndStamp, maxCount);
}

void LivesData::CopyFrom(const LivesData& source) {
    if (&source != this) *this = source;
}

}  // namespace Quorlin::Game::Save
