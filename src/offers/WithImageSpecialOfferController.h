#pragma once

#include "offers/PairedItemOffer.h"
#include "offers/WithSceneDecorSpecialOfferController.h"

namespace Quorlin::Game {

/// Two bank items of one bundle and the market item of that bundle (a room decor for in-game
/// currency or an advert); bought when all three parts are.
class WithImageSpecialOfferController : public PairedItemOffer<WithSceneDecorSpecialOfferController> {
public:
    WithImageSpecialOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data)
        : PairedItemOffer(type, std::move(data), PairedSet::Rules::WithImage) {}

    const Core::Shared<MarketLibItem>& CurrentMarketItem() const { return _set.CurrentMarketItem(); }
};

}  // namespace Quorlin::Game
