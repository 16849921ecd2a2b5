/*
 * Binds decor records to their stored fields and copies a whole decor document by cloning its
 * three lists, so later edits to one document's entries do not reach the other.
 */
#include "player/save/story/DecorData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void DecorItem::Bind(Core::Fields& fields) {
    FIELDS(fields, decorPath, state);
    ValueList(fields, "skins", skins);
}

void AdvProgress::Bind(Core::Fields& fields) { FIELDS(fields, skinId, adCounter); }

void PendingItem::Bind(Core::Fields& fields) { FIELDS(fields, id, isShowed, isPaid); }

void DecorData::Bind(Core::Fields& fields) {
    RecordList(fields, "decorItems", decorItems);
    RecordList(fields, "adsProgress", adsProgress);
    RecordList(fields, "pendingDecors", pendingDecors);
}

// Replaces all three lists, so entries held here before are dropped; copying onto itself changes
// nothing.
void DecorData::CopyFrom(const DecorData& source) {
    if (&source == this) return;
    decorItems = CloneList(source.decorItems);
    adsProgress = CloneList(source.adsProgress);
    pendingDecors = CloneList(source.pendingDecors);
}

}  // namespace Quorlin::Game::Save
