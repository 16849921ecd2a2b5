/*
 * Sets up the shared two-item base with the Simple rules, which use no market item, and adds
 * overloads that take a bare bank item id and forward it as a Bank part.
 */
#pragma once

#include "offers/PairedItemOffer.h"

namespace Quorlin::Game {

/// Two bank items of equal `sequence`, bought separately; bought when both are.
class SimpleSpecialOfferController : public PairedItemOffer<BaseSpecialOfferController> {
public:
    SimpleSpecialOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data)
        : PairedItemOffer(type, std::move(data), PairedSet::Rules::Simple) {}

    using PairedItemOffer::OnSubItemBought;
    using PairedItemOffer::TestSubItemBought;
    // The using declarations above are needed: without them this overload would hide the base one
    // it calls.
    bool TestSubItemBought(std::int32_t bankItemId) const {
        return TestSubItemBought(OfferSubItemType::Bank, bankItemId);
    }
    void OnSubItemBought(std::int32_t bankItemId, std::int32_t timeStamp, bool& isAllBought) {
        OnSubItemBought(OfferSubItemType::Bank, bankItemId, timeStamp, isAllBought);
    }
};

}  // namespace Quorlin::Game
