/*
 * Binds the background choice to the save fields and copies one record over another; copying onto
 * itself does nothing.
 */
#include "player/save/level/BackgroundData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void BackgroundData::Bind(Core::Fields& fields) {
    FIELDS(fields, selected);
    ValueList(fields, "available", available);
}

void BackgroundData::CopyFrom(const BackgroundData& source) {
    if (&source != this) *this = source;
}

}  // namespace Quorlin::Game::Save
