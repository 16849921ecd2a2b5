/*
 * Checks the daily bonus: when it is available and how picking it up moves the saved day.
 * Controllers are made over a fresh document, and since no server answer is simulated here, the
 * server time stays 0 and nothing is due.
 */
#include <gtest/gtest.h>

#include "player/controllers/DailyBonusController.h"
#include "player/controllers/EconomyFixture.h"
#include "player/save/events/DailyBonusData.h"

namespace Quorlin::Game::Testing {
namespace {

using DailyBonusControllerTest = EconomyTest;

bool Available(DailyBonusController& bonus) {
    // Starts as true so that the test fails if the callback isn't run before IsAvailable returns;
    // the reference to this local must not be used later.
    bool result = true;
    bonus.IsAvailable(Core::Callback<void(bool)>::Unowned([&result](bool available) { result = available; }));
    return result;
}

TEST_F(DailyBonusControllerTest, NothingIsDueWithoutAServerTime) {
    auto bonus = Make<DailyBonusController>();
    EXPECT_EQ(bonus->ServerTime(), 0u);
    EXPECT_FALSE(Available(*bonus));
}

TEST_F(DailyBonusControllerTest, PickingUpTheLastDayStartsANewCycle) {
    auto bonus = Make<DailyBonusController>();
    // Day indexes run from 0 to 14. The step from 13 to 14 keeps the saved item, and the step from
    // 14 wraps to 0 and clears both item and type.
    document->dailyBonus->currentDayIndex = 13;
    document->dailyBonus->libItemId = 4;
    document->dailyBonus->type = 2;
    int changes = 0;
    bonus->OnInternalDataChanged.Add(bonus.Get(), [&changes] { ++changes; });
    bonus->PickupBonus();
    EXPECT_EQ(bonus->CurrentDayIndex(), 14);
    EXPECT_EQ(bonus->CurrentLibItem(), 4);
    bonus->PickupBonus();
    EXPECT_EQ(bonus->CurrentDayIndex(), 0);
    EXPECT_EQ(bonus->CurrentLibItem(), 0);
    EXPECT_EQ(document->dailyBonus->type, 0);
    EXPECT_EQ(changes, 2);

    bonus->DebugResetDaiyBonus();
    EXPECT_EQ(document->dailyBonus->lastPickupTime, 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
