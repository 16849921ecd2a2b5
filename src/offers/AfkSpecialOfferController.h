#pragma once

#include "offers/BaseSpecialOfferController.h"
#include "offers/SingleItemOffer.h"

namespace Quorlin::Game {

/// The comeback offer: one bank item at a time, ready to show once its own art is loaded.
class AfkSpecialOfferController : public SingleItemOffer<BaseSpecialOfferController> {
public:
    using SingleItemOffer::SingleItemOffer;
};

}  // namespace Quorlin::Game
