/*
 * Checks that the daily bonus and the lives timer follow the server's time and not the device's.
 * Each test starts with a connection check and a ping against a local HTTPS server, and lets the
 * answers arrive before it reads a time. The tests then move the two clocks apart: SetClock moves
 * the device's and ShiftClock the server's, and a server shift reaches a controller only through
 * another request and another Settle. The request state, the extra CA file and the config are
 * process-wide, so each test puts them back.
 */
#include <gtest/gtest.h>

#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestController.h"
#include "player/controllers/DailyBonusController.h"
#include "player/controllers/EconomyFixture.h"
#include "player/controllers/LiveController.h"
#include "player/save/events/DailyBonusData.h"
#include "player/save/level/LivesData.h"
#include "stage/scene/Node.h"
#include "support/LocalServer.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

/// The game's request controller talking to the local game server over HTTPS, online.
class ServerClockTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The host, the CA file and the key must be in place first, because the connection check
        // and the ping below already send requests to the local server.
        Core::GameConfig::Install(Core::GameConfig(
            {{"host", server.Host()}, {"caFile", server.CaFile()}, {"signingKey", server.SigningKey()}}));
        Device::Http::SetExtraCaFile(server.CaFile());
        RequestController::ResetProcessState();
        onlineNode = Stage::Node::Create("OnlineMonitor");
        auto monitor = onlineNode->AddComponent<Core::OnlineMonitor>();
        monitor->checkUrl = server.StaticUrl();
        monitor->CheckNow();
        Settle();
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
        controller = MakeShared<GameRequestController>("lumora", "", "en", server.Host());
        controller->Init();
        PingController::Instance()->Initialize();
        Settle();
    }
    void TearDown() override {
        // When the assertion in SetUp fails, the controller has not been made yet and gtest still
        // runs TearDown, so the pointer can be null here.
        if (controller) controller->Dispose();
        controller.Reset();
        Device::Http::AbortAll();
        RequestController::ResetProcessState();
        Device::Http::SetExtraCaFile({});
        Core::GameConfig::Install({});
        EconomyTest::TearDown();
    }
    /// Lets the answers on their way arrive.
    void Settle() {
        // Pending is read only after a frame has run, so a request begun during that frame gets
        // another round. The cap of 200 rounds ends the wait even when requests keep following one
        // another.
        for (int i = 0; i < 200; ++i) {
            Device::Http::WaitIdle();
            Frames(1, 0.016f);
            if (Device::Http::Pending() == 0) break;
        }
    }
    static bool Available(DailyBonusController& bonus) {
        bool result = false;
        // The callback writes to a local by reference, so this works only because the answer comes
        // before IsAvailable returns. Without a call the result stays false.
        bonus.IsAvailable(Core::Callback<void(bool)>::Unowned([&result](bool available) { result = available; }));
        return result;
    }

    Quorlin::Testing::LocalGameServer server;
    Shared<GameRequestController> controller;
    Ref<Stage::Node> onlineNode;
};

TEST_F(ServerClockTest, DailyBonusIsDueOnTheServersDayFromItsPing) {
    auto bonus = Make<DailyBonusController>();
    Settle();
    const auto serverTime = static_cast<std::int64_t>(bonus->ServerTime());
    ASSERT_GT(serverTime, 0) << "the ping's answer brings the server time";
    EXPECT_NE(serverTime / 1000, StartSeconds) << "the device's clock is not the server's";

    const std::int64_t dayStart = serverTime - serverTime % MillisecondsPerDay;
    // The last pickup lies on the day before but may be less than 24 hours old: at 10:00 server
    // time it is 10.5 hours back. The bonus is therefore due by calendar day, not by elapsed time.
    document->dailyBonus->lastPickupTime = dayStart - std::int64_t{30} * 60 * 1000;  // 23:30 the day before
    EXPECT_TRUE(Available(*bonus));
    bonus->PickupBonus();
    EXPECT_EQ(document->dailyBonus->lastPickupTime, serverTime);
    EXPECT_EQ(bonus->CurrentDayIndex(), 1);
    EXPECT_FALSE(Available(*bonus)) << "one bonus a server day";

    // Moving the device's clock a day on changes nothing; the server's next day does.
    SetClock(std::int64_t{2} * 86400);
    EXPECT_FALSE(Available(*bonus));
    server.ShiftClock(86400);
    bonus->SetServerTime();
    Settle();
    EXPECT_TRUE(Available(*bonus));

    bonus->PickupBonus();
    bonus->DebugSetNextDay();
    EXPECT_TRUE(Available(*bonus));
}

TEST_F(ServerClockTest, ReconnectingAsksTheServerTimeAgain) {
    LoadLibrary(R"({"control": {"client": {"dailyBonusWindowBundle": 7}}, "locale": {}, "bundle": [{"id": 7}]})");
    auto bonus = Make<DailyBonusController>();
    Settle();
    const auto first = bonus->ServerTime();
    ASSERT_GT(first, 0u);
    server.ShiftClock(86400);
    auto monitor = onlineNode->GetComponent<Core::OnlineMonitor>();
    // The server's clock has already moved a day, so a request sent on going offline would show up
    // as a changed time.
    monitor->OnInternetStatusChanged.Raise(false);
    Settle();
    EXPECT_EQ(bonus->ServerTime(), first) << "going offline asks nothing";
    monitor->OnInternetStatusChanged.Raise(true);
    Settle();
    const auto second = bonus->ServerTime();
    // The bound is not an equality because real time also passes between the two answers.
    EXPECT_GE(second, first + 86'400'000u);
    bonus->Dispose();
    server.ShiftClock(86400);
    monitor->OnInternetStatusChanged.Raise(true);
    Settle();
    EXPECT_EQ(bonus->ServerTime(), second) << "a disposed controller no longer listens";
}

TEST_F(ServerClockTest, MovingTheDeviceClockWhileOnlineRestoresNoLife) {
    const auto now = static_cast<std::int32_t>(PingController::Instance()->GetTimeStamp(true));
    ASSERT_NE(now, static_cast<std::int32_t>(StartSeconds)) << "the clock follows the server's answers";
    document->lives->count = 2;
    document->lives->maxCount = 5;
    document->lives->lastAutoIncrementStamp = now;
    auto lives = Make<LiveController>();
    for (int second = 1; second <= 5; ++second) {
        SetClock(second);
        Frames(1, 1.0f);
    }
    SetClock(5 + 2 * 3600);
    Frames(10, 1.0f);
    EXPECT_EQ(lives->Count(), 2);
    // Fifteen one-second frames have run, so a wait of 1800 seconds is down by about fifteen. The
    // bound of 1780 leaves five to spare, while counting the two-hour jump would break it.
    EXPECT_GT(lives->GetTimeToAutoIncrement(), 1800 - 20);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
