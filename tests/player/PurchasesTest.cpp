/*
 * Checks how the player records purchases and callback reports, picks the library mode and limits
 * shop offers by level range. Each test runs on a session that the fixture has already started and
 * finalised, and most results are read straight from the save data that the player's calls have
 * changed. Shop items are built from short JSON texts, so a test spells out just the fields it
 * depends on.
 */
#include <gtest/gtest.h>

#include "base/fields/Json.h"
#include "device/KeyValueStore.h"
#include "library/records/shop/BankLibItem.h"
#include "net/analytics/PurchasedProductInfo.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/save/ABTestData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/shop/LevelRangeShowsData.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

// A parse failure is recorded without stopping the test, so the item is returned even then and
// later checks may fail as a consequence.
Shared<BankLibItem> Bank(const std::string& json) {
    auto bank = MakeShared<BankLibItem>();
    std::string error;
    EXPECT_TRUE(Core::Json::FromJson(json, *bank, &error)) << error;
    return bank;
}

class PurchasesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartAndFinalize();
    }
    Save::BillingData& Billing() { return *player->GetData()->billing; }
    // Writes the level into the save directly, so a test can jump up or down without finishing
    // levels.
    void AtLevel(std::uint32_t order) { player->GetData()->levels->currentLevelOrder = order; }
};

TEST_F(PurchasesTest, APurchaseNotifiedTwiceIsRecordedOnce) {
    auto bank = Bank(R"({"id": 31, "usdPrice": 1.625, "priceTargeting": 2.5, "identificator": "pack_31"})");
    Save::PendingPayment payment;
    payment.bankId = 31;
    player->SetPendingPayment(payment);
    ASSERT_TRUE(Billing().pendingPayment);
    EXPECT_EQ(StoredData()->billing->pendingPayment->bankId, 31);  // written at once

    PurchasedProductInfo product;
    // The receipt is JSON nested in strings: Payload holds an object as text, and its json field
    // holds the order as text again. Each level needs its own layer of escaping, or the parse
    // fails before orderId and purchaseTime are reached.
    product.Receipt =
        R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"GPA.1\\\", \\\"productId\\\": \\\"pack_31\\\", \\\"purchaseTime\\\": 1700000000000}\"}"})";
    player->NotifyCompleteBilling(bank, product);
    // The same order arrives again and must add neither a second item nor a second 1.62 to paid.
    player->NotifyCompleteBilling(bank, product);
    ASSERT_EQ(Billing().items.size(), 1u);
    EXPECT_EQ(Billing().items[0].googleOrderId, "GPA.1");
    EXPECT_EQ(Billing().items[0].timestamp, 1'700'000'000'000);
    // 1.625 is exact in binary, so this is a true tie, and rounding half up would give 1.63. The
    // amount comes from usdPrice, not from the priceTargeting of 2.5.
    EXPECT_DOUBLE_EQ(Billing().items[0].price, 1.62);  // ties to even
    EXPECT_DOUBLE_EQ(Billing().paid, 1.62);
    EXPECT_FALSE(Billing().pendingPayment);
}

TEST_F(PurchasesTest, AnsweredReportsLeaveTheOthersInTheirOrder) {
    Save::BillingCallbackData a, b, c;
    a.purchaseToken = "a", b.purchaseToken = "b", c.purchaseToken = "c";
    // The report a is added twice, so four calls leave three entries.
    for (const auto* report : {&a, &b, &a, &c}) player->AddBillingCallbackData(*report);
    ASSERT_EQ(Billing().pendingItems.size(), 3u);
    player->RemoveBillingCallbackData({b});
    ASSERT_EQ(Billing().pendingItems.size(), 2u);
    EXPECT_EQ(Billing().pendingItems[0].purchaseToken, "a");
    EXPECT_EQ(Billing().pendingItems[1].purchaseToken, "c");
}

TEST_F(PurchasesTest, OldTotalsFillTheTargetingTotals) {
    Billing().paid = 4.5;
    Billing().max = 2;
    // The empty paidV2 takes 4.5 from paid, while maxV2 already holds 3 and is not lowered to the
    // old max of 2.
    Billing().paidV2 = 0;
    Billing().maxV2 = 3;
    player->TryMergeDeprecatedBillingData();
    EXPECT_DOUBLE_EQ(Billing().paidV2, 4.5);
    EXPECT_DOUBLE_EQ(Billing().maxV2, 3);
}

