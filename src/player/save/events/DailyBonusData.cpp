/*
 * Binds the daily bonus progress to its stored form and copies all four fields, skipping
 * self-copies.
 */
#include "player/save/events/DailyBonusData.h"

#include "base/fields/Fields.h"

namespace Quorlin::Game::Save {

void DailyBonusData::Bind(Core::Fields& fields) { FIELDS(fields, currentDayIndex, lastPickupTime, libItemId, type); }

void DailyBonusData::CopyFrom(const DailyBonusData& source) {
    if (&source != this) *this = source;
}

}  // namespace Quorlin::Game::Save
