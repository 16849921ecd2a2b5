/*
 * Binds the gift state to the save fields and copies it whole; the members are plain values, so
 * assignment suffices.
 */
#include "player/save/prompts/OkGiftData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void OkGiftData::Bind(Core::Fields& fields) {
    FIELDS(fields, lastGenerateTime, currentGiftCount);
    ValueList(fields, "exceptedUids", exceptedUids);
}

void OkGiftData::CopyFrom(const OkGiftData& source) {
    if (&source != this) *this = source;
}

}  // namespace Quorlin::Game::Save
