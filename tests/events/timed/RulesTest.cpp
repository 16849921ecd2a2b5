/*
 * Drives the mystery case and wheel controllers through a launched session and checks levels,
 * prizes, attempts, weights and stamps against the event's rules. The tests patch the event's
 * shared library record, some before the launch and some while the event runs, and expect the
 * controller to obey the new values. TickAt moves the server clock to an exact second and lets one
 * events tick run. State that the controller saves is planted or read through DerivedSaveItem.
 */
#include <gtest/gtest.h>

#include <limits>

#include <set>
#include <vector>

#include "events/timed/TimedEventsFixture.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/rewards/DropItem.h"
#include "player/save/PlayerData.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game::Testing {
namespace {

class RulesTest : public TimedEventsTest {
protected:
    /// The sample's events, both on.
    void LaunchBoth() {
        Launch();
        Tick();
        ASSERT_TRUE(Mystery()->IsActive());
        ASSERT_TRUE(Wheel()->IsActive());
    }
};

TEST_F(RulesTest, TheMysteryCaseLadderDrawsItsLevelsAsTheRangesSay) {
    // A reference into the library's record, not a copy, so the later changes to chanceWinning and
    // firstLevel reach the running controller.
    auto& ranges = Record(MysteryCaseId)->event.levelRewards;
    ASSERT_EQ(ranges.size(), 2u);
    ASSERT_EQ(ranges[0].reward.size(), 3u);
    LaunchBoth();
    auto mystery = Mystery();

    mystery->ResetEventData(false);
    EXPECT_EQ(mystery->CurrentLevel(), 1);
    EXPECT_TRUE(mystery->PlayerWonLevelReward()) << "level 1 is always won";
    EXPECT_TRUE(mystery->CurrentLevelReward());
    // Level 1 fills four boxes, the won reward and three others, while a win on level 2 leaves
    // only two others beside it.
    EXPECT_EQ(mystery->CurrentLevelRestRewards().size(), 3u);

    ranges[0].chanceWinning = 0;
    mystery->LevelUp();
    EXPECT_EQ(mystery->CurrentLevel(), 2);
    EXPECT_FALSE(mystery->PlayerWonLevelReward());
    EXPECT_FALSE(mystery->CurrentLevelReward());
    ASSERT_EQ(mystery->CurrentLevelRestRewards().size(), 3u);
    // The set folds equal types together, so a size of 3 proves that no two boxes hold the same
    // type.
    std::set<int> kinds;
    for (const auto& reward : mystery->CurrentLevelRestRewards()) kinds.insert(reward->type);
    EXPECT_EQ(kinds.size(), 3u) << "three categories give one reward each";

    ranges[0].chanceWinning = 1;
    // Draws the current level again without moving up, so the loss on level 2 turns into a win.
    mystery->TryLuck();
    EXPECT_TRUE(mystery->PlayerWonLevelReward());
    EXPECT_TRUE(mystery->CurrentLevelReward());
    EXPECT_EQ(mystery->CurrentLevelRestRewards().size(), 2u);

    mystery->DebugLevelLose = true;
    mystery->LevelUp();  // level 3: the range's guaranteed level, lost by the developer switch
    EXPECT_FALSE(mystery->PlayerWonLevelReward());
    EXPECT_EQ(mystery->CurrentLevelRestRewards().size(), 3u);
    mystery->DebugLevelLose = false;
    // Level 3 ends the first range, so the next LevelUp enters the second and takes its firstLevel
    // as it stands: 3 is followed by 10, not by 4.
    ranges[1].firstLevel = 10;
    mystery->LevelUp();
    EXPECT_EQ(mystery->CurrentRange(), 1);
    EXPECT_EQ(mystery->CurrentLevel(), 10) << "the next range's first level, even out of step";
    EXPECT_TRUE(mystery->CheckLevelIsGuaranteed(6));
    EXPECT_FALSE(mystery->CheckLevelIsGuaranteed(5));
    // The lookup by level does not follow the patched firstLevel: 7 still belongs to range 1
    // although that range now begins at 10, and 8 lies past the last range.
    EXPECT_EQ(mystery->RangeByLevel(7), 1);
    EXPECT_THROW(mystery->RangeByLevel(8), std::out_of_range);

    mystery->IncreaseAttemptCounter();
    mystery->IncreaseAttemptCounter();
    EXPECT_EQ(mystery->CurrentAttemptMarketLibItem()->id, 13) << "item 11, then its next twice";
    EXPECT_EQ(mystery->FinalMoneyReward(), 300);
}

// An unlimited-boost category keeps only its weight, so its prize is empty: the ladder leaves it
// out, and every box of a level still holds a reward, also when too few categories are left.
TEST_F(RulesTest, TheMysteryCaseLadderNeverDrawsAnUnlimitedBoostCategoryIntoABox) {
    DropData unlimited;
    unlimited.id = DropItem::CATEGORY_UNLIMITED_BOOSTS;
    unlimited.data.unlBoostsCategory = std::vector<DropData::BoostCategory>{{1000, 1, 30}};
    auto& range = Record(MysteryCaseId)->event.levelRewards[0];
    // A copy, because each case overwrites range.reward and the second one still needs the
    // sample's categories.
    const DropDataList sample = range.reward;
    struct Case {
        const char* what;
        std::size_t kept;  // sample categories kept beside the unlimited one
    };
    const Case cases[] = {{"two categories and the unlimited one", 2}, {"one category and the unlimited one", 1}};
    LaunchBoth();
    auto mystery = Mystery();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        range.reward.assign(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(c.kept));
        range.reward.push_back(unlimited);
        // The draw is random, so a single game could miss a wrong category by luck. The chance of
        // 1 left by the previous game does not matter, since level 1 is won anyway.
        for (int game = 0; game < 20; ++game) {
            mystery->ResetEventData(false);  // level 1: a reward and three others
            ASSERT_TRUE(mystery->CurrentLevelReward());
            // Four boxes are filled from two categories, or from just one, so categories repeat
            // rather than leave a box empty.
            EXPECT_EQ(mystery->CurrentLevelRestRewards().size(), 3u);
            range.chanceWinning = 0;
            mystery->LevelUp();  // level 2, lost: three others
            EXPECT_EQ(mystery->CurrentLevelRestRewards().size(), 3u);
            range.chanceWinning = 1;
            mystery->TryLuck();  // won: a reward and two others
            ASSERT_TRUE(mystery->CurrentLevelReward());
            EXPECT_EQ(mystery->CurrentLevelRestRewards().size(), 2u);
        }
    }
}

