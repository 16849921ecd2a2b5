/*
 * Serves the hardness record's reward set, with BuiltOnce filling `_drops` from `drop`.
 */
#include "library/records/LevelHardnessLibItem.h"

#include "library/rewards/BuiltOnce.h"

namespace Quorlin::Game {

const Game::Drops& LevelHardnessLibItem::GetDrops() const { return BuiltOnce(_drops, drop); }

}  // namespace Quorlin::Game
