#pragma once

#include "offers/PairedItemOffer.h"
#include "offers/WithNpcSkinSpecialOfferController.h"

namespace Quorlin::Game {

/// Two bank items of one bundle that give character skins; bought when both are.
class DoubleSpecialOfferWithSkinController : public PairedItemOffer<WithNpcSkinSpecialOfferController> {
public:
    DoubleSpecialOfferWithSkinController(BankType type, Core::Shared<Save::SpecialOfferItem> data)
        : PairedItemOffer(type, std::move(data), PairedSet::Rules::Double) {}
};

}  // namespace Quorlin::Game
