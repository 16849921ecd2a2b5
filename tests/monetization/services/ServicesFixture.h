#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/desktop/DesktopNotificationCenter.h"
#include "device/network/Http.h"
#include "device/network/HttpResponse.h"
#include "framework/TestClock.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "net/analytics/AnalyticsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/server/PingController.h"
#include "support/RecordingAnalytics.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {

/// A recorder on the game's own channel (the controller keeps one service of each kind).
class GameChannelAnalytics : public RecordingAnalytics {
public:
    GameChannelAnalytics() : RecordingAnalytics(22) {}
};

/// The real player over the sample library, on a wall clock the test moves, with the desktop
/// notification centre in memory and analytics recorded on the default and the game's channel.
class ServicesTest : public SessionTest {
protected:
    static constexpr std::int64_t StartSeconds = 1'800'000'000;

    void SetUp() override {
        clock = std::make_unique<Quorlin::Testing::TestClock>(StartSeconds * 1000);
        SessionTest::SetUp();
        Device::DesktopNotificationCenter::Reset();
        GameAnalyticsController::InitializeServices({defaultChannel, gameChannel});
        ASSERT_TRUE(GameAnalyticsController::Controller()->ContainsService(*gameChannel));
    }
    void TearDown() override {
        TearDownServices();
        Device::Http::SetResponder({});
        Core::InternetChecker::DebugInternetIsOn = true;
        if (onlineNode) onlineNode->Destroy();
        onlineNode.Reset();  // gone already: the session's own tear-down passes over it
        PingController::Instance()->Dispose();
        GameAnalyticsController::Reset();
        Device::DesktopNotificationCenter::Reset();
        SessionTest::TearDown();
        clock.reset();
    }
    /// Each test program's own services go before the player does.
    virtual void TearDownServices() {}

    /// The online check answers, or is cut; the game reads it through InternetChecker.
    void Online(bool online) {
        Core::InternetChecker::DebugInternetIsOn = online;
        if (!online || onlineNode) return;
        GoOnline();
    }

    /// Moves the wall clock to that many seconds after the start.
    void SetClock(std::int64_t secondsAfterStart) { clock->Set((StartSeconds + secondsAfterStart) * 1000); }

    std::unique_ptr<Quorlin::Testing::TestClock> clock;
    Shared<RecordingAnalytics> defaultChannel = MakeShared<RecordingAnalytics>(1);
    Shared<GameChannelAnalytics> gameChannel = MakeShared<GameChannelAnalytics>();
};

}  // namespace Quorlin::Game::Testing
