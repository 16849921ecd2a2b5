/*
 * Binds one skin's advert progress, including the stored `isEnough` flag.
 */
#include "player/save/story/SkinAdProgress.h"

#include "base/fields/Fields.h"

namespace Quorlin::Game::Save {

void SkinAdProgress::Bind(Core::Fields& fields) { FIELDS(fields, skinType, skinId, adCounter, isEnough); }

}  // namespace Quorlin::Game::Save
