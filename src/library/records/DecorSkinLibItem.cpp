/*
 * Links a decor skin to its decor record and asks the player port whether the skin is owned.
 * PostLoad must run after decorId is read, or the link keeps id 0.
 */
#include "library/records/DecorSkinLibItem.h"

#include "library/records/DecorLibrary.h"
#include "library/records/RecordPorts.h"

namespace Quorlin::Game {

void DecorSkinLibItem::PostLoad() { _decor.SetId(decorId); }

Core::Shared<DecorLibItem> DecorSkinLibItem::Decor() const { return _decor.Get(); }

bool DecorSkinLibItem::IsOwned() const {
    auto decor = Decor();
    auto* player = RecordPorts::Player();
    // Without a decor record or a wired player the skin counts as not owned.
    return decor && player && player->HasDecorSkin(decor->scenePath, systemId);
}

}  // namespace Quorlin::Game
