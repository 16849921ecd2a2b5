/*
 * Checks how analytics records travel from LogEvent to the game server: queued, batched, held
 * while offline, kept in a file over a restart. Requests end in an in-process responder that
 * stores each batch, and tests compare those batches with the service's queues and its file. The
 * queues are read through static calls, so a simulated restart has to reset them by hand. Time
 * moves only through Frames, where a default frame is 0.1 s; Settle delivers answers with the
 * clock standing still.
 */
#include <fstream>
#include <mutex>

#include "base/files/Files.h"
#include "device/network/HttpRequest.h"
#include "device/network/HttpResponse.h"
#include "framework/online/OnlineMonitor.h"
#include "net/analytics/AnalyticsFixture.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/analytics/records/PaymentsData.h"
#include "net/analytics/records/SessionsData.h"
#include "net/server/transport/RequestController.h"

namespace Quorlin::Game::Testing {
namespace {

using Telemetry = QuorlinAnalyticsService;
constexpr auto kTelemetryDefault = EBroadcastChannel::Default;

/// Answers the game server's requests without a network and keeps every "stat.send" batch.
class FakeStatServer {
public:
    FakeStatServer() {
        Device::Http::SetResponder([this](const Device::HttpRequest& request) -> std::optional<Device::HttpResponse> {
            std::lock_guard hold(_lock);
            Device::HttpResponse response;
            if (request.Url().find("stat.send") == std::string::npos) {
                response.status = 200;  // the online check
                return response;
            }
            // The batch is stored before `failing` is looked at, so a refused batch still counts
            // in `batches`.
            for (const auto& part : request.Form())
                if (part.name == "message") batches.push_back(part.contents);
            if (failing) {
                response.failure = Device::HttpFailure::Status;
                response.status = 500;
                response.error = "HTTP 500";
                return response;
            }
            response.status = 200;
            response.text = R"({"response": {}, "system": {"time": 1700000000000}})";
            return response;
        });
    }
    // The responder captures `this`, so it must be taken out before the object goes.
    ~FakeStatServer() { Device::Http::SetResponder({}); }

    /// The records of each batch, read back from its JSON array.
    std::vector<std::vector<std::string>> Steps() {
        std::lock_guard hold(_lock);
        std::vector<std::vector<std::string>> steps;
        for (const auto& batch : batches) {
            std::vector<std::string> names;
            auto array = Core::Json::ParseTree(batch);
            // A body that does not parse still adds an empty list, which keeps the indexes of the
            // result equal to those of `batches`.
            if (array)
                for (const auto& envelope : array->Items())
                    names.push_back(Text(*envelope.Find("data"), "type") + "/" +
                                    Text(*envelope.Find("data"), "status"));
            steps.push_back(names);
        }
        return steps;
    }

    std::vector<std::string> batches;
    bool failing = false;

private:
    std::mutex _lock;
};

class TelemetryTest : public AnalyticsTest {
protected:
    // The fake server is in place before the controller's Init, so a request made from there on
    // meets the responder. TearDown goes the other way round and disposes the controller while the
    // server still answers.
    void SetUp() override {
        AnalyticsTest::SetUp();
        server = std::make_unique<FakeStatServer>();
        controller = MakeShared<RequestController>("lumora", "key", "player-1", "and", "127.0.0.1:1");
        controller->Init();
    }
    void TearDown() override {
        controller->Dispose();
        server.reset();
        AnalyticsTest::TearDown();
    }
    // The check address has no "stat.send" in it, so the fake answers 200 and the check never
    // shows up in `batches`.
    void GoOnline() {
        auto node = Stage::Node::Create("OnlineMonitor");
        monitor = node->AddComponent<Core::OnlineMonitor>();
        monitor->checkUrl = "https://online.test/";
        monitor->CheckNow();
        Settle();
        ASSERT_TRUE(monitor->IsInternetAvailable());
    }
    // The service reads its file when it starts, so a test that wants records sent from the file
    // writes them before this call.
    void StartTelemetry() {
        telemetry = MakeShared<Telemetry>(data.File("_AnalyticsQx.data"));
        GameAnalyticsController::InitializeServices({telemetry});
    }
    /// Every answer delivered, without time passing.
    void Settle() {
        // Handling one answer can start another request, so waiting and running a frame alternate
        // for several rounds. Zero-length frames keep the three-second batch delay from advancing.
        for (int i = 0; i < 10; ++i) {
            Device::Http::WaitIdle();
            Frames(1, 0.0f);
        }
    }
    // The status tells records apart: LogStep("1") comes back from Steps as "intro/1".
    static void LogStep(const std::string& status) {
        GameAnalyticsController::LogEvent(
            StartStepMetaData("intro", status, GameEventName::StartStep, kTelemetryDefault));
    }
    // `text` starts out empty and the result of Read is ignored, so a test that cares whether the
    // file is there must ask Exists as well.
    std::string FileText() const {
        std::string text;
        Core::Files::Read(data.File("_AnalyticsQx.data"), text);
        return text;
    }
    void WriteFile(const std::string& text) const { Core::Files::Write(data.File("_AnalyticsQx.data"), text); }

