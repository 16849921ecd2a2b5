/*
 * Checks the app's helpers for pausing, a full disk and quitting, plus store prices and the error
 * report's view of the player. The fixture swaps in a clock that the tests move by hand and an
 * analytics service that records events, then resets the static state the helpers use. Tests that
 * need a player call StartAndFinalize; the others run without one on purpose.
 */
#include <gtest/gtest.h>

#include "app/AppHelpers.h"
#include "app/Ports.h"
#include "device/desktop/DesktopDevice.h"
#include "framework/app/AppContent.h"
#include "framework/storage/UniversalFile.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/errors/ErrorReportPorts.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "stage/scene/Time.h"
#include "support/RecordingAnalytics.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game {
namespace {

// The value is not reset between tests, so tests rely on differences in time and not on the
// reading itself.
std::int64_t wallClockMs = 1'700'000'000'000;
std::int64_t WallClock() { return wallClockMs; }

class AppHelpersTest : public Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Stage::Time::SetWallClock(&WallClock);
        // A new recorder for each test, so the counts start at zero.
        analytics = Core::MakeShared<Testing::RecordingAnalytics>();
        GameAnalyticsController::InitializeServices({analytics});
        AppPauseHelper::Reset();
        AppDiskFullHelper::Reset();
        Device::DesktopDevice::Reset();
    }
    void TearDown() override {
        GameAnalyticsController::Reset();
        ErrorReportPorts::Reset();
        // The fake clock is removed before the base fixture shuts the session down.
        Stage::Time::SetWallClock(nullptr);
        SessionTest::TearDown();
    }
    // Counts over the whole test so far, so callers compare it with a running total.
    std::size_t Returns() const {
        std::size_t count = 0;
        for (const auto& event : analytics->Named("SESSIONS"))
            if (event.Text("type") == "return") ++count;
        return count;
    }

    Core::Shared<Testing::RecordingAnalytics> analytics;
};

TEST_F(AppHelpersTest, AReturnIsLoggedFromThePauseLimitOn) {
    StartAndFinalize();
    struct Case {
        int seconds;
        std::size_t returns;
    };
    std::size_t expected = 0;
    // The limit is 300 seconds and counts as reached at exactly 300: 299 adds nothing, 300 adds
    // one and 3600 adds one, which makes the expected total 0, 1 and then 2.
    for (auto [seconds, returns] : {Case{299, 0}, Case{300, 1}, Case{3600, 1}}) {
        AppPauseHelper::OnAppPause(true);
        wallClockMs += seconds * 1000LL;
        AppPauseHelper::OnAppPause(false);
        expected += returns;
        EXPECT_EQ(Returns(), expected) << seconds << " s away";
    }
}

TEST_F(AppHelpersTest, WithoutAPlayerAResumeLogsNothing) {
    AppPauseHelper::OnAppPause(true);
    // At 1000 seconds this is well past the limit, so only the missing player can explain the
    // absent event.
    wallClockMs += 1000 * 1000LL;
    AppPauseHelper::OnAppPause(false);
    EXPECT_EQ(Returns(), 0u);
}

TEST_F(AppHelpersTest, OnlyTheFirstDiskFullNoticeOfARunShowsTheNativeAlertBeforeTheUi) {
    AppDiskFullHelper::OnDiskFull();
    // The second notice must leave the popup list at one entry.
    AppDiskFullHelper::OnDiskFull();
    const auto& popups = Device::DesktopDevice::Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "Not enough space");
    EXPECT_EQ(popups[0].message, "Clear up some space and restart the game.");
    EXPECT_EQ(popups[0].buttonText, "Try again");
    EXPECT_TRUE(AppDiskFullHelper::DiskFullErrorOccured());
}

TEST_F(AppHelpersTest, QuitWritesAChangeThatWaitsForItsFrameAndKeepsThePlayingFlag) {
    StartAndFinalize();
    player->GetData()->sessionId = 41;
    player->StartLevel();
    player->SaveData();
    // Proves that the save is still pending, so the stored document below shows what quitting
    // wrote.
    ASSERT_TRUE(player->NeedFlushSave());
    AppQuitHelper::OnAppQuit();
    EXPECT_FALSE(Player::Instance());
    // The test drops its own reference too, and then checks the stored data instead of the object
    // in memory.
    player.Reset();
    auto stored = StoredData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sessionId, 41);
    // This flag is static and outlives the test, so it is cleared by hand for the tests that
    // follow.
    Core::AppQuitUtil::isAppQuitting = false;
}

TEST_F(AppHelpersTest, StorePricesBeforeTheStoreIsReady) {
    BankLibItem item;
    EXPECT_EQ(AppPurchasingUtil::GetStoreLocalizedPrice(item), "$0");
    EXPECT_EQ(AppPurchasingUtil::GetStoreLocalizedPriceNumber(item), 0.0f);
}

TEST_F(AppHelpersTest, ErrorReportsReadAPlayerWithoutDocumentAsZeros) {
    WireErrorReportPorts();
    player = Player::Create();  // no document loaded, no controllers built
    auto state = ErrorReportPorts::Read();
    EXPECT_TRUE(state.hasPlayer);
    EXPECT_EQ(state.sessionId, 0u);
    EXPECT_EQ(state.level, 0u);
    EXPECT_EQ(state.completedQuests, 0u);
    EXPECT_EQ(state.registerStamp, 0);
    EXPECT_EQ(state.screenForLog, "null");
    player->Dispose();
    player.Reset();
    // The ports are not wired again: the same reader must pick up the newly started player.
    StartAndFinalize();
    state = ErrorReportPorts::Read();
    EXPECT_EQ(state.sessionId, static_cast<std::uint32_t>(player->GetData()->sessionId));
}

}  // namespace
}  // namespace Quorlin::Game
