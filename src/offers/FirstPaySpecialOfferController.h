#pragma once

#include "offers/SingleItemOffer.h"
#include "offers/WithSceneDecorSpecialOfferController.h"

namespace Quorlin::Game {

/// The first-purchase offer: one bank item at a time with the room decor it gives.
class FirstPaySpecialOfferController : public SingleItemOffer<WithSceneDecorSpecialOfferController> {
public:
    using SingleItemOffer::SingleItemOffer;
};

}  // namespace Quorlin::Game