TEST_F(RulesTest, FreeAttemptsComeBackOnTheirGridAndAnEndedFreeGameIsWrittenAtOnce) {
    Record(MysteryCaseId)->event.lifeRecoveryTime = 60;
    LaunchBoth();
    auto mystery = Mystery();
    int received = 0;
    mystery->ReceivedFreeAttempt.Add(mystery.Get(), [&] { ++received; });
    const auto due = player->Events()->CurrentTime() + 10;
    auto& saved = *mystery->DerivedSaveItem();
    saved.freeAttemptIsAvailable = false;
    saved.lastFreeAttemptTimestamp = due;

    // Grid steps lie 60 seconds apart from due. At due + 125 the steps at 0, 60 and 120 have
    // passed and the first one still ahead is 180; the passed steps together give one attempt, not
    // three.
    TickAt(due + 125);
    EXPECT_TRUE(mystery->FreeAttemptIsAvailable());
    EXPECT_EQ(saved.lastFreeAttemptTimestamp, due + 180);
    EXPECT_EQ(received, 1);

    mystery->UseFreeAttempt();
    EXPECT_FALSE(mystery->FreeAttemptIsAvailable());
    TickAt(due + 150);
    // This stamp counts from the present moment and not from the grid: 150 + 60 = 210, where the
    // grid's next step would be 180.
    mystery->TrySetNextFreeAttempStamp();
    EXPECT_EQ(StoredData()->mysteryCaseEventItem->lastFreeAttemptTimestamp, due + 210) << "the save is written at once";
    EXPECT_EQ(mystery->GetTimeUntilNextFreeAttempt(), 60);
}

