#include <gtest/gtest.h>

#include <chrono>

#include "device/desktop/StandInDialogs.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchaseFlow.h"
#include "monetization/purchasing/StoreFixture.h"
#include "net/server/PingController.h"
#include "net/server/transport/SystemData.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/TestOffers.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr std::int32_t MoneyBoxBank = SampleBank::MoneyBox;  ///< its record's own drop is 200

/// What the box holds when it is paid, and what the purchase then grants.
struct BoxCase {
    const char* name;
    std::int32_t collected;
    std::int32_t granted;
};

class PendingOfferPurchaseTest : public StoreTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    /// The money box runs from the first level, holding 100 to 300 crystals.
    void SetUp() override {
        StoreTest::SetUp();
        UseTestOffers();
    }
    Ref<MoneyBoxSpecialOfferController> Box() {
        return player->SpecialOffers()->GetOffer<MoneyBoxSpecialOfferController>(BankType::MoneyBox);
    }
    /// The server's time arrives (as with the first answer that brings it), then frames until
    /// the offers have had a check.
    void WaitForOffers() {
        SystemData system;
        system.time = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        PingController::Instance()->OnSystemGet(system);
        for (int i = 0; i < 5 && !player->SpecialOffers()->IsStarted(); ++i)
            Frames(SpecialOffersController::UPDATE_SKIP_FRAME_COUNT + 1, 1.0f / 60);
        ASSERT_TRUE(player->SpecialOffers()->IsStarted());
    }
};

// A money box paid just before the game stopped is paid out from the box at the next start, and
// the box counts as bought: it neither runs on nor pays a second time.
TEST_P(PendingOfferPurchaseTest, APaidMoneyBoxIsGrantedFromTheBoxOnceAndEndsTheBox) {
    const auto& c = GetParam();
    Launch();
    WaitForOffers();
    ASSERT_TRUE(Box()->IsActive(-1));
    Box()->AddCollectedCoinCount(c.collected);
    player->ForcedSave();
    const auto before = Crystals();

    auto flow = PurchaseFlow::Create();
    ASSERT_EQ(flow->Buy(Bank(MoneyBoxBank), {}), PurchaseFlow::EStart::Started);
    flow.Reset();  // the window is gone before the store answers
    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    Crash();

    Launch();
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    Settle();
    EXPECT_EQ(Crystals(), before + c.granted);
    EXPECT_FALSE(player->GetData()->billing->pendingPayment);
    EXPECT_TRUE(Box()->IsBought());
    WaitForOffers();
    EXPECT_FALSE(Box()->IsActive(-1));

    Crash();
    Launch();
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    Settle();
    EXPECT_EQ(Crystals(), before + c.granted);
    EXPECT_TRUE(Box()->IsBought());
}

INSTANTIATE_TEST_SUITE_P(Boxes, PendingOfferPurchaseTest,
                         ::testing::Values(BoxCase{"what the box holds", 120, 120},
                                           BoxCase{"an empty box pays its capacity", 0, 300}));

}  // namespace
}  // namespace Quorlin::Game::Testing
