/*
 * Takes season passes through their whole life: chosen once the server time is known, waiting for
 * bundles, active and earning tickets, ended by time or by the last reward, then followed by the
 * next in order. The tests act on the live pass and then read Saved(), so the object and the
 * stored state have to agree. Expiry is brought about either by AdvanceServerTime followed by
 * Ticks, or by handing a second straight to Update. Ending a pass and starting the next are
 * separate steps, with a moment between them when the player has no regular pass.
 */
#include "events/battlepass/BattlePassFixture.h"
#include "net/analytics/AnalyticsPorts.h"

namespace Quorlin::Game::Testing {
namespace {

using Save::BattlePassState;

TEST_F(BattlePassTest, TheFirstSeasonsStartOnServerTimeAndWaitForTheirBundles) {
    StartAndFinalize();
    std::vector<std::int32_t> activated;
    // Both handlers are added before the first Ticks and write to one list, so the check on it
    // covers the order of activation too: the regular pass first, then the short one.
    Controller()->OnRegularBattlePassActivated.Add(player.Get(),
                                                   [&](BattlePass& pass) { activated.push_back(pass.ID()); });
    Controller()->OnShortBattlePassActivated.Add(player.Get(),
                                                 [&](BattlePass& pass) { activated.push_back(pass.ID()); });
    Ticks();
    ASSERT_TRUE(player->RegularBattlePass());
    EXPECT_EQ(player->RegularBattlePass()->ID(), SpringPass) << "the first of the season order";
    EXPECT_EQ(player->RegularBattlePass()->Data()->State, BattlePassState::WaitingForActivation);
    EXPECT_FALSE(player->GetData()->hadShortBattlePassEvent);

    // Up to here the chosen pass exists but is not running. The arrival of its bundles is what
    // activates it, and the short pass with it.
    DeliverBundles();
    EXPECT_EQ(activated, (std::vector<std::int32_t>{SpringPass, WeekendPass}));
    EXPECT_TRUE(player->RegularBattlePass()->IsActive());
    EXPECT_TRUE(player->ShortBattlePass()->IsActive());
    EXPECT_TRUE(player->GetData()->hadShortBattlePassEvent);
    // The end is counted from activation, 14 days for the regular pass and 259200 s (3 days) for
    // the short one. The clock may move on between the activation and this reading, hence the 2 s
    // of tolerance.
    const auto now = ServerNow();
    EXPECT_NEAR(player->RegularBattlePass()->EndStamp(), now + 14 * Day, 2);
    EXPECT_NEAR(player->ShortBattlePass()->EndStamp(), now + 259200, 2);
    EXPECT_EQ(Saved().regularBattlePass->id, SpringPass);
    EXPECT_EQ(Saved().regularBattlePass->state, BattlePassState::Active);
    EXPECT_EQ(Saved().shortBattlePass->id, WeekendPass);
    ASSERT_TRUE(AnalyticsPorts::BattlePasses) << "the common analytics fields read the passes";
    EXPECT_EQ(AnalyticsPorts::BattlePasses->Regular()->id, static_cast<std::uint32_t>(SpringPass));
    EXPECT_TRUE(AnalyticsPorts::BattlePasses->Short()->isActive);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The analytics port must go away with the player whose passes it reads.
    player->Dispose();
    player.Reset();
    EXPECT_FALSE(AnalyticsPorts::BattlePasses);
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

using Save::BattlePassState;

TEST_F(BattlePassTest, EachActivePassGivesThreeTwoAndOneTicketsForAWinAtTheFirstSecondAndThirdTry) {
    StartWithPasses();
    auto regular = player->RegularBattlePass();
    auto weekend = player->ShortBattlePass();
    ASSERT_TRUE(regular && weekend);
    struct Case {
        int tries;
        std::int32_t tickets;
    };
    std::int32_t total = 0;
    // The tickets come to 4 minus the tries: 3, 2 and 1, and 4 for a win with no counted start.
    // Both passes take part in each win, so both saved sums run 3, 5, 6, 10.
    for (const Case& c : {Case{1, 3}, Case{2, 2}, Case{3, 1}, Case{0, 4}}) {
        for (int attempt = 1; attempt <= c.tries; ++attempt) {
            player->StartLevel();
            // The last attempt is left running, because it is the one that is won.
            if (attempt < c.tries) player->AbortLevel();
        }
        // Read before the win, since OnLevelWin brings TriesNumber back to 0 and the count depends
        // on the tries.
        EXPECT_EQ(regular->GetTicketsCountForLevel(), c.tickets) << c.tries << " tries";
        if (c.tries > 0) player->UnreserveLife(true);
        regular->OnLevelWin();
        weekend->OnLevelWin();
        total += c.tickets;
        // EarnedTicketsCount speaks of the latest win alone, while the saved ticketsCount is the
        // running sum.
        EXPECT_EQ(regular->EarnedTicketsCount(), c.tickets) << c.tries << " tries";
        EXPECT_EQ(weekend->EarnedTicketsCount(), c.tickets) << c.tries << " tries";
        EXPECT_EQ(regular->TriesNumber(), 0);
        EXPECT_EQ(Saved().regularBattlePass->ticketsCount, total);
        EXPECT_EQ(Saved().shortBattlePass->ticketsCount, total);
    }
}

TEST_F(BattlePassTest, TheNextRegularPassFollowsAnEndedOneAndTheShortOneComesOnce) {
    StartWithPasses();
    ASSERT_EQ(player->RegularBattlePass()->ID(), SpringPass);
    ASSERT_EQ(player->ShortBattlePass()->ID(), WeekendPass);

    // The end second still belongs to the season, so one second more is needed. The short pass,
    // which lasts 3 days, is long over by then and ends in the same step.
    AdvanceServerTime(14 * Day + 1);
    Ticks();
    EXPECT_FALSE(player->RegularBattlePass());
    EXPECT_FALSE(player->ShortBattlePass());
    EXPECT_EQ(Pass(SpringPass)->Data()->State, BattlePassState::Complete);
    EXPECT_EQ(Saved().finishedRegularBattlePasses, (std::vector<std::int32_t>{SpringPass}));
    // The order index moves on as the pass ends, before the next pass has appeared.
    EXPECT_EQ(Saved().currentBaseBattlePassOrder, 1);
    // Neither pass was touched: the free reward of stage 0 of each waits, merged by currency.
    ASSERT_EQ(Saved().pendingBattlePassDrops.size(), 1u);
    EXPECT_EQ(Drops(Saved().pendingBattlePassDrops).GetMoneyDropByCurrencyId(1)->value, 50 + 30);
    EXPECT_FALSE(windows->disposeAsks.empty());
    EXPECT_TRUE(Pass(SpringPass)->NeedsToDisposeWindow()) << "no window was kept to dispose";

    // The successor comes with a later Ticks call, not in the one that ended the old pass.
    Ticks();
    ASSERT_TRUE(player->RegularBattlePass());
    EXPECT_EQ(player->RegularBattlePass()->ID(), SummerPass);
    EXPECT_TRUE(player->RegularBattlePass()->IsActive()) << "its bundles were open already";
    EXPECT_FALSE(player->ShortBattlePass());

    // A new start has to carry on from the save: Summer goes on, rather than the order beginning
    // again at Spring.
    Quit();
    StartWithPasses();
    ASSERT_TRUE(player->RegularBattlePass());
    EXPECT_EQ(player->RegularBattlePass()->ID(), SummerPass);
    EXPECT_TRUE(player->RegularBattlePass()->IsActive());
    AdvanceServerTime(30 * Day);
    // Covers both steps seen apart above: Summer ends, then Autumn starts.
    Ticks(2);
    EXPECT_FALSE(player->ShortBattlePass()) << "the short pass runs once per player";
    ASSERT_TRUE(player->RegularBattlePass());
    EXPECT_EQ(player->RegularBattlePass()->ID(), AutumnPass);

    // A pass without a big prize ends once the last of its rewards is taken.
    auto autumn = Pass(AutumnPass);
    ASSERT_FALSE(autumn->HasBigPrize());
    autumn->OnBought();
    autumn->IncreaseTicketCount(autumn->MaxTicketsCount());
    // The bound is inclusive, as LastStage is itself a stage with rewards. Each stage is collected
    // in both variants of the second argument, and the pass must still be active when a stage
    // begins, so it may complete only during the last one.
    for (std::int32_t stage = 0; stage <= autumn->LastStage(); ++stage) {
        EXPECT_TRUE(autumn->IsActive()) << "stage " << stage;
        autumn->AddCollectedItem(stage, true, false);
        autumn->AddCollectedItem(stage, false, false);
    }
    EXPECT_EQ(autumn->Data()->State, BattlePassState::Complete);
    EXPECT_FALSE(player->RegularBattlePass());
    Ticks(2);
    EXPECT_FALSE(player->RegularBattlePass()) << "the season order has no fourth pass";
    EXPECT_EQ(Saved().finishedRegularBattlePasses, (std::vector<std::int32_t>{SpringPass, SummerPass, AutumnPass}));
}

TEST_F(BattlePassTest, BigPrizesComeAtSixteenThirtySixAndFortySixTicketsAndAreCreditedOnce) {
    StartWithPasses();
    // Summer is second in the order, so Spring has to run out before the pass with big prizes can
    // be tested.
    AdvanceServerTime(14 * Day + 1);
    Ticks(2);
    auto summer = player->RegularBattlePass();
    ASSERT_TRUE(summer && summer->ID() == SummerPass && summer->IsActive());
    ASSERT_EQ(summer->MaxTicketsCount(), 16);

    // Balances are noted first, so that the prizes are checked as gains whatever the player
    // already owned.
    const std::int32_t soft = Money(1), hard = Money(2);
    std::vector<std::int32_t> takenAt;
    // Tickets come one by one and a prize is taken as soon as it is offered, which gives the exact
    // count for each. The steps between prizes are 16, 20 and 10 tickets; going on to 50 shows
    // that no further prize follows directly after 46.
    for (std::int32_t tickets = 1; tickets <= 50; ++tickets) {
        summer->IncreaseTicketCount(1);
        if (!summer->CanTakeBigPrize()) continue;
        takenAt.push_back(tickets);
        summer->GiveBigPrize();
        EXPECT_FALSE(summer->CanTakeBigPrize()) << "one prize at a time";
    }
    EXPECT_EQ(takenAt, (std::vector<std::int32_t>{16, 36, 46}));
    EXPECT_EQ(summer->TakenBigPrizes(), 3);
    EXPECT_EQ(Money(1), soft + 300 + 300);
    EXPECT_EQ(Money(2), hard + 20);
    ASSERT_EQ(windows->overlays.size(), 3u);
    for (const auto& overlay : windows->overlays) EXPECT_EQ(overlay.dropManagement, 1) << "shown, not paid again";
    EXPECT_EQ(Saved().regularBattlePass->takenBigPrizes, 3);
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

/// Counts the countdown it hears.
class PassCountdown : public Core::Object {
public:
    void OnUpdate(std::int32_t seconds) { heard.push_back(seconds); }
    std::vector<std::int32_t> heard;
};

TEST_F(BattlePassTest, TheCountdownReachesZeroAtTheEndSecondAndEndsThePassAfterIt) {
    StartWithPasses();
    auto weekend = player->ShortBattlePass();
    auto countdown = MakeShared<PassCountdown>();
    weekend->OnUpdate.Add(countdown.Get(), &PassCountdown::OnUpdate);
    // The same handler is added a second time on purpose: it must still be called once per update.
    weekend->OnUpdate.Add(countdown.Get(), &PassCountdown::OnUpdate);
    const std::int32_t end = weekend->EndStamp();
    // Update(0) stands for an unknown time and must report nothing, so the first value heard is
    // the 5 of the next call. The three calls from the end second on give just two zeros, as a
    // completed pass goes quiet, and the time left stays at 0 instead of turning negative.
    weekend->Update(0);
    weekend->Update(end - 5);
    weekend->Update(end);
    EXPECT_TRUE(weekend->IsActive()) << "the end second itself is still in the season";
    weekend->Update(end + 1);
    EXPECT_EQ(weekend->Data()->State, Save::BattlePassState::Complete);
    weekend->Update(end + 2);
    EXPECT_EQ(countdown->heard, (std::vector<std::int32_t>{5, 0, 0})) << "once per update, none without time";
    EXPECT_EQ(weekend->TimeLeft(), 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
