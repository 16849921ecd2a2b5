/*
 * Serves the record's reward set from `_drops`, which BuiltOnce fills from `drop`.
 */
#include "library/records/DropsLibItem.h"

#include "library/rewards/BuiltOnce.h"

namespace Quorlin::Game {

const Game::Drops& DropsLibItem::GetDrops() const { return BuiltOnce(_drops, drop); }

}  // namespace Quorlin::Game
