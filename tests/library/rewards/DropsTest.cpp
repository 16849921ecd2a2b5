/*
 * Builds Drops sets from JSON records, from items and by hand, then checks how they merge, shrink,
 * copy, list, convert and show their contents. Records pass through AddToDrops, which adds amounts
 * up by kind and keeps skins unique, while items and parts follow their own joining rules. Copies
 * of a set share their items, so a change has to put a new item in place of the shared one; Clone
 * makes new items at once. ToUIDrops hands its rows to a callback, and error logs are caught with
 * LogCapture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/LogCapture.h"
#include "framework/game/TimeUtilPorts.h"
#include "library/rewards/Drops.h"
#include "library/rewards/RewardTestData.h"

namespace Quorlin::Game {
namespace {

using Core::MakeShared;
using RewardTests::Record;
using RewardTests::Records;

// Flattens the items to their amounts in list order, so one comparison checks number, order and
// values.
std::vector<int> Values(const std::vector<Core::Shared<MoneyDropItem>>& items) {
    std::vector<int> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(item->value);
    return values;
}

TEST(DropsTest, RecordsAddUpByKindAndSkinsStayUnique) {
    Drops drops(Records(R"([
        {"id":1,"data":{"currency":[{"currencyID":1,"count":100},{"currencyID":2,"count":3}]}},
        {"id":1,"data":{"currency":[{"currencyID":1,"count":50}]}},
        {"id":2,"data":{"boost":[{"boostID":2,"count":1},{"boostID":2,"count":2}]}},
        {"id":3,"data":{"lives":2}}, {"id":3,"data":{"lives":3}},
        {"id":4,"data":{"unlLives":30}}, {"id":4,"data":{"unlLives":15}},
        {"id":5,"data":{"decorSkin":[{"decor":7},{"decor":7}]}}, {"id":5,"data":{"decorSkin":[{"decor":7}]}},
        {"id":6,"data":{"wardrobeSkin":[{"wardrobe":9}]}}, {"id":6,"data":{"wardrobeSkin":[{"wardrobe":9}]}}
    ])"));
    // Soft currency sums across records, 100 + 50 = 150, while hard currency keeps its own item of
    // 3.
    EXPECT_EQ(Values(drops.money), (std::vector<int>{150, 3}));
    ASSERT_EQ(drops.boosts.size(), 1u);
    EXPECT_EQ(drops.boosts[0]->value, 3);
    EXPECT_EQ(drops.lives->value, 5);
    EXPECT_EQ(drops.infiniteLives->value, 45);
    // Decor 7 comes three times in two records, so duplicates are dropped both within a record and
    // between records.
    EXPECT_EQ(drops.decorSkins.size(), 1u);
    EXPECT_EQ(drops.wardrobeSkins.size(), 1u);

    // A part of a reward appends without merging; the lookup answers the first item.
    drops.AddUpDropPart(MakeShared<MoneyDropItem>(1, 10));
    EXPECT_EQ(Values(drops.money), (std::vector<int>{150, 3, 10}));
    EXPECT_EQ(drops.GetMoneyDropByCurrencyId(1)->value, 150);
    // A currency the set lacks is answered with an item of value 0, not null, and the next check
    // shows that this item is not added to the list.
    EXPECT_EQ(drops.GetMoneyDropByCurrencyId(5)->value, 0);
    EXPECT_EQ(drops.money.size(), 3u);
}

TEST(DropsTest, RefusedKindsThrowAndKeepWhatCameBefore) {
    // Each record carries the same well-formed boost data, so the refusal depends on the kind
    // number alone.
    for (int kind : {7, 22, 0, 14}) {
        Drops drops;
        auto records = Records(R"([{"id":3,"data":{"lives":2}}])");
        records.push_back(
            Record(R"({"id":)" + std::to_string(kind) + R"(,"data":{"unlBoost":[{"boostID":1,"count":5}]}})"));
        try {
            drops.AddToDrops(records);
            ADD_FAILURE() << "kind " << kind << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown drop type! id = " + std::to_string(kind));
        }
        // The lives record stands before the refused one and stays applied: a throw does not roll
        // the set back.
        EXPECT_EQ(drops.lives->value, 2) << kind;
    }
    Drops drops;
    EXPECT_NO_THROW(drops.AddToDrops(DropDataList{}));
}

TEST(DropsTest, ItemsJoinTheSetThemselvesAndTheLastLivesItemWins) {
    auto boost = MakeShared<BoostDropItem>(3, 2);
    Drops drops(DropItemList{boost, MakeShared<LivesDropItem>(1), MakeShared<LivesDropItem>(4)});
    EXPECT_EQ(drops.boosts[0], boost);
    // Lives items replace each other, so 1 then 4 leaves 4, whereas lives records add up, as 2 and
    // 3 give 5 above.
    EXPECT_EQ(drops.lives->value, 4);
    // A kind with type number 9, which the set has no place for. The overrides exist only because
    // the base class requires them.
    struct OtherKind : DropItem {
        OtherKind() : DropItem(9, 9, 1) {}
        Core::Shared<Stage::Sprite> GetPreview() const override { return {}; }
        Core::Shared<DropItem> CloneItem() const override { return {}; }
    };
    try {
        drops.AddDropItemsToDrops({MakeShared<OtherKind>()});
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown drop item type! id = 9");
    }
}

// Items are shared between sets, and library records cache their sets: changing one set must
// never change another through a shared item.
TEST(DropsTest, ChangingASetNeverChangesAnItemAnotherSetHolds) {
    // Stands for a cached set: being const, it could change here only through an item it shares
    // with the copy.
    const Drops cached(Records(R"([{"id":1,"data":{"currency":[{"currencyID":1,"count":100}]}},
                                   {"id":2,"data":{"boost":[{"boostID":2,"count":3}]}},
                                   {"id":3,"data":{"lives":2}}])"));
    Drops copy = cached;
    copy.SubstractDropPart(MoneyDropItem(1, 40));
    copy.SubstractDropPart(BoostDropItem(2, 1));
    copy.SubstractDropPart(LivesDropItem(2));
    copy.AddToDrops(Records(R"([{"id":2,"data":{"boost":[{"boostID":2,"count":5}]}}])"));
    EXPECT_EQ(cached.money[0]->value, 100);
    EXPECT_EQ(cached.boosts[0]->value, 3);
    EXPECT_EQ(cached.lives->value, 2);
    EXPECT_EQ(copy.money[0]->value, 60);
    // 3 - 1 + 5 = 7: both the subtraction and the merge of the record must leave the shared item
    // of 3 alone.
    EXPECT_EQ(copy.boosts[0]->value, 7);
    EXPECT_EQ(copy.lives->value, 0);

    // A boost item handed to a set joins it, and stays as it was when the set later grows.
    auto given = MakeShared<BoostDropItem>(1, 2);
    Drops grown;
    grown.AddBoostDrop(given);
    grown.AddBoostDrop(MakeShared<BoostDropItem>(1, 5));
    EXPECT_EQ(given->value, 2);
    // 2 + 5 = 7 is held by an item of the set's own, since the given one still reads 2.
    EXPECT_EQ(grown.GetBoostDropCount(1), 7);
}

TEST(DropsTest, SubtractingBelowZeroKeepsTheValueAndLogs) {
    Quorlin::Testing::LogCapture log;
    Drops drops = Drops::CreateMoneyDrop(10, 0);
    // 10 - 15 = -5: the negative amount is stored and logged, not clamped to 0.
    drops.ChangeMoneyItem(1, -15);
    drops.ChangeBoostsItem(4, -1);  // no such item: nothing to log
    // A new set already holds a lives item of 0, so this gives -1 and the second of the two
    // errors.
    drops.ChangeLivesItem(-1);
    EXPECT_EQ(drops.money[0]->value, -5);
    EXPECT_EQ(log.Of(Core::LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Drops : ChangeMoneyItem -> CurrencyID : 1, -5"));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Drops : ChangeLivesItem -> -1"));
    // Amounts below 0 count as content, so a set in debt is not empty.
    EXPECT_FALSE(drops.IsEmpty());
}

TEST(DropsTest, CountsListsAndClones) {
    Drops drops;
    drops.money = {MakeShared<MoneyDropItem>(1, 5), MakeShared<MoneyDropItem>(2, 0)};
    drops.boosts = {MakeShared<BoostDropItem>(1, 2)};
    // Items are counted, not amounts, and the money item of 0 is left out: one money and one boost
    // item make 2.
    EXPECT_EQ(drops.GetAllDropsCount(), 2);
    drops.AddInfiniteLivesDrop(30);
    drops.AddDecorSkin(4);
    drops.AddWardrobeSkin(8);
    drops.lives->value = 0;

    std::vector<int> types;
    for (const auto& item : drops.GetAllDropItems()) types.push_back(item->type);
    // Boosts come first, then money, infinite lives, decor and wardrobe. The lives item of 0 is
    // left out, yet the money item of 0 is listed, unlike in the count above.
    EXPECT_EQ(types, (std::vector<int>{2, 1, 1, 4, 5, 6}));
    EXPECT_EQ(drops.GetAllDropDatas().size(), 6u);

    Drops clone = drops.Clone();
    // The same values in new items: unlike a plain copy, a clone shares nothing with its source
    // here.
    EXPECT_NE(clone.money[0], drops.money[0]);
    EXPECT_EQ(clone.infiniteLives->value, 30);
    EXPECT_EQ(clone.infiniteLives->id, 4);
    EXPECT_EQ(clone.decorSkins[0]->id, 4);

    // Lootbox entries are chances, not rewards: a set holding nothing else counts as empty, lists
    // no items, and its clone does not carry them over.
    Drops lootboxOnly(Records(R"([{"id":9,"data":{"boostsCategory":[{"weight":1,"boostID":1,"count":1}]}}])"));
    EXPECT_TRUE(lootboxOnly.IsEmpty());
    EXPECT_TRUE(lootboxOnly.GetAllDropItems().empty());
    EXPECT_TRUE(lootboxOnly.Clone().lootboxDrop.empty());
}

TEST(DropsTest, ItemsConvertToRecordsOfTheirOwnKind) {
    auto lives = LivesDropItem(3).ConvertToDropData();
    EXPECT_EQ(lives.id, 3);
    EXPECT_EQ(lives.data.lives, 3);
    EXPECT_FALSE(lives.data.currency.has_value());
    EXPECT_FALSE(lives.IsEmpty()) << "absent lists make a record not empty";
    // Lists that are not set are left out of the JSON, while lives, unlLives and weight are
    // written even at 0.
    EXPECT_EQ(Core::Json::ToJson(MoneyDropItem(2, 40).ConvertToDropData()),
              R"({"id":1,"data":{"currency":[{"currencyID":2,"count":40}],"lives":0,"unlLives":0,"weight":0}})");
    struct Unlimited : DropItem {
        explicit Unlimited(int type) : DropItem(type, 1, 10) {}
        Core::Shared<Stage::Sprite> GetPreview() const override { return {}; }
        Core::Shared<DropItem> CloneItem() const override { return {}; }
    };
    // Kind 7 can be written as a record although AddToDrops refuses to read one; the type picks
    // the list and the item's value becomes the count.
    EXPECT_EQ(Unlimited(7).ConvertToDropData().data.unlBoost->front().count, 10);
    EXPECT_THROW(Unlimited(8).ConvertToDropData(), std::invalid_argument);
}

TEST(DropsTest, RecordReadsAndCategories) {
    auto record = Record(R"({"id":1,"data":{"currency":[{"currencyID":1,"count":0},{"currencyID":2,"count":4}],
        "boost":[],"unlBoost":[{"boostID":3,"count":60}],"decorSkin":[],"wardrobeSkin":[]}})");
    EXPECT_EQ(record.GetCurrencyCount(2), 4);
    // Timed boosts are a separate list, so the 60 of boost 3 does not count as boosts owned.
    EXPECT_EQ(record.GetBoostCount(3), 0);
    EXPECT_EQ(record.GetBoostUnlimitedDuration(3), 60);
    EXPECT_FALSE(record.IsEmpty());
    // To count as empty, a record has its lists present and empty, or holding zero counts; compare
    // the converted lives record above, whose lists are absent.
    auto empty = Record(R"({"id":1,"data":{"currency":[{"currencyID":1,"count":0}],"boost":[],"unlBoost":[],
        "decorSkin":[],"wardrobeSkin":[]}})");
    EXPECT_TRUE(empty.IsEmpty());

    // The cases also fix the precedence: currency splits into Coins or Money by its id, an empty
    // list is passed over, wardrobe skins win over infinite lives, and boosts win over unlimited
    // boosts.
    struct Case {
        const char* data;
        DropData::DropCategory category;
    } cases[] = {
        {R"({"currencyCategory":[{"currencyID":1}]})", DropData::DropCategory::Coins},
        {R"({"currencyCategory":[{"currencyID":2}]})", DropData::DropCategory::Money},
        {R"({"currencyCategory":[],"decorCategory":[{"decorID":1}]})", DropData::DropCategory::Decor},
        {R"({"infLivesCategory":[{"duration":1}],"wardrobeSkinsCategory":[{"wardrobeID":1}]})",
         DropData::DropCategory::WardrobeSkins},
        {R"({"unlBoostsCategory":[{"boostID":1}],"boostsCategory":[{"boostID":1}]})", DropData::DropCategory::Boosts},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Record(std::string(R"({"id":8,"data":)") + c.data + "}").GetCategory(), c.category) << c.data;
    EXPECT_THROW(Record(R"({"id":8,"data":{}})").GetCategory(), std::runtime_error);
}

TEST(DropsTest, SeparateHardCurrencyItemsKeepTheirOrder) {
    auto items = Drops::CreateSeparateHardCurrencyMoneyDropItems(Record(
        R"({"id":1,"data":{"currency":[{"currencyID":2,"count":5},{"currencyID":1,"count":9},{"currencyID":2,"count":1}]}})"));
    // The two hard entries stay apart as 5 and 1 instead of merging to 6, and the soft 9 is
    // skipped.
    EXPECT_EQ(Values(items), (std::vector<int>{5, 1}));
}

TEST(DropsTest, RowsComeInTheirOrderWithLabels) {
    Drops drops = Drops::CreateMoneyDrop(0, 5);
    drops.boosts = {MakeShared<BoostDropItem>(2, 0)};
    drops.lives->value = 2;
    std::vector<UIDropData> rows;
    int calls = 0;
    drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>::Unowned([&](std::vector<UIDropData> made) {
        rows = std::move(made);
        ++calls;
    }));
    // The callback has run by the time ToUIDrops returns, exactly once, so the rows can be read
    // directly.
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Label, "x2");
    // The rows stand as lives, money, boosts with weights 4, 1, 2, so the list is not sorted by
    // Weight.
    EXPECT_EQ(rows[0].Weight, 4);
    EXPECT_EQ(rows[1].Label, "5") << "only the hard item has a count";
    EXPECT_EQ(rows[1].Weight, 1);
    EXPECT_EQ(rows[2].Label, "x0") << "a boost row shows even at count 0";
    EXPECT_EQ(rows[2].Weight, 2);
}

TEST(DropsTest, InfiniteLivesRowReadsAsATimedGift) {
    // The record's minutes read as the other timed gifts do: whole hours from an hour on, so a
    // chapter's 3600 minutes is "60h", not "3600m".
    auto& ports = Utils::TimeUtilPorts::Current();
    // The port is shared by the whole process, so its callback is saved here and put back at the
    // end for later tests.
    const auto saved = ports.timeSuffixes;
    ports.timeSuffixes = decltype(ports.timeSuffixes)::Unowned([] {
        return std::optional<Core::Utils::TimeUtil::Time>({"s", "m", "h", "d"});
    });
    // A days suffix is supplied too, yet 3600 minutes, two and a half days, still reads in hours.
    const std::pair<int, const char*> cases[] = {{30, "30m"}, {60, "1h"}, {3600, "60h"}};
    for (const auto& [minutes, text] : cases) {
        Drops drops(Records(R"([{"id":4,"data":{"unlLives":)" + std::to_string(minutes) + "}}]"));
        std::vector<UIDropData> rows;
        drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>::Unowned(
            [&](std::vector<UIDropData> made) { rows = std::move(made); }));
        ASSERT_EQ(rows.size(), 1u) << minutes;
        EXPECT_EQ(rows[0].Label, text) << minutes;
        EXPECT_EQ(rows[0].Weight, 5) << minutes;
    }
    ports.timeSuffixes = saved;
}

}  // namespace
}  // namespace Quorlin::Game
