/*
 * Checks level progress: how wins and losses change the saved order and fail streak, what is
 * reported about them, and how an order becomes a level id. FinishLevel drives most of it, with a
 * recording analytics service showing which events went out. The crash report test swaps in its
 * own services and data folder and has to put global state back in a fixed order.
 */
#include <gtest/gtest.h>

#include "device/DataFolder.h"
#include "device/TempFolder.h"
#include "device/desktop/DesktopCrashReportSdk.h"
#include "device/sdks/CrashReportSdk.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "player/controllers/EconomyFixture.h"
#include "player/controllers/LevelController.h"
#include "player/save/level/LevelData.h"

namespace Quorlin::Game::Testing {
namespace {

using LevelControllerTest = EconomyTest;

TEST_F(LevelControllerTest, LossesGrowTheStreakAndAWinMovesOn) {
    auto levels = Make<LevelController>();
    std::vector<std::uint32_t> ordersSeen;
    // The listener reads the order while the event is running, so the recorded 2 proves that the
    // order had grown before listeners were called.
    levels->OnCurrentLevelChanged.Add(levels.Get(), [&] { ordersSeen.push_back(levels->CurrentLevelOrder()); });
    levels->SetPlayingLevel();
    EXPECT_TRUE(levels->IsPlayingLevel());
    for (std::uint32_t streak = 1; streak <= 3; ++streak) {
        levels->FinishLevel(false, nullptr);
        // Losses add to the streak and leave the order at 1, even when no new SetPlayingLevel
        // comes between them.
        EXPECT_EQ(document->levels->failStreak, streak);
        EXPECT_TRUE(levels->IsLastLevelFailed());
        EXPECT_EQ(levels->CurrentLevelOrder(), 1u);
    }
    levels->SetPlayingLevel();
    levels->FinishLevel(true, nullptr);
    EXPECT_FALSE(levels->IsPlayingLevel());
    EXPECT_FALSE(levels->IsLastLevelFailed());
    EXPECT_EQ(levels->CurrentLevelOrder(), 2u);
    EXPECT_EQ(ordersSeen, (std::vector<std::uint32_t>{2})) << "the change is announced once the order has grown";

    auto failed = analytics->Named(GameEventName::FailedLevel);
    auto completed = analytics->Named(GameEventName::CompleteLevel);
    ASSERT_EQ(failed.size(), 3u);
    ASSERT_EQ(completed.size(), 1u);
}

TEST_F(LevelControllerTest, AWinReportsTheNewOrderToTheCrashReports) {
    Quorlin::Testing::TempFolder folder;
    const std::string dataFolder = Device::DataFolder::Path();
    // The data folder is global state, so the old path is remembered above and set back at the
    // end, before the temporary folder goes out of scope.
    Device::DataFolder::Set(folder.Path());
    auto crashReports = MakeShared<Device::DesktopCrashReportSdk>();
    {
        Device::CrashReportSdk::Override useCrashReports{crashReports};
        // SetUp has already started the services with the recorder alone. They are reset and
        // started again, now that the crash report override is in place, so that the Firebase
        // service is among them.
        GameAnalyticsController::Reset();
        GameAnalyticsController::InitializeServices({analytics, MakeShared<FirebaseAnalyticsService>()});
        crashReports->WaitForAnswers();
        Frames(1);
        auto levels = Make<LevelController>();
        levels->FinishLevel(false, nullptr);
        EXPECT_FALSE(crashReports->CustomKeys().contains("currentLevelOrder")) << "a loss moves no level";
        levels->FinishLevel(true, nullptr);
        EXPECT_EQ(crashReports->CustomKeys()["currentLevelOrder"], "2");
        // Services and static state are torn down inside the block, while the override and its SDK
        // are still in place.
        GameAnalyticsController::Reset();
        FirebaseAnalyticsService::ResetStatic();
    }
    Device::DataFolder::Set(dataFolder);
}

TEST_F(LevelControllerTest, CurrentLevelIdRepeatsTheLastLevelPastTheEnd) {
    auto levels = Make<LevelController>();
    // The library has three levels, so order 3 is the last with a level of its own; orders 4 and
    // 150 both fall back to id 103.
    const std::pair<std::uint32_t, int> cases[] = {{1, 101}, {3, 103}, {4, 103}, {150, 103}};
    for (const auto& [order, id] : cases) {
        document->levels->currentLevelOrder = order;
        EXPECT_EQ(levels->CurrentLevelId(), id) << "order " << order;
    }
}

TEST_F(LevelControllerTest, SeedIsKept) {
    auto levels = Make<LevelController>();
    int changes = 0;
    levels->OnInternalDataChanged.Add(levels.Get(), [&changes] { ++changes; });
    // Storing the seed must also signal one change of the saved data.
    levels->SetPlayedLevelSeed(777);
    EXPECT_EQ(levels->LastPlayedSeed(), 777);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
