#include <gtest/gtest.h>

#include "library/records/BankType.h"
#include "offers/OfferFixture.h"
#include "offers/SubscriptionOfferController.h"

namespace Quorlin::Game::Testing {
namespace {

class SubscriptionOfferWindowTest : public OfferTest {};

TEST_F(SubscriptionOfferWindowTest, AnAddedOfferRunsByTheSameChecks) {
    At(0);
    Start();
    SetLevel(1);
    Finalize();
    Check();
    auto offer = Offers()->AddOffer(BankType::SubscriptionDisposable);
    ASSERT_TRUE(offer);
    EXPECT_EQ(Offers()->AddOffer(BankType::SubscriptionDisposable).Get(), offer.Get());
    CheckAt(1);
    EXPECT_TRUE(IsRunning(BankType::SubscriptionDisposable));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
