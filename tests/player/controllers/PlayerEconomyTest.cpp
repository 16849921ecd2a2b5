/*
 * Follows the whole player through level starts, wins, kills, time spent closed and grants made by
 * library records. Each test starts the player itself, because several of them start it a second
 * time over the same store to see what was saved. KillGame flushes first and StopPlayer quits
 * normally. The checks compare the controllers, the saved document and the analytics events.
 */
#include <gtest/gtest.h>

#include "library/rewards/Drops.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/GamePlaceTag.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/PlayerFixture.h"
#include "player/controllers/RecordPlayerPort.h"
#include "player/save/level/LevelData.h"
#include "player/save/story/DecorData.h"

namespace Quorlin::Game::Testing {
namespace {

using PlayerEconomyTest = PlayerTest;

TEST_F(PlayerEconomyTest, StartingALevelShowsFourLivesAndAWinGivesItBackAndMovesOn) {
    StartPlayer();
    auto lives = player->Lives();
    auto levels = player->Levels();
    ASSERT_EQ(lives->FakeCount(), 5);
    ASSERT_TRUE(player->CanStartLevel());
    EXPECT_EQ(player->Money()->GetSoftCount(), 100) << "a new player's starting rewards";
    EXPECT_EQ(player->Money()->GetFakeSoftCount(), 100);

    // Starting a level reserves a life at once, in the real count as well as the displayed one, so
    // leaving mid-level cannot save it.
    player->StartLevel();
    EXPECT_EQ(lives->FakeCount(), 4);
    EXPECT_EQ(lives->Count(), 4);
    EXPECT_TRUE(levels->IsPlayingLevel());

    // The level-win presentation gives the life back, then records the win.
    player->UnreserveLife(true);
    // The order moves from 1 to 2 here. The analytics record must take its level number from
    // before that step.
    levels->FinishLevel(true, nullptr);
    EXPECT_EQ(lives->FakeCount(), 5);
    EXPECT_EQ(levels->CurrentLevelOrder(), 2u);
    EXPECT_FALSE(levels->IsPlayingLevel());
    auto completed = analytics->Named(GameEventName::CompleteLevel);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Int("level"), 1) << "the record tells of the level won, not the next one";
    EXPECT_EQ(completed[0].Int("soft_gain"), 0) << "the win is recorded without its reward";
}

TEST_F(PlayerEconomyTest, KillingTheGameMidLevelCountsALossAtTheNextStart) {
    StartPlayer();
    player->StartLevel();
    KillGame();
    // Drops the events of the first run, so the counts below cover what the second start reports
    // by itself.
    analytics->events.clear();

    StartPlayer();
    EXPECT_FALSE(player->Levels()->IsPlayingLevel());
    // The unfinished level found at the start is booked as a loss: the streak becomes 1 and the
    // level order stays at 1.
    EXPECT_EQ(player->GetData()->levels->failStreak, 1u);
    EXPECT_EQ(player->GetData()->levels->currentLevelOrder, 1u);
    EXPECT_EQ(player->Lives()->Count(), 4) << "the reserved life stays spent";
    EXPECT_EQ(analytics->AtPlace(GamePlaceTag::LivesSpent).size(), 1u);
    auto failed = analytics->Named(GameEventName::FailedLevel);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].Int("attempt"), 1) << "the record is made before the streak grows";
}

TEST_F(PlayerEconomyTest, LivesCaughtUpAfterTheGameWasClosed) {
    StartPlayer();
    for (int i = 0; i < 3; ++i) player->Lives()->ReserveLife();  // 2 left, the period starts now
    StopPlayer();

    // 4000 seconds hold two whole periods of 1800, so 2 lives become 4. The third period has run
    // for 400 seconds, which leaves 1400.
    SetClock(4000);
    StartPlayer();
    EXPECT_EQ(player->Lives()->Count(), 4);
    EXPECT_EQ(player->Lives()->FakeCount(), 4);
    EXPECT_EQ(player->Lives()->GetTimeToAutoIncrement(), 1400);
}

TEST_F(PlayerEconomyTest, LibraryRecordsSeeThePlayersSkinsAndGrantThroughIt) {
    StartPlayer();
    RecordPorts::SetPlayer(MakeShared<RecordPlayerPort>());
    auto* port = RecordPorts::Player();
    // An empty optional means the document knows nothing of this place, and the lookup must not
    // create an entry just by asking.
    EXPECT_FALSE(port->SavedDecorSkins("Garden_1/Bench"));
    EXPECT_TRUE(player->GetData()->decorData->decorItems.empty()) << "asking adds no entry";

    Drops reward = Drops::CreateMoneyDrop(5, 0);
    reward.AddDecorSkin(52);
    reward.AddWardrobeSkin(31);
    // The records reach the player through the port installed above. Both the real and the
    // displayed side are granted, so the display shows 100 + 5.
    reward.ApplyDrops(false);
    EXPECT_EQ(player->Money()->GetFakeSoftCount(), 105);
    // The place is looked up without regard to letter case.
    EXPECT_EQ(port->SavedDecorSkins("GARDEN_1/bench"), (std::vector<std::string>{"Var_Bench_Blue"}));
    EXPECT_TRUE(port->HasDecorSkin("Garden_1/Bench", "Var_Bench_Blue"));
    EXPECT_TRUE(port->HasNpcSkin(3, 31));
    EXPECT_EQ(port->CurrentLevelOrder(), 1);

    KillGame();
    // The port is the one made before the restart, so it has to find the current player at each
    // call instead of keeping the old one.
    StartPlayer();
    EXPECT_TRUE(port->HasDecorSkin("Garden_1/Bench", "Var_Bench_Blue")) << "won decor survives a restart";
    EXPECT_TRUE(port->HasNpcSkin(3, 31)) << "won skins survive a restart";
    RecordPorts::SetPlayer({});
}

}  // namespace
}  // namespace Quorlin::Game::Testing
