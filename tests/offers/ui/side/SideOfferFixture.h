#pragma once

#include <vector>

#include "offers/OfferArtFixture.h"

namespace Quorlin::Game::Testing {

/// The real player's offers at level 10 with their art answered from web bundles: the money
/// box and the skin offer run and are ready to show once `StartOffers` returns.
class SideOfferTest : public OfferArtTest {
protected:
    void StartOffers() {
        CheckAt(1);
        Deliver();
        ASSERT_EQ(Active(), (std::vector<BankType>{BankType::MoneyBox, BankType::NpcSkinConversion}));
        ASSERT_TRUE(Offer(BankType::NpcSkinConversion)->IsReadyToShow(Server(1)));
    }
};

}  // namespace Quorlin::Game::Testing
