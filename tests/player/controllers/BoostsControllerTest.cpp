/*
 * Exercises the stock of boosts in a player document, both counted ones and unlimited ones that
 * run out at a time stamp. Tests of unlimited boosts write entries into the document first and
 * then call Make, because ended entries are already sorted out while the controller loads. From
 * then on the controller follows the frame hub, and its events are counted through listeners added
 * after loading.
 */
#include <gtest/gtest.h>

#include "player/controllers/BoostsController.h"
#include "player/controllers/EconomyFixture.h"
#include "player/save/level/BoostData.h"

namespace Quorlin::Game::Testing {
namespace {

class BoostsControllerTest : public EconomyTest {
protected:
    const int now = static_cast<int>(StartSeconds);

    // Puts an entry straight into the document, bypassing the controller, so it has to run before
    // Make. A negative endsIn gives an entry that has already ended.
    void Unlimited(int id, int count, int endsIn) {
        auto item = MakeShared<Save::BoostItem>(id, true, now + endsIn);
        item->count = count;
        document->boostData->boosts.push_back(item);
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& item : document->boostData->boosts) ids.push_back(item->id);
        return ids;
    }
};

TEST_F(BoostsControllerTest, ChangingACountAppendsAMissingBoostAndAnnouncesWhenAsked) {
    auto boosts = Make<BoostsController>();
    std::vector<int> announced;
    int changes = 0;
    boosts->OnCountChanged.Add(boosts.Get(), [&announced](int id) { announced.push_back(id); });
    boosts->OnInternalDataChanged.Add(boosts.Get(), [&changes] { ++changes; });

    // Boost 2 goes from missing to 3 and then to 2, and boost 1 adds 4, for a total of 6. The
    // third argument decides whether OnCountChanged fires, while OnInternalDataChanged fires for
    // the silent change as well, hence two announcements but three changes.
    boosts->ChangeBoostData(2, 3, true);
    boosts->ChangeBoostData(2, -1, false);
    boosts->ChangeBoostData(1, 4, true);
    EXPECT_EQ(boosts->GetBoostCount(2), 2);
    EXPECT_EQ(boosts->GetBoostCount(3), 0);
    EXPECT_EQ(boosts->GetTotalBoostsCount(), 6);
    EXPECT_EQ(announced, (std::vector<int>{2, 1}));
    EXPECT_EQ(changes, 3);
}

TEST_F(BoostsControllerTest, EndedUnlimitedEntriesAreRemovedOrKeptAsCountedBoosts) {
    // Two ended entries side by side with nothing counted: both go in one pass.
    Unlimited(1, 0, -10);
    // An end equal to the current second already counts as ended.
    Unlimited(2, 0, 0);
    Unlimited(3, 2, -5);
    Unlimited(4, 0, 600);
    auto boosts = Make<BoostsController>();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 4}));
    auto kept = boosts->GetUnlimitedBoost(3);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->count, 2);
    EXPECT_FALSE(kept->unlimited);
    EXPECT_EQ(kept->endTimestamp, 0);
    // The shared end stamp follows the one entry still running, boost 4.
    EXPECT_EQ(document->boostData->unlimitedBoostEndStamp, now + 600);
    EXPECT_TRUE(boosts->IsTimerActive());
}

TEST_F(BoostsControllerTest, UnlimitedMinutesLeft) {
    // Minutes are rounded down: 59 s gives 0 and 150 s gives 2. An id without an entry also gives
    // 0.
    Unlimited(1, 0, 59);
    Unlimited(2, 0, 150);
    auto boosts = Make<BoostsController>();
    EXPECT_EQ(boosts->GetUnlimitedBoostDurationInMinutes(1), 0);
    EXPECT_EQ(boosts->GetUnlimitedBoostDurationInMinutes(2), 2);
    EXPECT_EQ(boosts->GetUnlimitedBoostDurationInMinutes(7), 0);
}

TEST_F(BoostsControllerTest, TimerChecksEverySixtiethFrameAndStopsAfterTheEnd) {
    Unlimited(1, 0, 30);
    auto boosts = Make<BoostsController>();
    int ticks = 0, disabled = 0;
    boosts->OnTick.Add(boosts.Get(), [&ticks] { ++ticks; });
    boosts->OnUnlimitedDisable.Add(boosts.Get(), [&disabled] { ++disabled; });
    // Checks fall on frames 1, 61 and 121. The clock passes the end at 30 s after the second
    // check, so the boost stays until frame 121, which removes it and still counts as a tick.
    Frames(1);
    EXPECT_EQ(ticks, 1) << "the first frame after activation checks";
    Frames(59);
    EXPECT_EQ(ticks, 1);
    Frames(1);
    EXPECT_EQ(ticks, 2);
    SetClock(31);
    Frames(60);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(boosts->IsTimerActive());
    EXPECT_TRUE(Ids().empty());
}

TEST_F(BoostsControllerTest, BoostsUsedOnce) {
    auto boosts = Make<BoostsController>();
    boosts->AddBoostUsed(3);
    // Marking the same boost twice must leave a single id in the saved list.
    boosts->AddBoostUsed(3);
    EXPECT_TRUE(boosts->IsBoostHasUsedOnce(3));
    EXPECT_FALSE(boosts->IsBoostHasUsedOnce(1));
    EXPECT_EQ(document->boostData->boostsIdHasUsedOnce, (std::vector<int>{3}));
}

TEST_F(BoostsControllerTest, ClearLeavesTheFrameHub) {
    Unlimited(1, 0, 600);
    auto boosts = Make<BoostsController>();
    boosts->Dispose();
    EXPECT_FALSE(boosts->IsTimerActive());
    // Frames run on after Dispose to show that no callback left in the hub reports an error.
    Frames(3);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
