/*
 * Keeps the player's A/B test membership and tells the caller whether a mode switch changed it;
 * both modes go through SetData.
 */
#include "player/save/ABTestData.h"

#include "base/fields/Fields.h"

namespace Quorlin::Game::Save {

void ABTestData::Bind(Core::Fields& fields) { FIELDS(fields, id, libver, track, name); }

void ABTestData::CopyFrom(const ABTestData& source) {
    if (&source != this) *this = source;
}

bool ABTestData::SetData(std::int32_t newId, std::string newLibver, std::string newTrack, std::string newName) {
    // Compared before anything is stored, because the assignments below overwrite the old values.
    const bool changed = id != newId || libver != newLibver || track != newTrack || name != newName;
    id = newId;
    libver = std::move(newLibver);
    track = std::move(newTrack);
    name = std::move(newName);
    return changed;
}

// On a new record this returns true, since libver goes from empty to the text "null"; a second
// call returns false.
bool ABTestData::SetMainMode() { return SetData(0, std::string(MainLibver), {}, {}); }

bool ABTestData::SetAbMode(std::int32_t newId, std::string newLibver, std::string newTrack, std::string newName) {
    return SetData(newId, std::move(newLibver), std::move(newTrack), std::move(newName));
}

}  // namespace Quorlin::Game::Save
