/*
 * Checks how lives are restored over time, spent, made infinite and capped. Tests set the document
 * with Lives, call Start to load the controller, then move the wall clock, the server time and the
 * frames separately. Time that passed before loading is credited at once, and later periods are
 * credited by the frame timer. Once the server has answered, its time counts instead of the
 * device's clock, which is why the two are moved apart in some tests.
 */
#include <gtest/gtest.h>

#include "library/rewards/PriceItem.h"
#include "net/analytics/GamePlaceTag.h"
#include "player/controllers/EconomyFixture.h"
#include "player/controllers/LiveController.h"
#include "player/save/level/LivesData.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {
namespace {

// Must equal autoIncrementTime in the shared library JSON, as the expected stamps and waiting
// times are derived from it.
constexpr int Period = 1800;

class LiveControllerTest : public EconomyTest {
protected:
    /// A document with `count` lives, the last restore `sinceRestore` seconds before the start.
    void Lives(int count, int sinceRestore, int maxCount = 5) {
        // Has to run before Start, because the controller credits the elapsed time while loading.
        // A negative sinceRestore puts the stamp ahead of the clock.
        document->lives->count = count;
        document->lives->maxCount = maxCount;
        document->lives->lastAutoIncrementStamp = static_cast<int>(StartSeconds) - sinceRestore;
    }
    Shared<LiveController> Start() {
        lives = Make<LiveController>();
        // Added after loading, so fakeChanges doesn't count changes made by the catch-up itself.
        lives->OnFakeChanged.Add(lives.Get(), [this] { ++fakeChanges; });
        return lives;
    }
    /// Steps frames of one second each, the wall clock following.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame, so the controller sees the new second when its
            // timer runs. The count goes on across calls, which lets a test continue from where
            // the last call ended.
            ++elapsed;
            SetClock(elapsed);
            Frames(1, 1.0f);
        }
    }
    // Seconds relative to the start: negative for a restore before it, positive for one after.
    int Stamp() const { return document->lives->lastAutoIncrementStamp - static_cast<int>(StartSeconds); }

    Shared<LiveController> lives;
    int fakeChanges = 0;
    int elapsed = 0;
};

TEST_F(LiveControllerTest, StartCatchesUpWholePeriodsOnly) {
    struct Case {
        int count, sinceRestore, expectedCount, expectedStamp, expectedLogged;
    };
    // The stamp moves by whole periods; the remainder counts towards the next life.
    const Case cases[] = {
        {2, 4000, 4, -400, 2},      // two periods gone: 4 lives, next in 1400 s
        {2, 4200, 4, -600, 2},      // the worked example: last restore 4200 s ago
        {0, 20000, 5, -200, 5},     // a long absence fills up and stops at the maximum
        {5, 20000, 5, -200, 0},     // already full: the stamp still moves, 0 is logged
        {3, 1799, 3, -1799, -1},    // no period gone: nothing, nothing logged
        {0, -200000000, 0, 0, -1},  // a stamp years ahead of the clock: the period starts now
        {1, -1800, 1, 1800, -1},    // a stamp one period ahead is kept
    };
    // For 20000 s, 11 whole periods make 19800 s, so the stamp lands at -200 although only five
    // lives fit.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " lives, " << c.sinceRestore << " s");
        document = MakeShared<Save::PlayerData>();
        analytics->events.clear();
        Lives(c.count, c.sinceRestore);
        Start();
        EXPECT_EQ(lives->Count(), c.expectedCount);
        EXPECT_EQ(lives->FakeCount(), c.expectedCount);
        EXPECT_EQ(Stamp(), c.expectedStamp);
        auto logged = analytics->AtPlace(GamePlaceTag::LivesRestoreOffline);
        // A negative expectation means no record at all, which differs from a record with the
        // value 0, as logged for lives that were already full.
        if (c.expectedLogged < 0) {
            EXPECT_TRUE(logged.empty());
        } else {
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_EQ(logged[0].Int("life_update"), c.expectedLogged);
            EXPECT_EQ(logged[0].Text("type"), "reward");
        }
        // Each controller leaves the frame hub before the next row replaces it.
        lives->Dispose();
    }
}

