/*
 * Checks the analytics records that purchases and adverts produce, from the call on
 * GameAnalyticsController to the fields a capturing back end keeps. Each test builds its input,
 * logs it, then reads the name, mask and data of the records in capture->heard. That list grows
 * during a test, so the loops clear it before each case to make counts and indexes speak of that
 * case alone.
 */
#include "base/fields/Json.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/BankLibItem.h"
#include "library/rewards/Drops.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/PurchasedProductInfo.h"
#include "net/analytics/RecordsFixture.h"
#include "net/analytics/ads/AdRevenueData.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"

namespace Quorlin::Game::Testing {
namespace {

// Reads a number whichever numeric kind the JSON reader chose, so 14 and 1.79 compare the same
// way. A missing or non-numeric member gives -1 rather than 0, which keeps the check that "net" is
// 0 from passing when the field is absent.
double Number(const Core::FieldTree& tree, std::string_view key) {
    const auto* member = tree.Find(key);
    if (!member) return -1;
    switch (member->GetKind()) {
        case Core::FieldTree::Kind::Double:
            return member->Double();
        case Core::FieldTree::Kind::UInt:
            return static_cast<double>(member->UInt());
        case Core::FieldTree::Kind::Int:
            return static_cast<double>(member->Int());
        default:
            return -1;
    }
}

class PurchaseLogTest : public RecordsTest {
protected:
    BankLibItem Bank(float price, float usdPrice) {
        BankLibItem bank;
        Core::Json::FromJson(R"({"id": 14, "type": 4, "identificator": "pack.small"})", bank);
        // Assigned after the JSON is read, so the arguments win over whatever the reader left in
        // the prices.
        bank.price = price;
        bank.usdPrice = usdPrice;
        return bank;
    }
    // The receipt starts empty, so the record shows TransactionId until a test sets a receipt.
    // googletest builds a new fixture for each test, so a changed product does not leak into the
    // next.
    PurchasedProductInfo product{.TransactionId = "T-1",
                                 .PurchaseToken = "token-1",
                                 .IsoCurrencyCode = "EUR",
                                 .LocalizedPrice = 1.79,
                                 .Receipt = {},
                                 .PurchaseId = "P-1"};
};

TEST_F(PurchaseLogTest, EachPurchasePlaceHasItsRecord) {
    struct Case {
        std::string place;
        std::string name, recordPlace, type, subtype;
    };
    // The subtype "offer" is passed on every call, yet only main_location keeps it. The bpw_
    // places are split: "bpw_meta" is recorded as type "bpw" and place "meta".
    const Case cases[] = {
        {"main_location", "MAIN_LOCATION_IN_APP", "main_location", "", "offer"},
        {"fail_level", "FAIL_LEVEL_IN_APP", "fail_level", "", ""},
        {"start_level", "START_LEVEL_IN_APP", "start_level", "", ""},
        {"lives_window", "LIVES_WINDOW_IN_APP", "lives_window", "", ""},
        {"mystery_case", "MYSTERY_CASE_IN_APP", "mystery_case", "", ""},
        {"inside_level", "INSIDE_LEVEL_IN_APP", "inside_level", "", ""},
        {"session_start", "BATTLE_PASS_IN_APP", "session_start", "battlepass", ""},
        {"bank", "BATTLE_PASS_IN_APP", "bank", "battlepass", ""},
        {"bpw_meta", "BATTLE_PASS_SHORT_IN_APP", "meta", "bpw", ""},
        {"bpw_failed", "BATTLE_PASS_SHORT_IN_APP", "failed", "bpw", ""},
    };
    auto bank = Bank(1.99f, 0);
    for (const auto& c : cases) {
        capture->heard.clear();
        GameAnalyticsController::LogBankEvent(c.place, product, &bank, "offer");
        // ASSERT leaves the test on a wrong count, before heard[0] is read from a list that may be
        // empty.
        ASSERT_EQ(capture->heard.size(), 1u) << c.place;
        const auto& heard = capture->heard[0];
        EXPECT_EQ(heard.name, c.name);
        EXPECT_EQ(heard.mask, 1);
        EXPECT_EQ(Text(heard.data, "place"), c.recordPlace) << c.place;
        EXPECT_EQ(Text(heard.data, "type"), c.type) << c.place;
        EXPECT_EQ(Text(heard.data, "subtype"), c.subtype) << c.place;
    }
    // A place that LogBankEvent does not record and a missing bank item both log nothing, instead
    // of a record with gaps.
    capture->heard.clear();
    GameAnalyticsController::LogBankEvent("quest_window", product, &bank, "");
    GameAnalyticsController::LogBankEvent("main_location", product, nullptr, "");
    EXPECT_TRUE(capture->heard.empty());
}

TEST_F(PurchaseLogTest, GrossIsTheDollarPriceOrTheOwnPriceRoundedHalfToEven) {
    struct Case {
        float price, usdPrice;
        double gross;
    };
    // 1.125 and 1.375 are exact in binary, so both are true ties at two decimals: 112.5 goes down
    // to the even 112 and 137.5 up to the even 138. Rounding half up would give 1.13 for the
    // first. In the third case the dollar price wins over 2.5 and keeps its three decimals.
    for (auto c : {Case{1.125f, 0, 1.12}, Case{1.375f, 0, 1.38}, Case{2.5f, 0.993f, 0.993f}}) {
        capture->heard.clear();
        auto bank = Bank(c.price, c.usdPrice);
        GameAnalyticsController::LogBankEvent("start_level", product, &bank, "");
        ASSERT_EQ(capture->heard.size(), 1u);
        EXPECT_NEAR(Number(capture->heard[0].data, "gross"), c.gross, 1e-6) << c.price << " / " << c.usdPrice;
    }
    // Still the record of the last loop case. The reference points into heard, so it must not be
    // used after the next clear.
    const auto& data = capture->heard[0].data;
    EXPECT_EQ(Text(data, "transaction_id"), "T-1");
    EXPECT_EQ(Text(data, "product_id"), "pack.small");
    EXPECT_EQ(Text(data, "purchase_token"), "token-1");
    EXPECT_EQ(Text(data, "local_gross_currency"), "EUR");
    EXPECT_EQ(Number(data, "bank_id"), 14);
    EXPECT_EQ(Number(data, "bank_id_type"), 4);
    EXPECT_NEAR(Number(data, "local_gross_value"), 1.79, 1e-6);
    EXPECT_EQ(Number(data, "net"), 0);  // no control record: no revenue share

    // The net value is the gross times the revenue share: 2.0 * 0.75 = 1.5.
    UseControl().netMarketRevenue = 0.75f;
    capture->heard.clear();
    auto bank = Bank(0, 2.0f);
    GameAnalyticsController::LogBankEvent("start_level", product, &bank, "");
    ASSERT_EQ(capture->heard.size(), 1u);
    EXPECT_NEAR(Number(capture->heard[0].data, "net"), 1.5, 1e-6);
}

// The receipt is JSON text nested twice: its "Payload" is a string holding JSON, whose "json" is
// again a string holding the purchase with its "orderId". That id replaces TransactionId. A
// receipt that does not parse falls back to TransactionId, so the purchase is still logged.
TEST_F(PurchaseLogTest, AStoreReceiptGivesTheOrderIdAsTransaction) {
    auto bank = Bank(1, 0);
    auto purchase = Core::Json::WriteTree([] {
        auto tree = Core::FieldTree::MakeMap();
        tree.Members()["orderId"] = Core::FieldTree(std::string("GPA.1234"));
        return tree;
    }());
    auto payload = Core::FieldTree::MakeMap();
    payload.Members()["json"] = Core::FieldTree(purchase);
    auto receipt = Core::FieldTree::MakeMap();
    receipt.Members()["Payload"] = Core::FieldTree(Core::Json::WriteTree(payload));
    product.Receipt = Core::Json::WriteTree(receipt);
    GameAnalyticsController::LogBankEvent("start_level", product, &bank, "");
    product.Receipt = "not a receipt, token=secret-token";
    GameAnalyticsController::LogBankEvent("start_level", product, &bank, "");
    ASSERT_EQ(capture->heard.size(), 2u);
    EXPECT_EQ(Text(capture->heard[0].data, "transaction_id"), "GPA.1234");
    EXPECT_EQ(Text(capture->heard[1].data, "transaction_id"), "T-1");
    EXPECT_TRUE(Logged("Could not parse receipt: 33 bytes, not shown"));
    EXPECT_FALSE(Logged("secret-token")) << "the receipt carries the purchase token";
}

TEST_F(RecordsTest, ARewardedAdvertAlsoLogsItsPromptOrImpression) {
    // The prompt and impression records go out with mask 296 instead of 1, so the capture has to
    // listen on that channel to hear them.
    capture->channel = ToMask(EBroadcastChannel::Firebase);
    Drops reward;
    reward.money = {MakeShared<MoneyDropItem>(2, 15)};
    reward.lives = MakeShared<LivesDropItem>(2);
    struct Case {
        const Drops* reward;
        EAdStatus status;
        std::vector<std::string> names;
    };
    // The second record needs both a reward and a status of Started or Available; Watched or a
    // null reward leaves only ADS.
    const Case cases[] = {
        {&reward, EAdStatus::Started, {"ADS", "AD_PROMPT"}},
        {&reward, EAdStatus::Available, {"ADS", "AD_REWARD_IMPRESSION"}},
        {&reward, EAdStatus::Watched, {"ADS"}},
        {nullptr, EAdStatus::Started, {"ADS"}},
        {nullptr, EAdStatus::Available, {"ADS"}},
    };
    for (const auto& c : cases) {
        capture->heard.clear();
        GameAnalyticsController::LogAdsEvent(c.reward, EAdsPlace::Lives, EAdType::Rewarded, c.status);
        EXPECT_EQ(Names(), c.names) << static_cast<int>(c.status);
        if (c.names.size() == 2) {
            EXPECT_EQ(capture->heard[1].mask, 296);
            EXPECT_EQ(Number(capture->heard[1].data, "hard_by_ads"), 15);
            EXPECT_EQ(Number(capture->heard[1].data, "life_by_ads"), 2);
        }
        EXPECT_EQ(Text(capture->heard[0].data, "place"), "lives");
        EXPECT_EQ(Text(capture->heard[0].data, "type"), "rewarded");
        EXPECT_EQ(Text(capture->heard[0].data, "mediation"), "Unknown");
    }
}

TEST_F(RecordsTest, APaidAdvertCarriesItsRevenue) {
    AdRevenueData revenue{.ad_value = 5'000'000'000,
                          .ad_micro_value = 0.004f,
                          .ad_precision = "Estimated",
                          .ad_currency = "USD",
                          .ad_network = "net-b"};
    // Place and status are recorded in lower case, whether the status comes as an enum or as text:
    // "Bank" becomes "bank", and "Clicked" below becomes "clicked".
    GameAnalyticsController::LogAdsPaidEvent(EAdStatus::Watched, nullptr, "Bank", EAdType::Interstitial, revenue);
    GameAnalyticsController::LogAdsEvent("Bank", EAdType::Banner, "Clicked");
    ASSERT_EQ(capture->heard.size(), 2u);
    const auto& paid = capture->heard[0].data;
    EXPECT_EQ(Text(paid, "place"), "bank");
    EXPECT_EQ(Text(paid, "status"), "watched");
    // The expected amount is narrowed to 32 bits and wraps: 5,000,000,000 - 4,294,967,296 =
    // 705,032,704.
    EXPECT_EQ(Number(paid, "ad_value"), static_cast<double>(static_cast<std::int32_t>(5'000'000'000)));
    EXPECT_EQ(Text(paid, "ad_currency"), "USD");
    EXPECT_EQ(Text(capture->heard[1].data, "status"), "clicked");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