    std::unique_ptr<FakeStatServer> server;
    Shared<RequestController> controller;
    Ref<Core::OnlineMonitor> monitor;
    Shared<Telemetry> telemetry;
};

TEST_F(TelemetryTest, RecordsLeaveInBatchesOfFiveEveryThreeSeconds) {
    GoOnline();
    StartTelemetry();
    for (int i = 1; i <= 7; ++i) LogStep(std::to_string(i));
    Frames(29);  // 2.9 s
    Settle();
    EXPECT_TRUE(server->batches.empty());
    // The clock goes from 2.9 s to 3.1 s, past the three-second mark, and the first five of seven
    // records leave. The other two need a further interval.
    Frames(2);
    Settle();
    ASSERT_EQ(server->Steps().size(), 1u);
    EXPECT_EQ(server->Steps()[0], (std::vector<std::string>{"intro/1", "intro/2", "intro/3", "intro/4", "intro/5"}));
    Frames(31);
    Settle();
    ASSERT_EQ(server->Steps().size(), 2u);
    EXPECT_EQ(server->Steps()[1], (std::vector<std::string>{"intro/6", "intro/7"}));
    // Four seconds with nothing queued: the batcher must have stopped by itself, with no record
    // left in either list.
    Frames(40);
    EXPECT_FALSE(Telemetry::BatcherRunning());
    EXPECT_TRUE(Telemetry::InProcessLogs().empty());
    EXPECT_TRUE(Telemetry::PendingLogs().empty());
}

TEST_F(TelemetryTest, TheBodyIsAJsonArrayOfEnvelopes) {
    GoOnline();
    StartTelemetry();
    LogStep("a");
    LogStep("b");
    Frames(31);
    Settle();
    ASSERT_EQ(server->batches.size(), 1u);
    const auto& body = server->batches[0];
    auto array = Core::Json::ParseTree(body);
    ASSERT_TRUE(array);
    ASSERT_EQ(array->Items().size(), 2u);
    EXPECT_EQ(Text(array->Items()[0], "table"), "meta");
    EXPECT_EQ(body.front(), '[');
    // One envelope closes its data and itself, and the next follows after a plain comma. The "{,}"
    // that separates records in the file must not get into the body.
    EXPECT_NE(body.find("}},{\"table\""), std::string::npos);
}

TEST_F(TelemetryTest, PaymentsAndSessionsGoOutAloneAtOnce) {
    GoOnline();
    StartTelemetry();
    LogStep("waits");
    GameAnalyticsController::LogEvent(StartLevelPaymentData(GameEventName::StartLevelInApp, kTelemetryDefault));
    GameAnalyticsController::LogEvent(SessionsData("start", kTelemetryDefault));
    // No time passes here, so the payment and the session cannot have waited for the batch delay.
    // The step logged before them is still in the delayed list.
    Settle();
    ASSERT_EQ(server->batches.size(), 2u);
    EXPECT_NE(server->batches[0].find("\"payments\""), std::string::npos);
    EXPECT_NE(server->batches[1].find("\"sessions\""), std::string::npos);
    EXPECT_EQ(Telemetry::AfterDelayLogs().size(), 1u);
}

TEST_F(TelemetryTest, RecordsMadeOfflineWaitAndLeaveWhenTheGameIsOnline) {
    StartTelemetry();
    GameAnalyticsController::LogEvent(StartLevelPaymentData(GameEventName::StartLevelInApp, kTelemetryDefault));
    LogStep("offline");
    // No monitor exists yet, so the game counts as offline. After 3.1 s the step has left the
    // delay and joined the payment in the pending list.
    Frames(31);
    EXPECT_TRUE(server->batches.empty());
    EXPECT_EQ(Telemetry::PendingLogs().size(), 2u);
    EXPECT_TRUE(Telemetry::InProcessLogs().empty());

    // The game notices the line came back through its online check.
    Ref<Telemetry> service = telemetry;
    auto node = Stage::Node::Create("OnlineMonitor");
    monitor = node->AddComponent<Core::OnlineMonitor>();
    // The listener is added before CheckNow so that the change to online reaches the service.
    monitor->OnInternetStatusChanged.Add(telemetry.Get(), &Telemetry::OnOnlineStatusChange);
    monitor->checkUrl = "https://online.test/";
    monitor->CheckNow();
    Settle();
    EXPECT_TRUE(Telemetry::PendingLogs().empty());
    // Released records go through the delayed batch, so even the payment, which otherwise leaves
    // alone, shares one batch with the step.
    Frames(31);
    Settle();
    ASSERT_EQ(server->batches.size(), 1u);
    EXPECT_NE(server->batches[0].find("\"payments\""), std::string::npos);
    EXPECT_NE(server->batches[0].find("offline"), std::string::npos);
}

TEST_F(TelemetryTest, AFailedBatchWaitsInThePendingList) {
    GoOnline();
    StartTelemetry();
    server->failing = true;
    LogStep("x");
    Frames(31);
    Settle();
    // The server saw the batch once and answered 500; the record then moves from the in-process
    // list to the pending one.
    EXPECT_EQ(server->batches.size(), 1u);
    EXPECT_EQ(Telemetry::PendingLogs().size(), 1u);
    EXPECT_TRUE(Telemetry::InProcessLogs().empty());
}

TEST_F(TelemetryTest, PausingKeepsWaitingAndInFlightRecordsWithoutSendingThemTwice) {
    GoOnline();
    StartTelemetry();
    // Answers are held before the payment is logged, otherwise it could be answered before the
    // pause writes the file.
    Device::Http::SetHoldAnswers(true);
    GameAnalyticsController::LogEvent(StartLevelPaymentData(GameEventName::StartLevelInApp, kTelemetryDefault));
    Stage::World::Instance().Pause(true);
    Frames(1, 0.0f);
    // The payment is in flight: the file keeps it in case the game dies now.
    EXPECT_NE(FileText().find("\"payments\""), std::string::npos);
    Stage::World::Instance().Pause(false);
    Device::Http::SetHoldAnswers(false);
    Settle();
    ASSERT_EQ(server->batches.size(), 1u);
    // Answered: neither the waiting list nor the file sends it again.
    EXPECT_TRUE(Telemetry::PendingLogs().empty());
    EXPECT_EQ(FileText(), "");
    // Coming online is announced again and a full batch interval passes. The count staying at one
    // shows that the answered payment is not sent twice.
    monitor->OnInternetStatusChanged.Raise(true);
    Frames(31);
    Settle();
    EXPECT_EQ(server->batches.size(), 1u);
}

TEST_F(TelemetryTest, PausingWithNothingWaitingWritesAnEmptyFile) {
    StartTelemetry();
    WriteFile("");
    telemetry->OnApplicationPause(true);
    EXPECT_TRUE(Core::Files::Exists(data.File("_AnalyticsQx.data")));
    EXPECT_EQ(FileText(), "");
}

TEST_F(TelemetryTest, RecordsOfTheFileGoOutAtStartInGroupsAndLeaveTheFileOnceAnswered) {
    GoOnline();
    std::vector<std::string> records;
    for (int i = 1; i <= 12; ++i)
        records.push_back(R"({"table":"meta","data":{"type":"file","status":")" + std::to_string(i) + R"("}})");
    std::string text;
    // Each record ends with a separator, and one more follows the loop. Splitting "r12{,}{,}"
    // leaves two empty pieces after the twelfth record, hence the logged count of 2.
    for (const auto& record : records) text += record + "{,}";
    text += "{,}";  // two empty pieces at the end
    WriteFile(text);
    StartTelemetry();
    EXPECT_TRUE(Logged("SendPreviousPendingLogs empty logs exist. Count: 2"));
    // Twelve records leave as 5, 5 and 2 without any time passing, so groups from the file do not
    // wait for the batch delay.
    Settle();
    auto steps = server->Steps();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].size(), 5u);
    EXPECT_EQ(steps[1].size(), 5u);
    EXPECT_EQ(steps[2], (std::vector<std::string>{"file/11", "file/12"}));
    // The server has them all: a later start must not send them again.
    EXPECT_EQ(FileText(), "");
}

