/*
 * Serves the quest record's reward set, with BuiltOnce filling `_drops` from `drop`.
 */
#include "library/records/QuestDropLibItem.h"

#include "library/rewards/BuiltOnce.h"

namespace Quorlin::Game {

const Game::Drops& QuestDropLibItem::GetDrops() const { return BuiltOnce(_drops, drop); }

}  // namespace Quorlin::Game
