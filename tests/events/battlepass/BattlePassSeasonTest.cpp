#include "events/battlepass/BattlePassFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using Save::BattlePassState;

TEST_F(BattlePassTest, TheFirstSeasonsStartOnServerTimeAndWaitForTheirBundles) {
    StartAndFinalize();
    std::vector<std::int32_t> activated;
    Controller()->OnRegularBattlePassActivated.Add(player.Get(),
                                                   [&](BattlePass& pass) { activated.push_back(pass.ID()); });
    Controller()->OnShortBattlePassActivated.Add(player.Get(),
                                                 [&](BattlePass& pass) { activated.push_back(pass.ID()); });
    Ticks();
    ASSERT_TRUE(player->RegularBattlePass());
    EXPECT_EQ(player->RegularBattlePass()->ID(), SpringPass) << "the first of the season order";
    EXPECT_EQ(player->RegularBattlePass()->Data()->State, BattlePassState::WaitingForActivation);
    EXPECT_FALSE(player->GetData()->hadShortBattlePassEvent);

    DeliverBundles();
    EXPECT_EQ(activated, (std::vector<std::int32_t>{SpringPass, WeekendPass}));
    EXPECT_TRUE(player->RegularBattlePass()->IsActive());
    EXPECT_TRUE(player->ShortBattlePass()->IsActive());
    EXPECT_TRUE(player->GetData()->hadShortBattlePassEvent);
    const auto now = ServerNow();
    EXPECT_NEAR(player->RegularBattlePass()->EndStamp(), now + 14 * Day, 2);
    EXPECT_NEAR(player->ShortBattlePass()->EndStamp(), now + 259200, 2);
    EXPECT_EQ(Saved().regularBattlePass->id, SpringPass);
    EXPECT_EQ(Saved().regularBattlePass->state, BattlePassState::Active);
    EXPECT_EQ(Saved().shortBattlePass->id, WeekendPass);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
