/*
 * Draws prizes from small JSON records whose weights make the outcome predictable, through
 * CategoryDrop for a list of records and through Drops for a set that draws from itself. The
 * fixture seeds the shared random source before each test and resets it afterwards. Single prizes
 * are compared as text built by Won, sequences by their money values. The sum of weights is static
 * state of CategoryDrop, so it is read only after a draw has computed it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Random.h"
#include "library/rewards/CategoryDrop.h"
#include "library/rewards/RewardTestData.h"

namespace Quorlin::Game {
namespace {

using RewardTests::Records;

/// The one reward a prize holds, as "kind:id" (skins by their id, money and boosts by id and count).
std::string Won(const Drops& prize) {
    auto items = prize.GetAllDropItems();
    // A prize with no item or several yields "items:0" or "items:2", which matches no expected
    // text, so the count shows up in the failure.
    if (items.size() != 1) return "items:" + std::to_string(items.size());
    return std::to_string(items[0]->type) + ":" + std::to_string(items[0]->id) + "x" + std::to_string(items[0]->value);
}

class CategoryDropTest : public ::testing::Test {
protected:
    void SetUp() override { Core::Random::Seed(20261228); }
    void TearDown() override { Core::Random::Reset(); }
};

// Prizes come only from the configured categories, in proportion to their weights, and an entry
// of weight 0 is never won, even when it stands first.
TEST_F(CategoryDropTest, PrizesComeOnlyFromTheCategoriesAndNeverWeightZero) {
    auto categories = Records(R"([
        {"id":8,"data":{"currencyCategory":[{"weight":0,"currencyID":1,"count":999},
                                            {"weight":1,"currencyID":1,"count":100},
                                            {"weight":3,"currencyID":2,"count":5}]}},
        {"id":12,"data":{"decorCategory":[{"weight":4,"decorID":31}]}},
        {"id":9,"data":{"boostsCategory":[{"weight":0,"boostID":3,"count":1}]}}
    ])");
    // The decor entry has no count: a skin's value repeats its id, hence 31x31. A win by a weight
    // 0 entry would read 1:1x999 or 2:3x1 and fall outside this set.
    const std::set<std::string> configured = {"1:1x100", "1:2x5", "5:31x31"};
    std::map<std::string, int> counts;
    constexpr int DRAWS = 8000;
    for (int i = 0; i < DRAWS; ++i) ++counts[Won(CategoryDrop::GetReward(categories))];
    for (const auto& [won, count] : counts) EXPECT_TRUE(configured.count(won)) << won << " won " << count << " times";
    EXPECT_EQ(categories.size(), 3u) << "drawing with repetition leaves the list as it was";
    // Weights 1, 3 and 4 of 8: within a few percent over this many draws.
    EXPECT_NEAR(counts["1:1x100"], DRAWS / 8.0, DRAWS / 40.0);
    // Of 8000 draws 1000, 3000 and 4000 are expected, each with a margin of 200.
    EXPECT_NEAR(counts["1:2x5"], DRAWS * 3 / 8.0, DRAWS / 40.0);
    EXPECT_NEAR(counts["5:31x31"], DRAWS / 2.0, DRAWS / 40.0);
}

TEST_F(CategoryDropTest, CategoryDrawFollowsTheRunningSumOfEntryWeights) {
    auto categories = Records(R"([
        {"id":8,"data":{"currencyCategory":[{"weight":1,"currencyID":1,"count":1},{"weight":3,"currencyID":1,"count":2}]}},
        {"id":12,"data":{"decorCategory":[{"weight":4,"decorID":9}]}}
    ])");
    // Random values 1 to 4 pick the first record, 5 to 8 the second.
    for (int drawn = 1; drawn <= 8; ++drawn) {
        // Raw numbers 0 to 7 stand for drawn values 1 to 8. The source repeats its number on every
        // call, so a second draw for the entry gets the same one; the check therefore looks only
        // at which record was chosen.
        Core::Random::SetSource([drawn] { return static_cast<std::uint64_t>(drawn - 1); });
        auto prize = CategoryDrop::GetReward(categories);
        EXPECT_EQ(prize.decorSkins.empty(), drawn <= 4) << drawn;
    }
    EXPECT_EQ(CategoryDrop::GetSumOfDropWeights(), 8);
}

TEST_F(CategoryDropTest, PrizeSetsHoldExactlyTheWonReward) {
    auto boost = Records(R"([{"id":9,"data":{"boostsCategory":[{"weight":1,"boostID":2,"count":3}]}}])");
    auto prize = CategoryDrop::GetReward(boost);
    ASSERT_EQ(prize.boosts.size(), 1u);
    EXPECT_EQ(Won(prize), "2:2x3");

    // The same entry drawn twice from one set grows the set, never the entry.
    Drops twice(boost);
    twice.GetLootboxReward();
    twice.GetLootboxReward();
    EXPECT_EQ(twice.GetBoostDropCount(2), 6);
    // The two wins of 3 made 6 in the set. Had the set grown the entry's own item, the entry would
    // now read 6 and later wins would be too large. The cast holds because the single record is a
    // boost category.
    EXPECT_EQ(static_cast<const LootboxCategoryBoostDropItem&>(*twice.lootboxDrop[0]).boost->value, 3);

    // An unlimited boost category can be drawn, but its prize holds no item: the caller gets an
    // empty set, not an exception.
    auto unlimited = Records(R"([{"id":13,"data":{"unlBoostsCategory":[{"weight":5,"boostID":1,"count":60}]}}])");
    auto nothing = CategoryDrop::GetReward(unlimited);
    EXPECT_TRUE(nothing.IsEmpty());
    EXPECT_TRUE(nothing.GetAllDropItems().empty());
}

TEST_F(CategoryDropTest, SequencesUseEachRecordOnce) {
    // Each call parses a new list, because drawing a sequence can take records out of the list it
    // is given.
    auto make = [] {
        return Records(R"([
            {"id":8,"data":{"currencyCategory":[{"weight":1,"currencyID":1,"count":1}]}},
            {"id":8,"data":{"currencyCategory":[{"weight":1,"currencyID":1,"count":2}]}},
            {"id":8,"data":{"currencyCategory":[{"weight":1,"currencyID":1,"count":3}]}},
            {"id":8,"data":{"currencyCategory":[{"weight":1,"currencyID":1,"count":4}]}}
        ])");
    };
    std::set<std::string> orders;
    for (int run = 0; run < 40; ++run) {
        auto all = make();
        std::string order;
        // A multiset keeps duplicates, so a record used twice would show as a repeated value and
        // not match.
        std::multiset<int> counts;
        for (const auto& prize : CategoryDrop::GetSequenceOfRewards(all, 4)) {
            counts.insert(prize.money.at(0)->value);
            order += std::to_string(prize.money[0]->value);
        }
        EXPECT_EQ(counts, (std::multiset<int>{1, 2, 3, 4}));
        // Asking for all 4 records leaves the list whole, while asking for 3 of 4 below removes
        // the 3 drawn.
        EXPECT_EQ(all.size(), 4u);
        orders.insert(order);

        auto some = make();
        std::set<int> drawn;
        for (const auto& prize : CategoryDrop::GetSequenceOfRewards(some, 3)) drawn.insert(prize.money.at(0)->value);
        EXPECT_EQ(drawn.size(), 3u) << "no record is used twice";
        EXPECT_EQ(some.size(), 1u) << "the drawn records leave the list";
    }
    EXPECT_GT(orders.size(), 1u) << "a full sequence is shuffled";

    auto few = make();
    EXPECT_TRUE(CategoryDrop::GetSequenceOfRewards(few, 0).empty());
    // More prizes than records cannot be served without repetition, so the request fails instead
    // of returning a shorter sequence.
    EXPECT_THROW(CategoryDrop::GetSequenceOfRewards(few, 5), std::runtime_error);
}

// A served library may carry weights whose sum leaves the int range; the draws still reach every entry.
TEST_F(CategoryDropTest, WeightsBeyondTheIntRangeStillDrawEveryEntry) {
    // The second record alone sums to 4294967294 and both to 6442450941, so a sum kept in an int
    // would wrap.
    auto heavy = Records(R"([
        {"id":8,"data":{"currencyCategory":[{"weight":2147483647,"currencyID":1,"count":1}]}},
        {"id":8,"data":{"currencyCategory":[{"weight":2147483647,"currencyID":1,"count":2},
                                            {"weight":2147483647,"currencyID":1,"count":3}]}}
    ])");
    std::set<int> won;
    for (int i = 0; i < 200; ++i) won.insert(CategoryDrop::GetReward(heavy).money.at(0)->value);
    EXPECT_EQ(won, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(CategoryDrop::GetSumOfDropWeights(), std::numeric_limits<int>::max()) << "the sum is held, not wrapped";
    Drops set(heavy);
    EXPECT_EQ(set.GetLootboxRewardsWeight(), std::numeric_limits<int>::max());
}

TEST_F(CategoryDropTest, NothingToDrawFails) {
    DropDataList none;
    try {
        CategoryDrop::GetReward(none);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Random value grater than all categories weight!");
    }
    // A record whose weights sum to 0 fails like an empty list.
    auto zero = Records(R"([{"id":10,"data":{"infLivesCategory":[{"weight":0,"duration":30}]}}])");
    EXPECT_THROW(CategoryDrop::GetReward(zero), std::runtime_error);
    // Lives are a plain reward, so this set has no lootbox entries to draw from. Its message says
    // "drops" where the category draw says "categories".
    Drops plain(Records(R"([{"id":3,"data":{"lives":1}}])"));
    try {
        plain.GetLootboxReward();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Random value grater than all drops weight!");
    }
}

}  // namespace
}  // namespace Quorlin::Game
