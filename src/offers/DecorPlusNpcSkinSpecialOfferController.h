#pragma once

#include "offers/SingleItemOffer.h"
#include "offers/WithDecorPlusNpcSkinSpecialOfferController.h"

namespace Quorlin::Game {

/// The decor plus character-skin offer: one bank item at a time.
class DecorPlusNpcSkinSpecialOfferController : public SingleItemOffer<WithDecorPlusNpcSkinSpecialOfferController> {
public:
    using SingleItemOffer::SingleItemOffer;
};

}  // namespace Quorlin::Game
