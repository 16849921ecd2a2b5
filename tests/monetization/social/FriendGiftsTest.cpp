/*
 * Runs the friend gift rules on a bare OkGiftData record, with no player or world. ResetIfNewDay
 * stamps the record with its day, Take then hands out a drop and notes the count and the friend's
 * id, and MarkShown only reads the count against the action's limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/records/prompts/PlatformActionLibItem.h"
#include "monetization/social/FriendGifts.h"
#include "player/save/prompts/OkGiftData.h"

namespace Quorlin::Game::Testing {
namespace {

/// 2031-03-03 10:00 UTC, and the same hour of the next day.
constexpr std::uint64_t MorningMs = 1930298400000ull;
constexpr std::uint64_t NextDayMs = MorningMs + 24ull * 3600 * 1000;

/// The gift action: two gifts a day of five coins.
PlatformActionLibItem TwoGiftsADay() {
    // Currency 1 with value 5 is the drop Take returns; the 2 placed before it in the "thanks"
    // parameter is the daily limit.
    DropData coins;
    coins.id = 1;
    coins.data.currency = std::vector<DropData::Currency>{{1, 5}};
    PlatformActionLibItem action;
    action.action.param.push_back({"thanks", {}, {{2, {coins}}}});
    return action;
}

TEST(FriendGiftsTest, EachFriendGivesOnceADayWithinTheLimitAndTheMarkShowsUntilTheCountPassesIt) {
    const auto action = TwoGiftsADay();
    Save::OkGiftData record;
    FriendGifts::ResetIfNewDay(record, MorningMs);
    EXPECT_TRUE(FriendGifts::MarkShown(&record, &action));

    const auto first = FriendGifts::Take(record, &action, "anna");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetMoneyDropByCurrencyId(1)->value, 5);
    // The count is 1 of 2 here, so it is the noted name that refuses anna; chloe below is new and
    // is refused by the count.
    EXPECT_FALSE(FriendGifts::Take(record, &action, "anna")) << "thanked once a day";
    EXPECT_TRUE(FriendGifts::Take(record, &action, "ben"));
    EXPECT_FALSE(FriendGifts::Take(record, &action, "chloe")) << "the day's two are taken";
    EXPECT_EQ(record.currentGiftCount, 2);
    EXPECT_EQ(record.exceptedUids, (std::vector<std::string>{"anna", "ben"}));
    EXPECT_TRUE(FriendGifts::MarkShown(&record, &action)) << "the mark shows while the count is at the limit";
    // Take stops at 2, so the count is set by hand: 2 of 2 still shows the mark, 3 of 2 hides it.
    record.currentGiftCount = 3;
    EXPECT_FALSE(FriendGifts::MarkShown(&record, &action));

    EXPECT_FALSE(FriendGifts::Take(record, nullptr, "dan")) << "no action, no gift";
    EXPECT_TRUE(FriendGifts::MarkShown(nullptr, &action)) << "no record: nothing taken yet";
}

TEST(FriendGiftsTest, ANewDayOfTheMonthStartsTheGiftsAfresh) {
    const auto action = TwoGiftsADay();
    Save::OkGiftData record;
    FriendGifts::ResetIfNewDay(record, MorningMs);
    FriendGifts::Take(record, &action, "anna");
    FriendGifts::Take(record, &action, "ben");
    // 11:00 on the same day keeps the count and also the stamp of the first call.
    FriendGifts::ResetIfNewDay(record, MorningMs + 3600ull * 1000);
    EXPECT_EQ(record.currentGiftCount, 2) << "later the same day";
    EXPECT_EQ(record.lastGenerateTime, MorningMs);

    // Names must be cleared along with the count, or anna would be refused on the new day.
    FriendGifts::ResetIfNewDay(record, NextDayMs);
    EXPECT_EQ(record.currentGiftCount, 0);
    EXPECT_TRUE(record.exceptedUids.empty());
    EXPECT_EQ(record.lastGenerateTime, NextDayMs);
    EXPECT_TRUE(FriendGifts::Take(record, &action, "anna")) << "thanked again on the next day";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
