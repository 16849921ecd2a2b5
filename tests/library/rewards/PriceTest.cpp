/*
 * Checks how a Price is built from records, how it is paid off in parts, and how PaidSettings maps
 * a method name to its type. Money merges by currency while lives are replaced, and paying a copy
 * must leave the cached price as it was. Overpaying is logged and stored as a negative amount.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/fields/Json.h"
#include "framework/LogCapture.h"
#include "library/rewards/PaidSettings.h"
#include "library/rewards/Price.h"
#include "library/rewards/RewardTestData.h"

namespace Quorlin::Game {
namespace {

using RewardTests::Prices;

TEST(PriceTest, RecordsMergeMoneyAndReplaceLives) {
    Price price(Prices(R"([
        {"id":1,"data":{"currency":[{"currencyID":1,"count":100}]}},
        {"id":1,"data":{"currency":[{"currencyID":1,"count":50},{"currencyID":2,"count":5}]}},
        {"id":3,"data":{"lives":2}}, {"id":3,"data":{"lives":1}},
        {"id":0,"_id":1,"data":{"currency":[{"currencyID":2,"count":1}]}},
        {"id":0,"_id":0,"data":{"currency":[{"currencyID":1,"count":1000}]}},
        {"id":2,"data":{"currency":[{"currencyID":1,"count":1000}]}},
        {"id":1,"data":{}}
    ])"));
    ASSERT_EQ(price.moneyPriceItems.size(), 2u);
    // 100 + 50 = 150: the amounts of 1000 in the record of kind 2 and in the one with both keys 0
    // are ignored.
    EXPECT_EQ(price.GetSoft(), 150);
    EXPECT_EQ(price.GetHard(), 6) << "the second key counts as the kind when the first is 0";
    // The last lives record wins with 1, where a Drops set would add 2 and 1.
    EXPECT_EQ(price.lives->value, 1);
    EXPECT_EQ(Price().GetHard(), 0);
    EXPECT_TRUE(Price().IsEmpty());
    EXPECT_TRUE(Price(PriceDataList{}).IsEmpty());
}

TEST(PriceTest, PayingPartByPart) {
    Quorlin::Testing::LogCapture log;
    const Price cached(
        Prices(R"([{"id":3,"data":{"lives":2}},{"id":1,"data":{"currency":[{"currencyID":1,"count":30}]}}])"));
    Price paying = cached;
    paying.SubstractPricePart(LivesPriceItem(1));
    paying.SubstractPricePart(LivesPriceItem(1));
    EXPECT_EQ(paying.GetSoft(), 30) << "a lives part lowers the lives only";
    // The lives are already down to 0, so paying the 30 coins leaves nothing owed.
    paying.SubstractPricePart(MoneyPriceItem(1, 30));
    EXPECT_TRUE(paying.IsEmpty());
    EXPECT_EQ(cached.lives->value, 2) << "a copy pays its own items";
    EXPECT_EQ(cached.GetSoft(), 30);

    Price over = cached.Clone();
    over.SubstractPricePart(MoneyPriceItem(1, 40));
    over.SubstractPricePart(LivesPriceItem(3));
    // 30 - 40 = -10, and a price below 0 is not empty. The lives end at 2 - 3 = -1.
    EXPECT_EQ(over.GetSoft(), -10);
    EXPECT_FALSE(over.IsEmpty());
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Price : ChangeMoneyItem -> CurrencyID : 1, -10"));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Price : ChangeLivesItem -> -1"));
    EXPECT_EQ(cached.GetSoft(), 30);
}

TEST(PriceTest, PaidMethodNames) {
    auto paid = Core::Json::FromJson<PaidSettings>(
        R"({"isPaid":true,"paidData":{"targeting":[{"data":{"all":true}}],"paidMethod":{"type":"coins","data":{"count":2}}}})");
    EXPECT_EQ(paid.PaidType(), PaidSettings::EPaidType::Coins);
    EXPECT_EQ(paid.Targeting().size(), 1u);
    paid.paidData.paidMethod.type = "ads";
    EXPECT_EQ(paid.PaidType(), PaidSettings::EPaidType::Ads);
    // Names match by exact case: "ads" is known, "Ads" throws.
    paid.paidData.paidMethod.type = "Ads";
    try {
        (void)paid.PaidType();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unknown paid method type name: Ads");
    }
}

}  // namespace
}  // namespace Quorlin::Game
