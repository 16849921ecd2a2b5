/*
 * Checks the saved offer records by themselves, without a running player or controllers. Documents
 * go through PlayerData's FromJson and ToJson, and the offer types of an old save are converted by
 * a separate FixVersion call. The other tests work directly on SpecialOfferData and
 * SpecialOfferItem, whose lists hold one entry per type and one state per item id. The
 * controllers' limits and cooldowns rest on these counts and stored times.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "library/records/shop/BankType.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/LevelRangeShowsData.h"
#include "player/save/shop/SpecialOfferData.h"

namespace Quorlin::Game::Testing {
namespace {

using Save::ItemState;
using Save::SpecialOfferData;
using Save::SpecialOfferItem;
using Counter = SpecialOfferItem::CounterType;

// Old saves number the offer types differently, so each stored number must be mapped exactly once.
// Numbers without a counterpart, 12 and -1 among them, become None instead of being dropped, which
// keeps the number and order of the entries.
TEST(SpecialOfferDataTest, ARecordBeforeVersionOneTakesTheNewTypesOnce) {
    // Stored types 0 to 12 and -1, as a save of the old format has them.
    const std::vector<std::pair<int, BankType>> table{{0, BankType::SimpleBank},
                                                      {1, BankType::Bundle},
                                                      {2, BankType::BestPrice},
                                                      {3, BankType::MostPopular},
                                                      {4, BankType::None},
                                                      {5, BankType::None},
                                                      {6, BankType::Conversion},
                                                      {7, BankType::WithImage},
                                                      {8, BankType::MoneyBox},
                                                      {9, BankType::SimpleOffer},
                                                      {10, BankType::ConversionEvent},
                                                      {11, BankType::WithImageEvent},
                                                      {12, BankType::None},
                                                      {-1, BankType::None}};
    // Builds one entry per row in the order of the table, so the index of an offer is also the
    // index of its row.
    std::string offers;
    for (const auto& [legacy, type] : table)
        offers += (offers.empty() ? "" : ",") + std::string(R"({"type": )") + std::to_string(legacy) + "}";
    auto document = Save::PlayerData::FromJson(R"({"specialOfferData": {"v": 0, "offers": [)" + offers + "]}}");
    ASSERT_TRUE(document);
    auto& data = *document->specialOfferData;
    // Reading the document leaves the old numbers in place; this call maps them and raises v to
    // the current version.
    data.FixVersion();
    EXPECT_EQ(data.v, SpecialOfferData::CurrentVersion);
    ASSERT_EQ(data.offers.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(data.offers[i]->type, table[i].second) << "stored type " << table[i].first;
        EXPECT_EQ(SpecialOfferData::GetTypeByLegacyId(table[i].first), table[i].second);
    }
    // Loaded again (the next start): the types are current and stay.
    data.FixVersion();
    // MoneyBox was stored as 8 and is 7 today, while the old 7 meant WithImage. Without the
    // version check a second pass would take the converted 7 for an old number and turn the money
    // box into a WithImage offer.
    EXPECT_EQ(data.offers[8]->type, BankType::MoneyBox);
    EXPECT_EQ(data.offers[7]->type, BankType::WithImage);
    // Several entries ended as None: the first of a type is the one handed out.
    EXPECT_EQ(data.GetOffer(BankType::None).Get(), data.offers[4].Get());
}

// GetOffer creates what it does not find, so asking for a type changes the save. The pointer must
// be the stored entry itself, or changes made through it would be lost.
TEST(SpecialOfferDataTest, GetOfferAddsOneEntryPerType) {
    SpecialOfferData data;
    auto first = data.GetOffer(BankType::AFK);
    auto again = data.GetOffer(BankType::AFK);
    EXPECT_EQ(first.Get(), again.Get());
    ASSERT_EQ(data.offers.size(), 1u);
    EXPECT_EQ(first->type, BankType::AFK);
    // A fresh entry has no item and empty lists, the state in which an offer has never been
    // activated.
    EXPECT_EQ(first->bankId, 0);
    EXPECT_TRUE(first->bankIds.empty() && first->boughtBankItems.empty() && first->boughtMarketItems.empty());
    data.GetOffer(BankType::MoneyBox);
    EXPECT_EQ(data.offers.size(), 2u);
}

// The key names are the contract with saves already written: a renamed key would read as its
// default and the stored value would be lost.
TEST(SpecialOfferDataTest, AnEntryKeepsItsStoredKeys) {
    // The previous fill's key is spelt with a Cyrillic Es; a Latin C is another, unknown key.
    const std::string prevKey = "prev\xD0\xA1rystalsInMoneyBox";
    // Both spellings are present with different values, 20 and 99, so the value read shows which
    // key is used.
    const std::string stored =
        R"({"specialOfferData": {"v": 1, "offers": [{"type": 7, "bankId": 5, "bankIds": [5, 6], "marketId": 3,
            "beginShowTime": 100, "beginBuyTime": 150, "windowShowedInCurrentCondition": true,
            "crystalsInMoneyBox": 40, ")" +
        prevKey + R"(": 20, "prevCrystalsInMoneyBox": 99, "lastDailyRewardTimestamp": 5000000000,
            "dailyRewardCounter": 2, "windowShowed": true, "wasMissed": true,
            "boughtBankItems": [{"itemId": 5, "buyCount": 1, "showCount": 2, "fullBuyCount": 1}],
            "boughtMarketItems": [{"itemId": 3, "buyCount": 0, "showCount": 4, "fullBuyCount": 0}]}]},
         "LevelRangeShowsData": {"levelRangeShowItems": [{"bankId": 5, "currentNumOfShows": 2, "currentMin": 3,
            "currentMax": -1}]}})";
    // The second pass reads what the first form writes, so a field that is read but not written
    // fails there.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "read" : "written and read again");
        auto document = Save::PlayerData::FromJson(pass == 0 ? stored : Save::PlayerData::FromJson(stored)->ToJson());
        ASSERT_TRUE(document);
        ASSERT_EQ(document->specialOfferData->offers.size(), 1u);
        const auto& entry = *document->specialOfferData->offers[0];
        EXPECT_EQ(entry.type, BankType::MoneyBox);
        EXPECT_EQ(entry.bankId, 5);
        EXPECT_EQ(entry.bankIds, (std::vector<std::int32_t>{5, 6}));
        EXPECT_EQ(entry.marketId, 3);
        EXPECT_EQ(entry.beginShowTime, 100);
        EXPECT_EQ(entry.beginBuyTime, 150);
        EXPECT_TRUE(entry.windowShowedInCurrentCondition && entry.windowShowed && entry.wasMissed);
        EXPECT_EQ(entry.crystalsInMoneyBox, 40);
        EXPECT_EQ(entry.prevCrystalsInMoneyBox, 20);
        // The value is above 2147483647, the largest 32-bit signed number, so a narrower field
        // could not hold it.
        EXPECT_EQ(entry.lastDailyRewardTimestamp, 5000000000) << "a 64-bit stamp";
        EXPECT_EQ(entry.dailyRewardCounter, 2);
        ASSERT_EQ(entry.boughtBankItems.size(), 1u);
        EXPECT_EQ(entry.boughtBankItems[0]->showCount, 2);
        ASSERT_EQ(entry.boughtMarketItems.size(), 1u);
        EXPECT_EQ(entry.boughtMarketItems[0]->showCount, 4);
        EXPECT_EQ(document->LevelRangeShowsData->GetBankShows(5), 2);
        const std::string written = document->ToJson();
        // Only the Cyrillic spelling may be written. The Latin key from the input is not carried
        // over either.
        EXPECT_NE(written.find('"' + prevKey + '"'), std::string::npos);
        EXPECT_EQ(written.find("\"prevCrystalsInMoneyBox\""), std::string::npos);
        // This key starts with a capital letter, unlike specialOfferData, and has to stay that
        // way.
        EXPECT_NE(written.find("\"LevelRangeShowsData\""), std::string::npos);
    }
}

TEST(SpecialOfferDataTest, CountersOfAnItem) {
    SpecialOfferItem item(BankType::SimpleOffer);
    auto& list = item.boughtBankItems;
    EXPECT_EQ(SpecialOfferItem::GetItemBuyOrShowCount(list, 7, Counter::Buy), 0);
    EXPECT_FALSE(SpecialOfferItem::TestItemBought(list, 7, false));
    // The call returns the new count. With false the 2 is stored; with true in the next two calls
    // 1 is added each time, so the shows go from 0 to 1 and then to 2.
    EXPECT_EQ(SpecialOfferItem::ChangeItemBuyOrShowCount(list, 7, Counter::Buy, 2, false), 2);
    EXPECT_EQ(SpecialOfferItem::ChangeItemBuyOrShowCount(list, 7, Counter::Show, 1, true), 1);
    EXPECT_EQ(SpecialOfferItem::ChangeItemBuyOrShowCount(list, 7, Counter::Show, 1, true), 2);
    // Changes the state that the calls above made for id 7 and adds no second one. A duplicate
    // would split the counts, since a search by id stops at one state.
    SpecialOfferItem::ChangeItemFullBuyCount(list, 7, 2, false);
    ASSERT_EQ(list.size(), 1u) << "one state per id";

    struct Case {
        int buyCount;
        bool useFull;
        bool bought;
    };
    // fullBuyCount is 2: with the full count only a purchase since the settling counts.
    for (const auto& c : std::vector<Case>{{2, false, true}, {2, true, false}, {3, true, true}, {0, false, false}}) {
        // With useFull the test is whether buyCount exceeds fullBuyCount: 3 against 2 is bought, 2
        // against 2 is not. Without it, any count above 0 is enough.
        list[0]->buyCount = c.buyCount;
        EXPECT_EQ(SpecialOfferItem::TestItemBought(list, 7, c.useFull), c.bought)
            << "buyCount " << c.buyCount << " useFull " << c.useFull;
    }
    list[0]->buyCount = 3;
    // Drops the purchase that belongs to no completed set: 3 goes back to the full count of 2. The
    // completed ones stay and still count towards the limit.
    SpecialOfferItem::ChangeItemBuyCountToFull(list, 7);
    EXPECT_EQ(list[0]->buyCount, 2);

    const auto invalid = static_cast<Counter>(2);
    EXPECT_THROW(SpecialOfferItem::GetItemBuyOrShowCount(list, 7, invalid), std::invalid_argument);
    // Id 8 has no state yet, so the counter has to be checked before a state is added; otherwise
    // the throw would leave an empty one in the save.
    EXPECT_THROW(SpecialOfferItem::ChangeItemBuyOrShowCount(list, 8, invalid, 1, true), std::invalid_argument);
    EXPECT_EQ(list.size(), 1u) << "a refused counter adds no state";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
