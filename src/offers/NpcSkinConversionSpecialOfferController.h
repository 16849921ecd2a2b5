#pragma once

#include "offers/SingleItemOffer.h"
#include "offers/WithNpcSkinSpecialOfferController.h"

namespace Quorlin::Game {

/// The character-skin offer sold through the store: one bank item at a time.
class NpcSkinConversionSpecialOfferController : public SingleItemOffer<WithNpcSkinSpecialOfferController> {
public:
    using SingleItemOffer::SingleItemOffer;
};

}  // namespace Quorlin::Game