TEST_F(TelemetryTest, EventsMadeOfflineArriveAfterARestart) {
    StartTelemetry();
    LogStep("before restart");
    GameAnalyticsController::LogEvent(StartLevelPaymentData(GameEventName::StartLevelInApp, kTelemetryDefault));
    // No frame has run since the step was logged, so quitting must also save records that are
    // still in their delay.
    Stage::World::Instance().Quit();
    EXPECT_NE(FileText().find("before restart"), std::string::npos);

    // A new run of the game, now online.
    GameAnalyticsController::Reset();
    // With the controller and the static queues reset, the file is the only thing that carries
    // records into the second run.
    Telemetry::ResetState();
    GoOnline();
    StartTelemetry();
    Settle();
    ASSERT_EQ(server->batches.size(), 1u);
    EXPECT_NE(server->batches[0].find("before restart"), std::string::npos);
    EXPECT_NE(server->batches[0].find("\"payments\""), std::string::npos);
}

TEST_F(TelemetryTest, ASeparatorInsideATextDoesNotSplitTheRecord) {
    StartTelemetry();
    // The status contains the file's own separator. Read back, it must give one record with its
    // text intact and no empty pieces.
    LogStep("a{,}b");
    Frames(31);  // offline: the record waits
    telemetry->OnApplicationPause(true);
    GameAnalyticsController::Reset();
    Telemetry::ResetState();
    GoOnline();
    StartTelemetry();
    Settle();
    ASSERT_EQ(server->Steps().size(), 1u);
    EXPECT_EQ(server->Steps()[0], (std::vector<std::string>{"intro/a{,}b"}));
    EXPECT_FALSE(Logged("empty logs exist"));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
