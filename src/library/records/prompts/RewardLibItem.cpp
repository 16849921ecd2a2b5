/*
 * Builds the reward set from `_drop` through `BuiltOnce`, with `_builtDrop` as its cache.
 */
#include "library/records/prompts/RewardLibItem.h"

#include "library/rewards/BuiltOnce.h"

namespace Quorlin::Game {

const Game::Drops& RewardLibItem::Drop() const { return BuiltOnce(_builtDrop, _drop); }

}  // namespace Quorlin::Game
