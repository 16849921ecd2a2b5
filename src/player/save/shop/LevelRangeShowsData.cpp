/*
 * Counts how often a bank offer was shown within its current level range, with one entry looked up
 * by bank id. The list is made lazily, on the first add or the first read that finds one, so the
 * methods must cope with having none. An entry has to be added before its range or count can be
 * updated.
 */
#include "player/save/shop/LevelRangeShowsData.h"

#include "framework/Debug.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void LevelRangeShowItem::Bind(Core::Fields& fields) {
    FIELDS(fields, bankId, currentNumOfShows, currentMin, currentMax);
}

void LevelRangeShowsData::Bind(Core::Fields& fields) {
    // A record without a list writes an empty one; reading one back makes the list.
    if (fields.Reading() && (!fields.Has("levelRangeShowItems") || fields.IsNull("levelRangeShowItems"))) return;
    if (!levelRangeShowItems) {
        // Writes a temporary empty list, so that saving does not create a list in the record.
        if (!fields.Reading()) {
            Items none;
            RecordList(fields, "levelRangeShowItems", none);
            return;
        }
        levelRangeShowItems = MakeShared<Items>();
    }
    // Reads into the existing list object, so a record sharing that list sees the result as well.
    RecordList(fields, "levelRangeShowItems", *levelRangeShowItems);
}

// Only the handle is copied: an entry added later through either record appears in both. A source
// without a list leaves this record without one.
void LevelRangeShowsData::CopyFrom(const LevelRangeShowsData& source) {
    if (&source != this) levelRangeShowItems = source.levelRangeShowItems;
}

// Skips empty handles, and the first match wins.
Shared<LevelRangeShowItem> LevelRangeShowsData::Find(std::int32_t bankId) const {
    if (!levelRangeShowItems) return {};
    for (const auto& item : *levelRangeShowItems)
        if (item && item->bankId == bankId) return item;
    return {};
}

// Does not look for an existing entry. A second one for the same bank id would sit behind the
// first, which Find would go on returning.
void LevelRangeShowsData::AddNewLevelRangeShowItem(std::int32_t bankId, std::int32_t min, std::int32_t max,
                                                   std::int32_t shows) {
    if (!levelRangeShowItems) levelRangeShowItems = MakeShared<Items>();
    auto item = MakeShared<LevelRangeShowItem>();
    item->bankId = bankId;
    item->currentMin = min;
    item->currentMax = max;
    item->currentNumOfShows = shows;
    levelRangeShowItems->push_back(item);
    QZ_LOG_FORMAT("New: {0} {1} shows: {2} bankId: {3}", min, max, shows, bankId);
}

// The count belongs to the range, so a new range starts at zero: an entry with range 1 to 10 and 3
// shows, moved to 11 to 20, has 0 shows.
void LevelRangeShowsData::UpdateCurrentMinMax(std::int32_t bankId, std::int32_t min, std::int32_t max) {
    auto item = Find(bankId);
    if (!item) {
        Core::Debug::LogErrorFormat("LevelRangeShow item is not found for bank id: {0} (UpdateCurrentMinMax)", bankId);
        return;
    }
    item->currentMin = min;
    item->currentMax = max;
    item->currentNumOfShows = 0;
    QZ_LOG_FORMAT("{0} {1} shows: {2} bankId: {3}", min, max, 0, bankId);
}

std::int32_t LevelRangeShowsData::GetBankShows(std::int32_t bankId) const {
    auto item = Find(bankId);
    // −1 tells a bank without an entry from one with an entry but no shows yet.
    return item ? item->currentNumOfShows : -1;
}

void LevelRangeShowsData::UpdateRangeShowItemShowCount(std::int32_t bankId) {
    auto item = Find(bankId);
    // An unknown bank id is logged and changes nothing; no entry is created for it.
    if (!item) {
        Core::Debug::LogErrorFormat("LevelRangeShow item is not found for bank id: {0} (UpdateRangeShowItemShowCount)",
                                    bankId);
        return;
    }
    ++item->currentNumOfShows;
    QZ_LOG_FORMAT("Updated: {0} {1} shows: {2} bankId: {3}", item->currentMin, item->currentMax,
                  item->currentNumOfShows, bankId);
}

}  // namespace Quorlin::Game::Save
