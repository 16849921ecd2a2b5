#pragma once

#include <vector>

#include "library/records/BankType.h"
#include "library/records/ResponseTargeting.h"

namespace Quorlin::Game::Drive {

class Session;

/// A targeting that no player meets.
TargetingList Nobody();

/// Narrows the running game to the offers of the given types (none for an empty list): the records of
/// every other offer type the game runs target no player, and those offers that run end now, until the
/// bank library is loaded again, so that their first windows do not come in the start-popup chain. It
/// steps the game until the bank and the offers have loaded.
void KeepOnlyOffers(Session& session, const std::vector<BankType>& kept);

}  // namespace Quorlin::Game::Drive
