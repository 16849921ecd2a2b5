/*
 * Checks how a pass turns tickets into stages, rewards and prizes, and what stays in the save when
 * its season ends. A reward taken during a season goes to the player's balance and is marked as
 * taken, while those reached but not taken at the end are moved to pendingBattlePassDrops. The
 * tests move tickets and server time, or edit the library's records in place, and then compare the
 * live pass with Saved(). Ending a season and starting the next take separate ticks, so the number
 * of Ticks calls matters.
 */
#include "base/fields/Json.h"
#include "events/battlepass/BattlePassFixture.h"
#include "library/core/BundleLibrary.h"
#include "library/core/LibrariesData.h"
#include "library/core/loading/LibrarySource.h"
#include "library/records/events/BattlePassLibrary.h"
#include "library/rewards/DropItem.h"

namespace Quorlin::Game::Testing {
namespace {

using Save::BattlePassState;

TEST_F(BattlePassTest, AStageRewardIsTakenOnceAndItsTakingIsSavedAtOnce) {
    StartWithPasses();
    auto spring = player->RegularBattlePass();
    const std::int32_t soft = Money(1);
    spring->AddCollectedItem(0, true, false);
    // The same stage and track again: the balance must rise by 50 once, not by 100.
    spring->AddCollectedItem(0, true, false);
    EXPECT_EQ(Money(1), soft + 50) << "a taken reward stays taken";
    EXPECT_EQ(spring->CollectedFreeEventItemNumbers(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(Saved().regularBattlePass->collectedFreeEventItemNumbers, (std::vector<std::int32_t>{0}));
    spring->AddCollectedItem(9, true, false);
    EXPECT_EQ(spring->CollectedFreeEventItemNumbers(), (std::vector<std::int32_t>{0})) << "no such stage";

    // A new run has only the save to go by, so the mark found below was really stored.
    Quit();
    StartWithPasses();
    EXPECT_TRUE(player->RegularBattlePass()->CheckItemIsTaken(0, true));
    // Free and paid rewards of a stage are marked apart; taking the free one leaves the paid one
    // open.
    EXPECT_FALSE(player->RegularBattlePass()->CheckItemIsTaken(0, false));
}

TEST_F(BattlePassTest, AnEndedPassGivesNothingAndANewSeasonTakesAgain) {
    StartWithPasses();
    auto weekend = player->ShortBattlePass();
    // Three tickets reach stage 1, so its reward could be taken in a running season. The refusal
    // below is then due to the end of the season and not to missing tickets.
    weekend->IncreaseTicketCount(3);
    weekend->DebugReset();
    EXPECT_EQ(weekend->Data()->State, BattlePassState::Complete);
    EXPECT_TRUE(weekend->NeedsToDisposeWindow()) << "no window was kept";
    // Copied after the reset has moved the reached rewards here, so the later comparison covers
    // just the two refused calls.
    const auto pending = Saved().pendingBattlePassDrops;
    const std::int32_t soft = Money(1);
    weekend->AddCollectedItem(1, true, false);
    weekend->GiveBigPrize();
    EXPECT_EQ(Money(1), soft);
    EXPECT_FALSE(weekend->CheckItemIsTaken(1, true));
    EXPECT_EQ(Saved().pendingBattlePassDrops.size(), pending.size()) << "the ended season's rewards wait there";

    // The developer reset allows the short pass again: the same pass starts a new season.
    Ticks();
    ASSERT_EQ(player->ShortBattlePass(), Ref<BattlePass>(weekend));
    EXPECT_TRUE(weekend->IsActive());
    EXPECT_FALSE(weekend->NeedsToDisposeWindow());
    EXPECT_EQ(weekend->TicketsCount(), 0);
    weekend->AddCollectedItem(0, true, false);
    // The weekend's free reward of stage 0 is 30 soft. It is paid although the season before had
    // reached that stage as well.
    EXPECT_EQ(Money(1), soft + 30);
}

TEST_F(BattlePassTest, AnEndedSeasonKeepsTheRewardsOfTheStagesReached) {
    struct Case {
        const char* name;
        bool bought;
        std::int32_t tickets;
        std::vector<std::int32_t> takenFree;
        // Expected results: the pending soft and hard money and the number of prizes. In the first
        // case 150 is the 50 and 100 soft of the free rewards not yet taken. In the second all
        // free rewards are taken, so 300 soft is the first prize, and the hard money is 5 + 15
        // from the paid track plus 20 from the second prize.
        std::int32_t soft, hard, prizes;
    };
    // Summer: stage rewards 50 soft | 5 hard, boost | boosts, 100 soft | 30 min, 2 lives | 15 hard;
    // prizes 300 soft (from 16 tickets), then 20 hard (from 36).
    const std::vector<Case> cases = {
        {"not bought, at stage 2, stage 1 taken", false, 9, {1}, 150, 0, 0},
        {"bought, surplus for two prizes", true, 36, {0, 1, 2, 3}, 300, 5 + 15 + 20, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithPasses();
        AdvanceServerTime(14 * Day + 1);
        // Two ticks: the first ends the spring season and empties the slot, the second starts
        // summer in it.
        Ticks(2);
        auto summer = player->RegularBattlePass();
        ASSERT_TRUE(summer && summer->ID() == SummerPass);
        // The spring and weekend passes have ended by now and left rewards of their own, which
        // would otherwise be added to summer's sums.
        Controller()->ClearPendingBattlePassDrops();
        if (c.bought) summer->OnBought();
        summer->IncreaseTicketCount(c.tickets);
        // Has to come before the reset, as an ended pass no longer lets anything be taken.
        for (auto stage : c.takenFree) summer->AddCollectedItem(stage, true, false);
        summer->DebugReset();
        const Drops pending(Saved().pendingBattlePassDrops);
        EXPECT_EQ(pending.GetMoneyDropByCurrencyId(1)->value, c.soft);
        EXPECT_EQ(pending.GetMoneyDropByCurrencyId(2)->value, c.hard);
        EXPECT_EQ(summer->TakenBigPrizes(), c.prizes);
        EXPECT_EQ(Saved().regularBattlePass->takenBigPrizes, c.prizes);
        // In these cases boosts come from the paid track alone, so a pass without gold leaves
        // none.
        EXPECT_EQ(pending.boosts.empty(), !c.bought);
        // Clears the save before the next case, which would otherwise find summer's finished
        // season, its gold and its pending rewards.
        player->RemoveAllData();
        Quit();
    }
}

TEST_F(BattlePassTest, ASeasonThatEndsWhileItsBundlesOpenLeavesTheSlotToTheNextPass) {
    StartWithPasses();
    Quit();
    // The stored season is long over; the bundles of the process are open, so they answer at once.
    auto stored = StoredData();
    // Edited in the stored save between two runs, so the game meets a season that ended ten
    // seconds before it starts.
    stored->battlePass->regularBattlePass->endStamp = ServerNow() - 10;
    StoreData(*stored);
    StartAndFinalize();
    // Checked before any tick: the ended pass has given up the slot, and the next pass takes it in
    // the Ticks call below.
    EXPECT_FALSE(player->RegularBattlePass());
    EXPECT_EQ(Saved().finishedRegularBattlePasses, (std::vector<std::int32_t>{SpringPass}));
    Ticks();
    ASSERT_TRUE(player->RegularBattlePass());
    EXPECT_EQ(player->RegularBattlePass()->ID(), SummerPass);
    EXPECT_TRUE(player->RegularBattlePass()->IsActive());
}

TEST_F(BattlePassTest, APassReadsTheDocumentASyncPutInPlace) {
    StartWithPasses();
    // A shared pointer keeps this pass alive after SetData has replaced it, so that the last step
    // can still call it.
    Shared<BattlePass> spring = Controller()->Regular();
    spring->IncreaseTicketCount(2);
    auto old = player->GetData();
    // The round trip through JSON gives a separate document; with a shared one, the check that the
    // old count stays at 2 would mean nothing.
    auto server = Save::PlayerData::FromJson(old->ToJson());
    server->battlePass->regularBattlePass->ticketsCount = 7;
    player->SetData(server);

    auto current = player->RegularBattlePass();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->TicketsCount(), 7);
    EXPECT_TRUE(current->IsActive());
    current->IncreaseTicketCount(1);
    EXPECT_EQ(server->battlePass->regularBattlePass->ticketsCount, 8);
    EXPECT_EQ(old->battlePass->regularBattlePass->ticketsCount, 2) << "the replaced document is left alone";
    // With 8 tickets in the current document, a write from the dropped pass would show as 13.
    spring->IncreaseTicketCount(5);
    EXPECT_EQ(server->battlePass->regularBattlePass->ticketsCount, 8) << "a dropped pass writes nothing";
}

TEST_F(BattlePassTest, FreePricesAndMissingPrizesNeitherDivideByZeroNorLoop) {
    // The weekend record with every price 0 and its prize taken away, then a free prize.
    auto record = BattlePassLibrary::Instance()->GetItem(WeekendPass);
    for (auto& stage : record->rewardsByStep) stage.price = 0;
    const auto prizes = record->mainPrize;
    record->mainPrize.clear();
    StartWithPasses();
    auto weekend = player->ShortBattlePass();
    ASSERT_TRUE(weekend);
    // A stage priced 0 has nothing to divide by and counts as full, even with no tickets.
    EXPECT_EQ(weekend->GetProgress(0, true), 1.0f);
    EXPECT_EQ(weekend->GetProgress(0, false), 1.0f);
    EXPECT_TRUE(weekend->HasCollectAllTickets());
    // All tickets count as collected, yet with an empty prize list there is nothing to take.
    EXPECT_FALSE(weekend->CanTakeBigPrize());
    EXPECT_EQ(weekend->BigPrizeTicketsCount(), 0);
    EXPECT_TRUE(weekend->GiveBigPrizeDropDataOnly().empty());

    record->mainPrize = prizes;
    record->mainPrize[0].ticketPrices = 0;
    weekend->OnBought();
    weekend->DebugReset();
    EXPECT_EQ(weekend->TakenBigPrizes(), 1) << "a round of prizes that costs nothing is given once";
    // No ticket was won: stage 0 alone is reached, whatever the prices.
    EXPECT_EQ(Drops(Saved().pendingBattlePassDrops).GetMoneyDropByCurrencyId(1)->value, 30 + 150);

    // A free prize after one that costs tickets is given as well: the round as a whole costs.
    player->RemoveAllData();
    Quit();
    // Two entries of the same prize that differ in ticket price alone, 10 for the first and 0 for
    // the second.
    record->mainPrize = {prizes[0], prizes[0]};
    record->mainPrize[0].ticketPrices = 10;
    record->mainPrize[1].ticketPrices = 0;
    StartWithPasses();
    weekend = player->ShortBattlePass();
    ASSERT_TRUE(weekend);
    weekend->OnBought();
    weekend->DebugReset();
    EXPECT_EQ(weekend->TakenBigPrizes(), 2);
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

TEST_F(BattlePassTest, ARewardNoSetTakesIsLoggedAndTheEndedPassStillLetsItsSlotGo) {
    DropData tickets;
    tickets.id = 22;
    // Replaces the free reward of spring's first stage, which is reached without any ticket, so
    // the end of the season has to deal with it.
    BattlePassLibrary::Instance()->GetItem(SpringPass)->rewardsByStep[0].free = {tickets};
    StartWithPasses();
    AdvanceServerTime(14 * Day + 1);
    // One tick ends the season and leaves the slot empty; the Ticks call at the end of the test
    // brings in summer.
    Ticks();
    EXPECT_FALSE(player->RegularBattlePass());
    EXPECT_EQ(Saved().finishedRegularBattlePasses, (std::vector<std::int32_t>{SpringPass}));
    // Spring's usual 50 soft was replaced above and the new reward is not kept, so the total is 30
    // and not 80.
    EXPECT_EQ(Drops(Saved().pendingBattlePassDrops).GetMoneyDropByCurrencyId(1)->value, 30) << "the weekend's";
    EXPECT_TRUE(Logged("a reward of pass 1 is not kept"));
    Ticks();
    EXPECT_EQ(player->RegularBattlePass()->ID(), SummerPass);
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

TEST_F(BattlePassTest, APassKeepsItsBundlesWhenTheLibraryIsReplaced) {
    StartWithPasses();
    auto spring = player->RegularBattlePass();
    auto factory = spring->UiBundleFactory();
    ASSERT_TRUE(factory);
    // A data set applied again (an A/B switch does so) brings new records of the same bundles.
    auto copy = MakeShared<LibrariesData>();
    std::string error;
    // Applies the same data through a JSON copy, so the records are new objects with equal
    // contents.
    ASSERT_TRUE(Core::Json::FromJson(Core::Json::ToJson(*library->CurrentData()), *copy, &error)) << error;
    const auto before = BundleLibrary::Instance()->GetItem(71);
    ASSERT_TRUE(library->SetData(copy, false, "sample", LibrarySource::Embed, false));
    // Without new records the comparisons below would hold trivially, hence a fatal check.
    ASSERT_NE(BundleLibrary::Instance()->GetItem(71), before) << "new records";
    EXPECT_EQ(spring->UiBundleFactory(), factory);
    EXPECT_EQ(spring->ArtBundleFactory(), factory) << "both from the same bundle record";
    // The pass still finds its stages and prizes after the switch, not just the bundles it already
    // held.
    EXPECT_EQ(spring->CurrentStage(), 0);
    EXPECT_TRUE(spring->HasBigPrize());
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

TEST_F(BattlePassTest, TicketsWalkTheStagesAndTheSurplusFillsTheLastOne) {
    StartWithPasses();
    auto weekend = player->ShortBattlePass();
    ASSERT_TRUE(weekend);
    ASSERT_EQ(weekend->MaxTicketsCount(), 3 + 5 + 8) << "prices 0, 3, 5, 8: stage 0's price is not walked";
    struct Case {
        std::int32_t tickets, stage, current, next;
        bool all;
        float progress;
    };
    // Current tickets are what remains after paying for the stages reached. With 7, stage 1 costs
    // 3 and leaves 4 of the 5 for stage 2, a progress of 0.8; with 15, 3 + 5 are paid and 7 of 8
    // remain, 0.875. From 16 on the last stage stays full at 8 of 8, so 40 gives the same values
    // as 16.
    for (const Case& c : {Case{0, 0, 0, 1, false, 0.0f}, Case{3, 1, 0, 2, false, 0.0f}, Case{7, 1, 4, 2, false, 0.8f},
                          Case{8, 2, 0, 3, false, 0.0f}, Case{15, 2, 7, 3, false, 0.875f},
                          Case{16, 3, 8, 3, true, 1.0f}, Case{40, 3, 8, 3, true, 1.0f}}) {
        SCOPED_TRACE(c.tickets);
        weekend->SetTicketsCount(c.tickets);
        EXPECT_EQ(weekend->CurrentStage(), c.stage);
        EXPECT_EQ(weekend->GetCurrentTickets(), c.current);
        EXPECT_EQ(weekend->NextStage(), c.next);
        EXPECT_EQ(weekend->HasCollectAllTickets(), c.all);
        EXPECT_FLOAT_EQ(weekend->GetProgress(weekend->GetCurrentTickets(), true), c.progress);
    }
    // Takes away more than the 40 there are: the count stops at 0, in the pass and in the save
    // alike.
    weekend->IncreaseTicketCount(-100);
    EXPECT_EQ(weekend->TicketsCount(), 0);
    EXPECT_EQ(Saved().shortBattlePass->ticketsCount, 0);
}

TEST_F(BattlePassTest, PendingRewardsLeaveFromTheFrontAndAFinishedIdIsKeptOnce) {
    StartWithPasses();
    auto controller = Controller();
    int reports = 0;
    controller->OnInternalDataChanged.Add(player.Get(), [&reports] { ++reports; });
    DropDataList records;
    // Twelve records with boost ids 1 to 12, so that the id at the front tells which ones were
    // removed.
    for (int boost = 1; boost <= 12; ++boost) {
        DropData record;
        record.id = DropItem::BOOST_DROP;
        record.data.boost = std::vector<DropData::Boost>{{boost, 1}};
        records.push_back(record);
    }
    // Written straight into the save and not through the controller, so the count of reports
    // starts with the first clear.
    Saved().pendingBattlePassDrops = records;
    // Nine of twelve leave from the front, so three remain and the first of them is boost 10.
    controller->ClearPendingBattlePassDrops(9);
    const auto left = controller->GetPendingBattlePassDrops();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ((*left.front().data.boost)[0].boostID, 10);
    // Asks for nine when three are left: the list becomes empty, and the change is reported once.
    controller->ClearPendingBattlePassDrops(9);
    EXPECT_TRUE(controller->GetPendingBattlePassDrops().empty()) << "never more than there are";
    EXPECT_EQ(reports, 2);

    controller->AddFinishedRegularBattlePass(SummerPass);
    // The second call finds the id already in the list, so it neither adds nor reports it; the
    // reports go from 2 to 3 through the first call alone.
    controller->AddFinishedRegularBattlePass(SummerPass);
    EXPECT_EQ(Saved().finishedRegularBattlePasses, (std::vector<std::int32_t>{SummerPass}));
    EXPECT_EQ(reports, 3) << "the known id is not reported again";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
