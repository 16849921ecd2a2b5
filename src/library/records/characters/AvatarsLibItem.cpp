/*
 * Decides whether an avatar is on offer; an unpaid one is refused before targeting is checked.
 */
#include "library/records/characters/AvatarsLibItem.h"

#include "library/LibraryPorts.h"

namespace Quorlin::Game {

bool AvatarsLibItem::IsAvailable() const {
    return IsPaid() && LibraryPorts::Get().CheckTargeting(paidSettings.Targeting());
}

}  // namespace Quorlin::Game
