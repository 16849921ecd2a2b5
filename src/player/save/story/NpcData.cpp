/*
 * Binds character skin records to their stored fields and copies the character list by cloning
 * each entry, with a self-copy leaving the list as it is.
 */
#include "player/save/story/NpcData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void NpcStateItem::Bind(Core::Fields& fields) {
    FIELDS(fields, id, npcPath);
    ValueList(fields, "selectedSkins", selectedSkins);
    ValueList(fields, "availableSkins", availableSkins);
    ValueList(fields, "paidSkins", paidSkins);
    FIELDS(fields, enabled);
}

void NpcData::Bind(Core::Fields& fields) { RecordList(fields, "npcs", npcs); }

void NpcData::CopyFrom(const NpcData& source) {
    if (&source != this) npcs = CloneList(source.npcs);
}

}  // namespace Quorlin::Game::Save
