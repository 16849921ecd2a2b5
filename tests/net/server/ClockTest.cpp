#include <gtest/gtest.h>

#include "net/server/NetFixture.h"
#include "net/server/PingController.h"
#include "net/server/methods/PingRequest.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr std::uint64_t kClockServerTime = 1'800'000'000'000ULL;

class ClockTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Stage::Time::SetWallClock([this] { return wallMs; });
        MakeController("viewer-1");
        clock = PingController::Instance();
    }
    void TearDown() override {
        NetTest::TearDown();
        Stage::Time::SetWallClock({});
    }
    /// One frame after the device clock moved by `seconds`.
    void Pass(std::int64_t seconds) {
        wallMs += seconds * 1000;
        Frames(1, 0.016f);
    }

    std::int64_t wallMs = 1'000'000'000'000LL;
    Core::Ref<PingController> clock;
};

TEST_F(ClockTest, TheDeviceClockFallsBackUntilAServerTimeArrives) {
    EXPECT_EQ(clock->ApproximateServerTimeSec(), 0);
    EXPECT_EQ(clock->GetTimeStamp(true), static_cast<std::uint64_t>(wallMs / 1000));
    EXPECT_EQ(clock->GetTimeStamp(false), static_cast<std::uint64_t>(wallMs / 1000) * 1000);
}

// One counted second per frame in which the second changed, whatever the device clock did.
TEST_F(ClockTest, SecondsCountAtMostOneStepPerFrame) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> moves;
        std::uint64_t addedMs;
    };
    const Case cases[] = {
        {"ten seconds, one frame each", std::vector<std::int64_t>(10, 1), 10'000},
        {"an hour suspended", {3600}, 1'000},
        {"the clock moved back a day", {-86400}, 1'000},
        {"frames within one second", {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        clock->OnSystemGet({"h", 1, kClockServerTime, 0, ""});
        for (const auto move : c.moves) Pass(move);
        EXPECT_EQ(clock->ApproximateServerTimeMs(), kClockServerTime + c.addedMs) << c.what;
        EXPECT_EQ(clock->GetTimeStamp(true), (kClockServerTime + c.addedMs) / 1000) << c.what;
    }
}

TEST_F(ClockTest, AnswersWithoutATimeAreIgnored) {
    clock->OnSystemGet({"h", 1, kClockServerTime, 0, ""});
    Pass(1);
    clock->OnSystemGet({});
    EXPECT_EQ(clock->ApproximateServerTimeMs(), kClockServerTime + 1000);
}

// Every answer brings the server time; the routine pings only when none came for its interval.
TEST_F(ClockTest, PingsAtOnceThenOnlyWhenNoAnswerBroughtTheTime) {
    server.time = kClockServerTime;
    clock->Initialize();
    Settle();
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"ping"}));
    EXPECT_EQ(clock->ApproximateServerTimeMs(), kClockServerTime);
    for (int i = 0; i < 3; ++i) {  // another request answers every 10 s
        for (int s = 0; s < 10; ++s) {
            wallMs += 1000;
            Frames(1, 1.0f);
        }
        server.time += 10'000;
        PingRequest::Send({});
        Settle();
    }
    EXPECT_EQ(server.Methods().size(), 4u) << "only the three requests of the test, no ping of the routine";
    for (int s = 0; s < 40; ++s) {
        wallMs += 1000;
        Frames(1, 1.0f);
    }
    Settle();
    EXPECT_GE(server.Methods().size(), 5u);
}

// A restart with a library reload disposes the clock; the next loading makes a fresh one that
// follows the new request controller, and only its routine pings: the old one ended with it.
TEST_F(ClockTest, DisposeEndsTheClockAndTheNextOneStartsAfresh) {
    clock->Initialize();
    Settle();
    clock->Dispose();
    EXPECT_FALSE(PingController::IsInitialized());
    EXPECT_FALSE(clock) << "nothing keeps a disposed clock alive";
    controller->Dispose();
    MakeController("viewer-1");
    server.time = kClockServerTime;
    auto fresh = PingController::Instance();
    fresh->Initialize();
    Settle();
    EXPECT_EQ(fresh->ApproximateServerTimeMs(), kClockServerTime);
    const auto pings = server.Methods().size();
    for (int s = 0; s < PingController::DefaultSyncTime + 1; ++s) {
        wallMs += 1000;
        Frames(1, 1.0f);
    }
    Settle();
    EXPECT_EQ(server.Methods().size(), pings + 1) << "one ping a period, from the fresh clock alone";
    EXPECT_EQ(fresh->ApproximateServerTimeMs(), kClockServerTime) << "the answer of its ping";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