TEST_F(RulesTest, AMysteryCasePhaseEndGivesAFreeAttemptOnTheWindowsGridAndDropsWhatWasUnclaimed) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    // Phases run from begin to begin + 100 and again from begin + 300, so begin + 10 lies in the
    // first phase and begin + 125 in the pause.
    Rhythm(MysteryCaseId, begin, 100, 200);
    Record(MysteryCaseId)->event.lifeRecoveryTime = 60;
    Disable(WheelId);
    Launch();
    TickAt(begin + 10);
    auto mystery = Mystery();
    ASSERT_TRUE(mystery->IsActive());
    int received = 0;
    int expired = 0;
    mystery->ReceivedFreeAttempt.Add(mystery.Get(), [&] { ++received; });
    mystery->OnTimerExpired.Add(mystery.Get(), [&] { ++expired; });
    mystery->UseFreeAttempt();
    // A stamp far past the phase and off the 60-second grid, so finding begin there later shows
    // that the phase end replaced it.
    mystery->DerivedSaveItem()->lastFreeAttemptTimestamp = begin + 5000;
    mystery->UpdateGainedRewards(*mystery->CurrentLevelReward());
    ASSERT_FALSE(mystery->UnclaimedReward().empty());

    TickAt(begin + 100);
    const auto& saved = *mystery->DerivedSaveItem();
    EXPECT_TRUE(saved.unclaimedDrop.empty());
    EXPECT_TRUE(mystery->GainedRewardsDrops().IsEmpty());
    EXPECT_TRUE(saved.freeAttemptIsAvailable);
    EXPECT_EQ(saved.lastFreeAttemptTimestamp, begin) << "the record window's begin";
    EXPECT_EQ(expired, 1);
    // Counted from here, so that the check below covers the grid step alone, whatever the phase
    // end itself has raised.
    const int before = received;
    TickAt(begin + 125);
    EXPECT_EQ(saved.lastFreeAttemptTimestamp, begin + 180) << "the next step of the grid after now";
    EXPECT_EQ(received, before + 1);
    EXPECT_EQ(expired, 2) << "raised through the pause";
}

TEST_F(RulesTest, TheWheelsEmptySectionGrowsWithEachWinAndALossMakesTheNextSpinWin) {
    Timing(WheelId, R"({"weightLosingSection": 10, "weightIncrement": 5, "maxWeight": 20})");
    LaunchBoth();
    auto wheel = Wheel();
    wheel->PrepareRewards();
    const auto& items = wheel->RewardItems();
    ASSERT_EQ(items.size(), 8u);
    ASSERT_TRUE(items[0]->IsEmpty());
    auto& empty = *items[0];
    std::vector<float> weights{empty.Weight};
    for (int win = 0; win < 4; ++win) {
        wheel->OnSpinDone(*items[1]);
        weights.push_back(empty.Weight);
    }
    wheel->OnSpinDone(empty);
    weights.push_back(empty.Weight);
    wheel->OnSpinDone(*items[2]);
    weights.push_back(empty.Weight);
    // The starting 0, then four wins: 10, 10 + 5, 15 + 5, and 25 capped at 20. Landing on the
    // empty section takes its weight to 0 for the next spin. The win after that gives 20 and not
    // 10, so a loss does not restart the growth.
    EXPECT_EQ(weights, (std::vector<float>{0, 10, 15, 20, 20, 0, 20}));
    EXPECT_EQ(wheel->UnclaimedReward().size(), 1u) << "the coins of six wins in one record";
}