TEST_F(LiveControllerTest, ClosedForFourThousandSecondsGivesFourLivesAndTheNextIn1400) {
    Lives(2, 4000);
    Start();
    EXPECT_EQ(lives->Count(), 4);
    EXPECT_EQ(lives->GetTimeToAutoIncrement(), 1400);
    EXPECT_TRUE(lives->IsTimerActive());
}

TEST_F(LiveControllerTest, PausedForFourThousandSecondsGivesFourLivesOnceTheServerTimeLands) {
    // The server time is set before the controller is made, so the test counts as online from the
    // start.
    ServerAnswers(0);
    Lives(2, 0);
    Start();
    Stage::World::Instance().Pause(true);
    // Paused, the device's clock runs on while the server clock counts no more than a step.
    SetClock(4000);
    Stage::World::Instance().Pause(false);
    Frames(1, 1.0f);
    EXPECT_EQ(lives->Count(), 2) << "the stale server clock gives nothing yet";

    // Of the 4000 s, two periods use 3600, leaving 400 towards the next life and 1400 to wait.
    ServerAnswers(4000);
    Frames(1, 1.0f);
    EXPECT_EQ(lives->Count(), 4) << "every period gone is credited, not one";
    EXPECT_EQ(lives->FakeCount(), 4);
    EXPECT_EQ(lives->GetTimeToAutoIncrement(), 1400);
    auto logged = analytics->AtPlace(GamePlaceTag::LivesRestoreOnline);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].Int("life_update"), 2);
}

TEST_F(LiveControllerTest, MovingTheDeviceClockWhileOnlineGainsNothing) {
    ServerAnswers(0);
    Lives(2, 0);
    Start();
    Seconds(10);
    // Two hours would be worth four lives if the device's clock counted. The 10 s before and the 5
    // s after leave about 1785 s, hence the limit of 1780 below.
    SetClock(elapsed + 2 * 3600);
    Frames(5, 1.0f);
    EXPECT_EQ(lives->Count(), 2);
    EXPECT_GT(lives->GetTimeToAutoIncrement(), Period - 20);
}

TEST_F(LiveControllerTest, RunningTimerRestoresOneLifePerPeriodAndStopsWhenFull) {
    Lives(3, 0);
    Start();
    // Stops one second short of the period to show that the life comes exactly on second 1800.
    Seconds(Period - 1);
    EXPECT_EQ(lives->Count(), 3);
    Seconds(1);
    EXPECT_EQ(lives->Count(), 4);
    EXPECT_EQ(lives->GetTimeToAutoIncrement(), Period) << "the next life is a full period after this one";
    Seconds(Period);
    EXPECT_EQ(lives->Count(), 5);
    EXPECT_FALSE(lives->IsTimerActive());
    EXPECT_EQ(analytics->AtPlace(GamePlaceTag::LivesRestoreOnline).size(), 2u);
}

TEST_F(LiveControllerTest, SpendingAFullCountStartsThePeriod) {
    // Loading moves the stamp by 55 whole periods to -999. As no period runs while lives are full,
    // spending one at second 10 must restart it there; otherwise part of the wait would be
    // skipped.
    Lives(5, 99999);
    Start();
    SetClock(10);
    lives->ReserveLife();
    EXPECT_EQ(lives->Count(), 4);
    EXPECT_EQ(lives->FakeCount(), 4);
    EXPECT_EQ(Stamp(), 10);
    EXPECT_EQ(lives->GetTimeToAutoIncrement(), Period);
    EXPECT_TRUE(lives->IsTimerActive());
}

TEST_F(LiveControllerTest, UnreservingAfterALossKeepsTheLifeSpentAndReportsIt) {
    Lives(5, 0);
    Start();
    lives->ReserveLife();
    // The argument tells whether the reserved life is given back. With false the count stays at 4
    // and the loss is logged; the second round goes from 4 to 3 and returns to 4.
    lives->UnreserveLife(false);
    EXPECT_EQ(lives->Count(), 4);
    auto spent = analytics->AtPlace(GamePlaceTag::LivesSpent);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].Int("life_update"), -1);
    EXPECT_EQ(spent[0].Text("type"), "spend");
    lives->ReserveLife();
    lives->UnreserveLife(true);
    EXPECT_EQ(lives->Count(), 4);
}

