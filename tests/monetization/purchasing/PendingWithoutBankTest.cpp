#include <gtest/gtest.h>

#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/StoreFixture.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game::Testing {
namespace {

using PendingWithoutBankTest = StoreTest;

// A paid payment whose product the content library no longer sells: nothing can be granted, so
// nothing is shown, the payment stays for a library that sells it again, and the start goes on,
// at this entry and the next.
TEST_F(PendingWithoutBankTest, IsLoggedKeptAndShowsNothingAtEveryEntry) {
    Launch();
    Save::PendingPayment payment;
    payment.bankId = 987654;
    payment.storeId = "gone.product";
    payment.productInfo.PurchaseToken = "token-1";
    player->SetPendingPayment(payment);
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        errors.clear();
        int done = 0;
        GamePurchasingService::Instance()->TryGivePendingPurchase(Core::Callback<void()>::Unowned([&] { ++done; }));
        Settle();
        EXPECT_EQ(done, 1) << "the start-popup chain goes on";
        EXPECT_EQ(ports->restoreWindows, 0) << "no window for what cannot be given";
        EXPECT_EQ(ports->restoreOverlays, 0);
        ASSERT_TRUE(player->GetData()->billing->pendingPayment) << "the payment is kept";
        EXPECT_EQ(player->GetData()->billing->pendingPayment->bankId, 987654);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("TryGivePendingPurchase: bankItem is null"), std::string::npos);
    }
    errors.clear();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