TEST_F(RulesTest, TheWheelsFreeSpinWaitsOutItsCooldownAndTheAdvertAllowanceEndsTheWheel) {
    Timing(WheelId, R"({"cooldown": 100, "price": 0, "maxAdvertisementCount": 3})");
    LaunchBoth();
    auto wheel = Wheel();
    const auto spin = player->Events()->CurrentTime() + 5;
    TickAt(spin);
    wheel->PrepareRewards();
    wheel->OnSpinDone(*wheel->RewardItems()[1]);
    // The cooldown has to be exceeded, not just reached: after exactly 100 seconds the remaining
    // time is 0 and the spin is still refused.
    TickAt(spin + 100);
    EXPECT_FALSE(wheel->CanFreeSpin());
    EXPECT_EQ(wheel->TimeToFreeSpin(), 0);
    TickAt(spin + 101);
    EXPECT_TRUE(wheel->CanFreeSpin());
    EXPECT_EQ(wheel->TimeToFreeSpin(), -1);
    wheel->OnSpinDone(*wheel->RewardItems()[1]);
    EXPECT_FALSE(wheel->CanFreeSpin());
    wheel->ResetLastSpinTime();
    EXPECT_TRUE(wheel->CanFreeSpin());

    // All 3 showings of the allowance leave the wheel running; the fourth finishes it, as a price
    // of 0 offers no paid way on.
    for (int ad = 0; ad < 3; ++ad) wheel->OnAdsShowed();
    EXPECT_TRUE(wheel->IsActive());
    wheel->OnAdsShowed();
    EXPECT_TRUE(wheel->IsFinished());
    EXPECT_FALSE(wheel->IsActive());
    EXPECT_TRUE(wheel->IsActiveNoCheckConnection()) << "the test without the connection ignores the finish";

    Record(WheelId)->event.price = 5;
    wheel->DebugResetEvent();
    EXPECT_FALSE(wheel->IsFinished());
    for (int ad = 0; ad < 6; ++ad) wheel->OnAdsShowed();
    EXPECT_FALSE(wheel->IsFinished()) << "with a price the fail window can always be paid";
}

TEST_F(RulesTest, StampsStoredAtTheEndsOfTheirRangeNeitherOverflowNorStopTheClock) {
    Record(MysteryCaseId)->event.lifeRecoveryTime = 60;
    Timing(WheelId, R"({"cooldown": 100, "price": 0, "maxAdvertisementCount": 3})");
    LaunchBoth();
    auto mystery = Mystery();
    auto wheel = Wheel();
    const auto now = player->Events()->CurrentTime();
    auto& saved = *mystery->DerivedSaveItem();
    saved.freeAttemptIsAvailable = false;
    // The smallest 32-bit value: subtracting it from the present time does not fit in 32 bits, and
    // walking the grid from it one 60-second step at a time would take over 60 million rounds.
    saved.lastFreeAttemptTimestamp = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(mystery->GetTimeUntilNextFreeAttempt(), 0);
    TickAt(now + 1);
    EXPECT_TRUE(mystery->FreeAttemptIsAvailable());
    EXPECT_GT(saved.lastFreeAttemptTimestamp, now) << "the next free attempt lies ahead again";

    saved.lastFreeAttemptTimestamp = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(mystery->GetTimeUntilNextFreeAttempt(), std::numeric_limits<std::int32_t>::max() - (now + 1));
    wheel->DerivedSaveItem()->lastSpinTime = std::numeric_limits<std::int32_t>::max();
    EXPECT_FALSE(wheel->CanFreeSpin());
    // The time since this spin is larger than a 32-bit value can hold; wrapped to a negative
    // number it would look like a cooldown still running.
    wheel->DerivedSaveItem()->lastSpinTime = std::numeric_limits<std::int32_t>::min();
    EXPECT_TRUE(wheel->CanFreeSpin());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