TEST_F(LiveControllerTest, InfiniteLivesAreNeitherSpentNorCutShort) {
    Lives(2, 0);
    Start();
    lives->AddInfiniteLives(600);
    EXPECT_TRUE(lives->IsInfinite());
    EXPECT_EQ(lives->Count(), 5) << "an infinite span fills the lives";
    // Spans add up: 600 and 3600 give 4200 s. Adding 0 later neither extends nor ends the span.
    lives->AddInfiniteLives(3600);
    EXPECT_EQ(lives->InfiniteLivesTimeLeft(), 4200);
    lives->ReserveLife();
    EXPECT_EQ(lives->Count(), 5);
    lives->AddInfiniteLives(0);
    EXPECT_EQ(lives->InfiniteLivesTimeLeft(), 4200);

    int changes = 0;
    lives->OnInternalDataChanged.Add(lives.Get(), [&changes] { ++changes; });
    // One second past the end of the span, so the next frame has to notice it.
    SetClock(4201);
    Frames(1, 1.0f);
    EXPECT_FALSE(lives->IsInfinite());
    EXPECT_EQ(changes, 1) << "the end of the span is saved";
    EXPECT_FALSE(lives->IsTimerActive()) << "full and finite: the timer stops";
}

TEST_F(LiveControllerTest, ChangingTheMaximumKeepsBothCountsWithinIt) {
    Lives(5, 0, 5);
    Start();
    lives->ChangeLivesMaxCount(8);
    EXPECT_EQ(lives->Count(), 5);
    EXPECT_EQ(fakeChanges, 1);
    // Two more lives fit only because the maximum is now 8. Lowering it to 5 afterwards must cut 7
    // down to 5 in both counts.
    lives->ChangeLiveDatas(2, false);
    EXPECT_EQ(lives->Count(), 7);
    lives->ChangeLivesMaxCount(5);
    EXPECT_EQ(lives->Count(), 5);
    EXPECT_EQ(lives->FakeCount(), 5) << "the displayed count may not stay above the maximum";
    lives->SetDefaultMaxLivesCount();
    EXPECT_EQ(lives->GetCurrentLiveMaxValue(), 5);
}

TEST_F(LiveControllerTest, DocumentWithoutMaximumTakesTheControlRecords) {
    // A saved maximum of 0 stands for none, and the 5 from the library takes its place. A price of
    // 5 lives is therefore affordable and one of 6 is not.
    document->lives->maxCount = 0;
    Start();
    EXPECT_EQ(lives->GetCurrentLiveMaxValue(), 5);
    EXPECT_TRUE(lives->HasEnough(LivesPriceItem(5)));
    EXPECT_FALSE(lives->HasEnough(LivesPriceItem(6)));
}

TEST_F(LiveControllerTest, PeriodOfZeroRestoresOneLifeWithoutDividingByZero) {
    // Replaces the shared library before Start, as a period of 0 can't be divided into the elapsed
    // time. Each pass then gives a single life: one while loading and one on the next frame.
    LoadLibrary(R"({"control": {"client": {"lives": {"max": 5, "autoIncrementTime": 0}}}, "locale": {}})");
    Lives(1, 5000);
    Start();
    EXPECT_EQ(lives->Count(), 2);
    Frames(1, 1.0f);
    EXPECT_EQ(lives->Count(), 3);
}

TEST_F(LiveControllerTest, DisposeLeavesTheFrameHub) {
    Lives(2, 0);
    Start();
    ASSERT_TRUE(lives->IsTimerActive());
    // The timer is running at this point, so the frames that follow would reach the controller if
    // Dispose left it registered.
    lives->Dispose();
    EXPECT_FALSE(lives->IsTimerActive());
    Frames(2, 1.0f);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
