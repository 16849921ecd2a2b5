/*
 * Decides whether a skin can be offered for payment or for adverts, building on the subclass's
 * IsOwned.
 */
#include "library/records/SkinLibItem.h"

#include "library/LibraryPorts.h"

namespace Quorlin::Game {

bool SkinLibItem::IsAvailablePaid() const {
    // The order matters for cost: targeting is checked only for a paid skin the player does not
    // own.
    return !IsOwned() && IsPaid() && LibraryPorts::Get().CheckTargeting(paidSettings.Targeting());
}

bool SkinLibItem::IsAvailableAds() const {
    return IsAvailablePaid() && paidSettings.PaidType() == PaidSettings::EPaidType::Ads;
}

}  // namespace Quorlin::Game
