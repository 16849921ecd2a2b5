/*
 * Binds boost records to the save fields and copies them between records.
 */
#include "player/save/level/BoostData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void BoostItem::Bind(Core::Fields& fields) { FIELDS(fields, id, count, unlimited, endTimestamp); }

void BoostData::Bind(Core::Fields& fields) {
    RecordList(fields, "boosts", boosts);
    ValueList(fields, "boostsIdHasUsedOnce", boostsIdHasUsedOnce);
    FIELDS(fields, unlimitedBoostEndStamp);
}

void BoostData::CopyFrom(const BoostData& source) {
    if (&source == this) return;
    // The list holds shared handles, so a plain vector copy would leave both records pointing at
    // the same BoostItem objects.
    boosts = CloneList(source.boosts);
    boostsIdHasUsedOnce = source.boostsIdHasUsedOnce;
    unlimitedBoostEndStamp = source.unlimitedBoostEndStamp;
}

}  // namespace Quorlin::Game::Save
