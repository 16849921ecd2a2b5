/*
 * Builds a day's reward set from `dayDrop`, keeping it in `_drop`.
 */
#include "library/records/events/DailyLibItem.h"

#include "library/rewards/BuiltOnce.h"

namespace Quorlin::Game {

const Game::Drops& DailyLibItem::Day::Drop() const { return BuiltOnce(_drop, dayDrop); }

}  // namespace Quorlin::Game