TEST_F(PurchasesTest, LibraryModeFollowsTheOverrideThenTheAbTest) {
    int raised = 0;
    Player::LibraryModeChangedEvent.Add(player.Get(), [&raised] { ++raised; });
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Main);
    player->SetAbLibraryMode(4, "v4", "b", "test");
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Ab);
    EXPECT_EQ(player->GetCurrentLibver(), "v4");
    // The override is written past the player and outranks the A/B mode, which is still set at
    // this point.
    GameStorageController::Prefs().SetString(Player::HACKED_LIBVER_PLAYER_PREFS_KEY, "dev7");
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Hack);
    EXPECT_EQ(player->GetCurrentLibver(), "dev7");
    player->SetMainLibraryMode();
    EXPECT_FALSE(GameStorageController::Prefs().HasKey(Player::HACKED_LIBVER_PLAYER_PREFS_KEY));
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Main);
    EXPECT_EQ(player->GetData()->adTestData->libver, "null");
    // One for the switch to the A/B version and one for the return to Main; writing the override
    // key adds none.
    EXPECT_EQ(raised, 2);
    EXPECT_THROW(player->SetLibraryMode(Player::LibraryMode::Undefined, ""), std::invalid_argument);
    // The event is static and the handler refers to a local counter, so it must be removed before
    // the test returns.
    Player::LibraryModeChangedEvent.RemoveAll(player.Get());
}

TEST_F(PurchasesTest, OfferLevelRanges) {
    auto bank = Bank(R"({"id": 8, "showRanges": [{"min": 1, "max": 10}, {"min": 20, "max": 30}]})");
    // Level 15 falls in the gap between 1-10 and 20-30.
    AtLevel(15);
    EXPECT_FALSE(player->CheckAndUpdateLevelShowRange(bank));
    AtLevel(5);
    EXPECT_TRUE(player->CheckAndUpdateLevelShowRange(bank));
    player->AddShowToLevelShowRangeItem(8);
    EXPECT_EQ(player->GetLevelShowRangeItemLimitShows(8), 1);
    // Entering the second range replaces the first in the record, and the show counted at level 5
    // goes back to 0.
    AtLevel(25);
    EXPECT_TRUE(player->CheckAndUpdateLevelShowRange(bank));
    auto item = player->GetData()->LevelRangeShowsData->Find(8);
    EXPECT_EQ(item->currentMin, 20);
    EXPECT_EQ(item->currentNumOfShows, 0);
    EXPECT_TRUE(player->CheckAndUpdateLevelShowRange(Bank(R"({"id": 9})")));
    EXPECT_EQ(player->GetLevelShowRangeItemLimitShows(9), -1);
}

TEST_F(PurchasesTest, AnOlderOfferGetsTheRangeItWasShownIn) {
    // In a gap the offer gets the range already passed, so level 15 gives 1-10. Below every range
    // it gets the one with the lowest min, wherever it stands in the list: level 3 gives the
    // second entry, which starts at 5.
    const struct {
        const char* ranges;
        std::uint32_t level;
        int min, max;
    } cases[] = {
        {R"([{"min": 1, "max": 10}, {"min": 20, "max": 30}])", 15, 1, 10},
        {R"([{"min": 1, "max": 10}, {"min": 20, "max": 30}])", 25, 20, 30},
        {R"([{"min": 20, "max": 30}, {"min": 5, "max": -1}])", 3, 5, -1},
        {R"([{"min": 20, "max": 30}, {"min": 40, "max": 50}])", 3, 20, 30},
    };
    int id = 100;
    for (const auto& c : cases) {
        AtLevel(c.level);
        // A new id for each case, from 101 up, keeps Find from returning the record of an earlier
        // case.
        player->CheckAndAddNewLevelRangeDataForOldOffer(
            Bank(R"({"id": )" + std::to_string(++id) + R"(, "showRanges": )" + c.ranges + "}"));
        auto item = player->GetData()->LevelRangeShowsData->Find(id);
        ASSERT_TRUE(item) << c.ranges;
        EXPECT_EQ(item->currentMin, c.min) << c.ranges << " at " << c.level;
        EXPECT_EQ(item->currentMax, c.max) << c.ranges << " at " << c.level;
        EXPECT_EQ(item->currentNumOfShows, 1);
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
