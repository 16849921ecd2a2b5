/*
 * Binds the avatar record to its stored form and copies it whole, skipping self-copies.
 */
#include "player/save/AvatarData.h"

#include "base/fields/Fields.h"

namespace Quorlin::Game::Save {

void AvatarData::Bind(Core::Fields& fields) { FIELDS(fields, nickname, avatarType, avatarLibItemId); }

void AvatarData::CopyFrom(const AvatarData& source) {
    if (&source != this) *this = source;
}

}  // namespace Quorlin::Game::Save
