/*
 * Links a decor variant to its decor record and asks the player about ownership.
 */
#include "library/records/decor/DecorSkinLibItem.h"

#include "library/records/RecordPorts.h"
#include "library/records/decor/DecorLibrary.h"

namespace Quorlin::Game {

void DecorSkinLibItem::PostLoad() { _decor.SetId(decorId); }

Core::Shared<DecorLibItem> DecorSkinLibItem::Decor() const { return _decor.Get(); }

bool DecorSkinLibItem::IsOwned() const {
    auto decor = Decor();
    auto* player = RecordPorts::Player();
    // A missing decor or player gives false; the decor check must precede reading `scenePath`.
    return decor && player && player->HasDecorSkin(decor->scenePath, systemId);
}

}  // namespace Quorlin::Game
