#include "library/records/RecordsFixture.h"
#include "library/records/events/BattlePassLibrary.h"
#include "library/records/events/DailyLibrary.h"
#include "library/records/events/EventLibrary.h"
#include "library/records/prompts/RewardLibrary.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/BankTypeLibrary.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/rewards/Price.h"
#include "library/rewards/RewardTestData.h"

namespace Quorlin::Game::RecordTests {
namespace {

using ShopRecordsTest = RecordsTest;

TEST_F(ShopRecordsTest, BankPacksNeedAProductAndDecorSkinPacksADecorSkin) {
    Load(R"("bank":[
        {"id":1,"type":1,"identificator":"pack.small"},
        {"id":2,"type":1},
        {"id":3,"type":17,"identificator":"pack.decor","drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]},
        {"id":4,"type":17,"identificator":"pack.decor2","drop":[{"id":5,"data":{"decorSkin":[{"decor":8}]}}]},
        {"id":5,"type":17,"identificator":"pack.empty"},
        {"id":6,"type":1,"identificator":"pack.coins","drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]}])");
    EXPECT_FALSE(IsValid());
    EXPECT_EQ(log.Of(Core::LogType::Error).size(), 3u);
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Банк id: 2. Идентификатор не заполнен!"));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Банк id: 3. Нет скина декора в дропе!"));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Банк id: 5. Дроп не заполнен!"));

    auto& bank = *BankLibrary::Instance();
    struct Sale {
        float factor;
        int discount;
        bool label;
        int percent;
    } sales[] = {
        {1.0f, 0, false, 0}, {1.5f, 0, true, 34}, {3.0f, 0, true, 67}, {1.0f, 20, true, 20}, {2.0f, -5, true, 50}};
    for (const auto& sale : sales) {
        auto pack = bank.GetItem(1);
        pack->priceFactor = sale.factor;
        pack->discount = sale.discount;
        EXPECT_EQ(pack->HasSaleLabel(), sale.label) << sale.factor;
        EXPECT_EQ(pack->SalePercent(), sale.percent) << sale.factor;
    }
    EXPECT_EQ(bank.GetItemsByType(BankType::DecorPlusNpcSkin).size(), 3u);
    EXPECT_EQ(bank.GetItemByStoreId("pack.small")->id, 1);
    EXPECT_FALSE(bank.GetItemByStoreId("Pack.Small")) << "product ids compare exactly";
}

TEST_F(ShopRecordsTest, MarketPricesBoostsByTheirHardCost) {
    Load(R"("market":[
        {"id":4,"price":[{"id":1,"data":{"currency":[{"currencyID":2,"count":100}]}}],
         "drop":[{"id":2,"data":{"boost":[{"boostID":2,"count":3}]}}],"bundle":9,"nextItem":2},
        {"id":2,"price":[{"id":1,"data":{"currency":[{"currencyID":2,"count":50}]}}],
         "drop":[{"id":2,"data":{"boost":[{"boostID":3,"count":0}]}}]}],
        "bundle":[{"id":9,"title":"market"}])");
    auto& market = *MarketLibrary::Instance();
    EXPECT_EQ(data->market[0]->id, 2) << "the market is sorted by id";
    EXPECT_EQ(market.GetBoostHardPrice(2), 33);
    EXPECT_EQ(market.GetBoostHardPrice(3), 0) << "a count of 0 divides nothing";
    EXPECT_EQ(market.GetBoostHardPrice(1), 0);
    EXPECT_EQ(market.GetItemWithBoostDrop(2)->id, 4);
    EXPECT_EQ(market.GetItemByBundle(9)->id, 4);
    EXPECT_EQ(market.GetItem(4)->Next()->id, 2);
    EXPECT_FALSE(market.GetItem(2)->Next());
}

TEST_F(ShopRecordsTest, DailyCalendarOfHighestPassingPriority) {
    Load(std::string(R"("daily":[{"id":1,"priority":5,"targeting":)") + PASSING + R"(},
        {"id":2,"priority":7,"targeting":)" +
         FAILING + R"(},{"id":3,"priority":7,"targeting":)" + PASSING +
         R"(},{"id":4,"priority":7},{"id":5,"priority":1,"days":[{"dayDrop":[{"id":3,"data":{"lives":1}}]}]}])");
    EXPECT_EQ(DailyLibrary::Instance()->GetHighPriorityItemWithTargeting()->id, 3);
    EXPECT_EQ(DailyLibrary::Instance()->GetItem(5)->days.at(0).Drop().lives->value, 1);
    Load(std::string(R"("daily":[{"id":1,"targeting":)") + FAILING + "}]");
    EXPECT_FALSE(DailyLibrary::Instance()->GetHighPriorityItemWithTargeting());
}

TEST_F(ShopRecordsTest, RewardsEventsAndPasses) {
    Load(std::string(R"("reward":[{"id":1,"type":"email","targeting":)") + FAILING +
         R"(},{"id":2,"type":"email","drop":[{"id":3,"data":{"lives":4}}]},{"id":3,"type":"return"}],
        "event":[{"id":1,"event":{"type":"wheelOfFortune","iteration":60}},
                 {"id":2,"event":{"type":"mysteryCase","recoveryTime":3600}},
                 {"id":3,"event":{"type":"mysteryCase"}}],
        "battlepass":[{"id":1,"battlepassData":{"type":"Base"},"uiBundle":4},{"id":2,"battlepassData":{"type":"short"}}],
        "bankType":[{"id":17,"incompatibility":[7,18]}],
        "bundle":[{"id":4,"title":"pass"}])");
    auto& rewards = *RewardLibrary::Instance();
    EXPECT_EQ(rewards.GetItemsByType("email").size(), 2u);
    EXPECT_EQ(rewards.GetItemByTargeting("email")->id, 2);
    EXPECT_EQ(rewards.GetItem(2)->Drop().lives->value, 4);
    EXPECT_FALSE(rewards.GetItemByTargeting("group"));

    auto& events = *EventLibrary::Instance();
    EXPECT_EQ(events.GetItemByType("mysteryCase")->id, 2);
    EXPECT_EQ(events.GetAllActiveLibItems("mysteryCase").size(), 2u);
    EXPECT_EQ(events.GetItem(1)->event.Iteration(), 60);
    EXPECT_EQ(events.GetItem(2)->event.Iteration(), 3600);
    EXPECT_EQ(events.GetItem(3)->event.Iteration(), -1);

    auto& passes = *BattlePassLibrary::Instance();
    EXPECT_EQ(passes.GetItem(2)->Type(), BattlePassType::Short);
    EXPECT_EQ(passes.GetItem(1)->Type(), BattlePassType::Invalid);
    EXPECT_TRUE(log.Has(Core::LogType::Error, "BattlePass type is Invalid!"));
    EXPECT_EQ(passes.GetItem(1)->UIBundleLibItem()->id, 4);
    EXPECT_FALSE(passes.GetItem(1)->ArtBundleLibItem());
    EXPECT_EQ(BattlePassTypeHelper::NameForLogs(BattlePassType::Short), "bpw");
    EXPECT_EQ(BattlePassTypeHelper::NameForLogs(BattlePassType::Invalid), "BATTLE_PASS_INVALID");

    auto type = BankTypeLibrary::Instance()->GetItem(BankType::DecorPlusNpcSkin);
    EXPECT_EQ(type->incompatibility, (std::vector<BankType>{BankType::MoneyBox, BankType::BattlePass}));
}

TEST_F(ShopRecordsTest, AdvertConversionTurnsAPriceIntoHardCurrency) {
    auto price = [] {
        return Price(RewardTests::Prices(
            R"([{"id":1,"data":{"currency":[{"currencyID":1,"count":300},{"currencyID":2,"count":1}]}},
                                      {"id":3,"data":{"lives":1}}])"));
    };
    Load(R"("control":{"client":{"adConversion":{"platforms":false,"npcSkinCoef":15}}})");
    auto unchanged = price();
    unchanged.ConverseNpcAd();
    EXPECT_EQ(unchanged.GetSoft(), 300);

    Load(R"("control":{"client":{"adConversion":{"platforms":true,"npcSkinCoef":15}}})");
    auto converted = price();
    converted.ConverseNpcAd();
    EXPECT_EQ(converted.GetSoft(), 0);
    EXPECT_EQ(converted.moneyPriceItems.size(), 2u) << "the first item is replaced";
    EXPECT_EQ(converted.moneyPriceItems[0]->id, 2);
    EXPECT_EQ(converted.moneyPriceItems[0]->value, 15);
    EXPECT_EQ(converted.lives->value, 1);
    Price none;
    none.ConverseNpcAd();
    EXPECT_EQ(none.GetHard(), 15);
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
