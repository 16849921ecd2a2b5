#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/shop/BankType.h"

namespace Quorlin::Game {
class BaseSpecialOfferController;
}

namespace Quorlin::Game::Drive {

class Session;

/// The running player's offer of that type; none without a player or such an offer.
Core::Ref<BaseSpecialOfferController> OfferOf(BankType type);

/// A targeting that no player meets.
TargetingList Nobody();
/// Whether `targeting` is the one `Nobody` makes.
bool IsNobody(const TargetingList& targeting);

/// Narrows the running game to the offers of the given types (none for an empty list): the records of
/// every other offer type the game runs target no player, and those offers that run end now, until the
/// bank library is loaded again, so that their first windows do not come in the start-popup chain. It
/// steps the game until the bank and the offers have loaded.
void KeepOnlyOffers(Session& session, const std::vector<BankType>& kept);

/// Narrows the running game to the passes and timed events named ("pass", "short", "mysterycase",
/// "wheel"; none for an empty list): the records of the others target no player, a pass in play
/// ends and an event lets go of its record, so that their windows do not come in the start-popup
/// chain. It steps the game until the player has made them, and holds for the rest of the
/// scenario: once a loading run has loaded the library again (a new language, a sign-in), the
/// others are kept out of the new player in the frame they come back.
void KeepOnlyEvents(Session& session, const std::vector<std::string>& kept);

}  // namespace Quorlin::Game::Drive
