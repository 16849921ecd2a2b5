/*
 * Borrows the scene decor offer's listing, so of the two goods only the first decor skin adds a
 * bundle to wait for.
 */
#include "offers/WithDecorPlusNpcSkinSpecialOfferController.h"

#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "offers/OfferPorts.h"
#include "offers/WithSceneDecorSpecialOfferController.h"

namespace Quorlin::Game {

// When this is false the base requests no extra bundles.
bool WithDecorPlusNpcSkinSpecialOfferController::AdditionallyCheck() { return OfferPorts::HasSceneDecorController(); }

bool WithDecorPlusNpcSkinSpecialOfferController::TryAddAdditionalFactories() {
    return WithSceneDecorSpecialOfferController::TryAddSceneDecorFactory(*this, _dropData, MainBankId());
}

}  // namespace Quorlin::Game
