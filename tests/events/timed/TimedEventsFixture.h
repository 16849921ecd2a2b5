#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "base/fields/Json.h"
#include "device/network/Http.h"
#include "events/timed/EventsController.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/TimedEventPorts.h"
#include "events/timed/WheelOfFortuneEventController.h"
#include "framework/TestClock.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/process/SerialProcess.h"
#include "library/records/events/EventLibItem.h"
#include "library/records/events/EventLibrary.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/server/GameRequestController.h"
#include "net/server/PingController.h"
#include "net/server/game/PingRequest.h"
#include "net/server/transport/RequestController.h"
#include "player/SettingsController.h"
#include "player/controllers/EconomyFixture.h"
#include "stage/scene/Node.h"
#include "support/LocalServer.h"
#include "support/ServerLink.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {

constexpr int MysteryCaseId = 6000;
constexpr int WheelId = 6001;

/// The real player with its events, the sample library and the local game server, whose clock
/// the test sets to the second. The device clock stands still unless the test moves it.
class TimedEventsTest : public SessionTest {
protected:
    static constexpr std::int64_t DeviceStart = 1'800'000'000;
    static constexpr float Frame = 1.0f / 60;
    static constexpr int TickFrames = EventsController::UPDATE_SKIP_FRAME_COUNT + 1;

    void SetUp() override {
        SessionTest::SetUp();
        clock = std::make_unique<Quorlin::Testing::TestClock>(DeviceStart * 1000);
        onlineNode = Quorlin::Testing::ConnectToLocalServer(server);
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
        analytics = MakeShared<RecordingService>();
        GameAnalyticsController::InitializeServices({analytics});
    }
    void TearDown() override {
        EndSession();
        Device::Http::AbortAll();
        RequestController::ResetProcessState();
        TimedEventPorts::Reset();
        GameAnalyticsController::Reset();
        if (onlineNode) onlineNode->Destroy();
        SessionTest::TearDown();
        clock.reset();
    }

    /// A start of the game: with `serverTime`, the server session runs first and the server
    /// clock follows its answers.
    void Launch(bool serverTime = true) {
        Start();
        if (serverTime) {
            session = MakeShared<GameRequestController>("lumora", player->PlayerId(), player->Settings()->Locale(),
                                                        server.Host());
            session->Init();
            PingController::Instance()->Initialize();
            auto init = session->InitProcess();
            init->Execute();
            Settle();
            ASSERT_GT(PingController::Instance()->ApproximateServerTimeSec(), 0);
        }
        Finalize();
    }
    void EndSession() {
        if (player) player->Dispose();
        player.Reset();
        if (session) session->Dispose();
        session.Reset();
        if (auto ping = PingController::Instance()) ping->Dispose();
    }
    /// The game stopped and started again.
    void Restart(bool serverTime = true) {
        EndSession();
        ReopenStore();
        RequestController::ResetProcessState();
        Launch(serverTime);
    }

    void Settle() {
        for (int i = 0; i < 200; ++i) {
            Device::Http::WaitIdle();
            Frames(1, Frame);
            if (Device::Http::Pending() == 0 && Device::Http::Ready() == 0) return;
        }
    }
    /// Enough frames for one events tick.
    void Tick() { Frames(TickFrames, Frame); }

    /// The server's clock to exactly `target` seconds: its clock is moved to just before, a ping
    /// brings that time, and the device counts the last seconds.
    void ServerAt(std::int32_t target) {
        server.ShiftClock(static_cast<std::int64_t>(target) - 2 - static_cast<std::int64_t>(std::time(nullptr)));
        Server::PingRequest::Send();
        Settle();
        auto ping = PingController::Instance();
        std::int32_t now = ping->ApproximateServerTimeSec();
        ASSERT_LE(now, target);
        ASSERT_GE(now, target - 10);
        while (now < target) {
            deviceSeconds += 1;
            clock->Set((DeviceStart + deviceSeconds) * 1000);
            Frames(1, Frame);
            now = ping->ApproximateServerTimeSec();
        }
        ASSERT_EQ(now, target);
    }
    /// The server's time at the next events tick is `target`.
    void TickAt(std::int32_t target) {
        ServerAt(target);
        Tick();
    }

    static Shared<EventLibItem> Record(int id) { return EventLibrary::Instance()->GetItem(id); }
    /// Patches the record's timing fields: a JSON object of `EventData` keys.
    static void Timing(int id, const std::string& patch) {
        auto record = Record(id);
        ASSERT_TRUE(record);
        std::string error;
        ASSERT_TRUE(Core::Json::FromJson(patch, record->event, &error)) << error;
    }
    /// Phases of `duration` seconds with `pause` between them from `begin` (seconds), no end.
    static void Rhythm(int id, std::int32_t begin, int duration, int pause) {
        Timing(id, "{\"begin\": " + std::to_string(static_cast<std::int64_t>(begin) * 1000) +
                       ", \"end\": 0, \"duration\": " + std::to_string(duration) +
                       ", \"iteration\": " + std::to_string(pause) + "}");
    }
    /// The event off for good: its only phase lies in the past.
    static void Disable(int id) { Timing(id, R"({"begin": 1000000000000, "end": 0, "duration": 1, "iteration": -1})"); }

    Ref<MysteryCaseEventController> Mystery() const { return player->MysteryCaseEvent(); }
    Ref<WheelOfFortuneEventController> Wheel() const { return player->WheelOfFortuneEvent(); }

    /// The analytics records of that name and, when given, that type.
    std::vector<LoggedEvent> AnalyticsRecords(std::string_view name, std::string_view type = {}) const {
        std::vector<LoggedEvent> found;
        for (const auto& event : analytics->Named(name))
            if (type.empty() || event.Text("type") == type) found.push_back(event);
        return found;
    }

    Quorlin::Testing::LocalGameServer server;
    Shared<RecordingService> analytics;
    std::unique_ptr<Quorlin::Testing::TestClock> clock;
    std::int64_t deviceSeconds = 0;
    Ref<Stage::Node> onlineNode;
    Shared<GameRequestController> session;
};

}  // namespace Quorlin::Game::Testing
