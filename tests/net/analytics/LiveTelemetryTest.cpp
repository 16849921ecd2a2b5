#include <optional>
#include <sstream>

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopAttributionSdk.h"
#include "device/desktop/DesktopCrashReportSdk.h"
#include "device/desktop/DesktopOutsideAnalyticsSdk.h"
#include "device/network/Http.h"
#include "device/sdks/AttributionSdk.h"
#include "device/sdks/CrashReportSdk.h"
#include "device/sdks/OutsideAnalyticsSdk.h"
#include "device/sdks/SocialSignInSdk.h"
#include "framework/online/InternetChecker.h"
#include "library/records/events/EventLibrary.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/StartedSignIn.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/analytics/records/PaymentsData.h"
#include "net/analytics/services/AppsFlyerAnalyticsService.h"
#include "net/analytics/services/EngineAnalyticsService.h"
#include "net/analytics/services/FacebookAnalyticsService.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "net/analytics/services/QuorlinAnalyticsService.h"
#include "net/server/LiveServerFixture.h"
#include "player/controllers/LevelController.h"
#include "player/save/ABTestData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr auto kLiveDefault = EBroadcastChannel::Default;
constexpr float Frame = 0.05f;  // the fixture's frame

/// One "stat.send" the server received: its records as (table, status, ab_id) and the client's
/// clock (stepped game time) when the client sent it, or -1 when no send was seen.
struct Batch {
    std::vector<Core::FieldTree> records;
    double sentAt = -1;
};

/// The real telemetry against lumora-server.
class LiveTelemetry : public LiveServerTest {
protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        // Both classes keep static state, so it is cleared before each test as well as after it.
        QuorlinAnalyticsService::ResetState();
        GameAnalyticsController::Reset();
        // Notes the client's clock as each batch leaves; the call still goes to the server. Times
        // of arrival would count the machine's load as well.
        Device::Http::SetResponder([this](const Device::HttpRequest& request) -> std::optional<Device::HttpResponse> {
            if (request.Url().find("stat.send") != std::string::npos) sends.push_back(Stage::Time::RealNow());
            return std::nullopt;
        });
    }
    void TearDown() override {
        // The responder captures this fixture and has to go first. The internet switch is global;
        // restoring it here also covers a test that stopped at a failed assertion while offline.
        Device::Http::SetResponder({});
        Core::InternetChecker::DebugInternetIsOn = true;
        GameAnalyticsController::Reset();
        QuorlinAnalyticsService::ResetState();
        LiveServerTest::TearDown();
    }
    /// The game's later loading step: the own telemetry joins the analytics.
    void AddTelemetry() {
        GameAnalyticsController::InitializeServices({});
        // Events waiting to be sent are kept in this file. The path is the same for each call
        // within a test, which lets a second run find what the first one left.
        GameAnalyticsController::AddService(MakeShared<QuorlinAnalyticsService>(folder.File("_AnalyticsQx.data")));
    }
    /// Frames of game time, each after the answers of the calls in flight.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Device::Http::WaitIdle();
            Frames(1, Frame);
        }
        // The last frame may have started a call; waiting for it makes sure its request is in the
        // server's log before a test reads it.
        Device::Http::WaitIdle();
    }
    // Each logged request is a line of JSON, and the batch is text inside its form. Lines that do
    // not parse and calls of other methods are passed over.
    std::vector<std::string> StatSends() const {
        std::vector<std::string> messages;
        for (const auto& line : Requests()) {
            auto tree = Core::Json::ParseTree(line);
            if (!tree || Text(*tree, "method") != "stat.send") continue;
            const auto* form = tree->Find("form");
            if (form) messages.push_back(Text(*form, "message"));
        }
        return messages;
    }
    std::vector<Batch> Batches() const {
        std::vector<Batch> batches;
        auto messages = StatSends();
        for (std::size_t i = 0; i < messages.size(); ++i) {
            Batch batch;
            // Clock and message are matched by position, which holds because both lists grow in
            // the order of sending.
            if (i < sends.size()) batch.sentAt = sends[i];
            // The message is itself a JSON array and needs a second parse. One that does not parse
            // still yields a batch, without records, so the number of batches stays right.
            if (auto array = Core::Json::ParseTree(messages[i]))
                for (const auto& envelope : array->Items()) batch.records.push_back(envelope);
            batches.push_back(std::move(batch));
        }
        return batches;
    }
    static std::string Text(const Core::FieldTree& tree, std::string_view key) {
        const auto* member = tree.Find(key);
        return member && member->GetKind() == Core::FieldTree::Kind::Text ? member->Text() : std::string();
    }
    // Needs an envelope with a `data` object. A record without a status text gives an empty second
    // half, such as "payments/".
    static std::string Row(const Core::FieldTree& envelope) {
        return Text(envelope, "table") + "/" + Text(*envelope.Find("data"), "status");
    }
    // The step name ends up as the record's status, so these rows read "meta/step0", "meta/step1"
    // and so on, which shows their order.
    static void LogSteps(int count) {
        for (int i = 0; i < count; ++i)
            GameAnalyticsController::LogEvent(
                StartStepMetaData("dialog", "step" + std::to_string(i), GameEventName::StartStep, kLiveDefault));
    }

    /// Why a batch was refused, when the transport logged it.
    std::string Refusal() const {
        for (const auto& line : errors)
            if (line.find("stat.send") != std::string::npos && line.find("received error") != std::string::npos)
                return line;
        return {};
    }

    std::vector<double> sends;  ///< the client's clock at each "stat.send", in order
};

TEST_F(LiveTelemetry, AWonLevelSendsItsStartAndCompleteRowsAtMostFiveEveryThreeSeconds) {
    Start();
    ASSERT_TRUE(continued);
    // Only the level's rows: a timed event switching on would add its session row.
    for (const auto& event : EventLibrary::Instance()->EnumerateItems()) event->event.startOnLevel = 1000;
    ASSERT_TRUE(Run(player->CreateFinalizationProcess()));
    ASSERT_TRUE(player->Levels());
    AddTelemetry();
    // The level screen logs the start; winning logs the completion through the level progress.
    GameAnalyticsController::LogEvent(StartLevelData(kLiveDefault));
    player->StartLevel();
    player->Levels()->FinishLevel(true, nullptr);
    // Start, completion and five steps make seven rows, which must split into batches of 5 and 2.
    LogSteps(5);
    const double logged = Stage::Time::RealNow();
    // 259 frames of 0.05 s are 12.95 s, room for four sends three seconds apart. Finding only two
    // batches shows that nothing is sent once the queue is empty.
    Play(259);
    auto batches = Batches();
    ASSERT_EQ(batches.size(), 2u) << Refusal();
    ASSERT_EQ(sends.size(), 2u);
    ASSERT_EQ(batches[0].records.size(), 5u);
    EXPECT_EQ(Row(batches[0].records[0]), "levels/start");
    EXPECT_EQ(Row(batches[0].records[1]), "levels/complete");
    EXPECT_EQ(batches[1].records.size(), 2u);
    // Allows for rounding in the summed frame times. The upper bound adds one whole frame, because
    // a send can only happen when a frame is stepped.
    constexpr double Slack = 1e-3;
    EXPECT_GE(batches[0].sentAt - logged, 3.0 - Slack);
    EXPECT_LE(batches[0].sentAt - logged, 3.0 + Frame + Slack);
    EXPECT_GE(batches[1].sentAt - batches[0].sentAt, 3.0 - Slack);
    for (const auto& line : Requests())
        if (line.find("\"stat.send\"") != std::string::npos) {
            EXPECT_NE(line.find("\"signed\":true"), std::string::npos);
        }
}

TEST_F(LiveTelemetry, EventsMadeOfflineArriveAfterARestart) {
    Start();
    ASSERT_TRUE(continued);
    AddTelemetry();
    Core::InternetChecker::DebugInternetIsOn = false;
    GameAnalyticsController::LogEvent(StartLevelPaymentData(GameEventName::StartLevelInApp, kLiveDefault));
    LogSteps(2);
    // 70 frames are 3.5 s, longer than the sending interval, so the missing batch is due to being
    // offline and not to the wait being too short.
    Play(70);
    EXPECT_TRUE(StatSends().empty());
    Stage::World::Instance().Quit();  // the quit handler keeps what is waiting in the file
    EXPECT_FALSE(Core::Files::ReadText(folder.File("_AnalyticsQx.data")).empty());
    Quit();

    // The next run of the game, online again.
    GameAnalyticsController::Reset();
    QuorlinAnalyticsService::ResetState();
    Core::InternetChecker::DebugInternetIsOn = true;
    // Empties the server's log, so the batches read below belong to the second run.
    server->ClearRequests();
    Start();
    AddTelemetry();
    Settle();
    auto batches = Batches();
    ASSERT_EQ(batches.size(), 1u) << Refusal();
    std::vector<std::string> rows;
    for (const auto& record : batches[0].records) rows.push_back(Row(record));
    // All three events arrive in one batch and in the order they were logged; the payment has no
    // status, hence "payments/".
    EXPECT_EQ(rows, (std::vector<std::string>{"payments/", "meta/step0", "meta/step1"}));
}

// The A/B check enters a fitting test through the player's library mode (after "ab.startV3").
TEST_F(LiveTelemetry, TelemetryAfterEnteringAnAbTestCarriesItsId) {
    Start();
    ASSERT_TRUE(continued);
    // The test is entered before the event is logged, because a record takes its A/B fields from
    // the player when it is made. The third argument is the track and the fourth the name.
    player->SetAbLibraryMode(17, "ab-17", "track-b", "b");
    AddTelemetry();
    LogSteps(1);
    Play(70);
    auto batches = Batches();
    ASSERT_EQ(batches.size(), 1u);
    const auto& data = *batches[0].records.at(0).Find("data");
    EXPECT_EQ(data.Find("ab_id")->UInt(), 17u);
    EXPECT_EQ(Text(data, "track_id"), "track-b");
    EXPECT_EQ(Text(data, "ab_name"), "b");
}

/// The names of the events one stand-in file recorded under `call`.
std::vector<std::string> Recorded(const std::string& path, const std::string& call) {
    std::vector<std::string> names;
    std::istringstream lines(Core::Files::ReadText(path));
    for (std::string line; std::getline(lines, line);) {
        auto tree = Core::Json::ParseTree(line);
        if (!tree) continue;
        const auto* kind = tree->Find("call");
        const auto* name = tree->Find("name");
        if (kind && name && kind->Text() == call) names.push_back(name->Text());
    }
    return names;
}

TEST_F(LiveTelemetry, TheSpecialEventLevelIsCompletedUnderItsOwnNameForCrashReportsOnly) {
    Device::DataFolder::Set(folder.Path());
    auto crashReports = MakeShared<Device::DesktopCrashReportSdk>();
    // Overrides are named variables so that they stay in scope until the test ends; a temporary
    // would be gone before the first event.
    Device::CrashReportSdk::Override useCrashReports(crashReports);
    Device::OutsideAnalyticsSdk::Override useOutside(MakeShared<Device::DesktopOutsideAnalyticsSdk>());
    Device::AttributionSdk::Override useAttribution(MakeShared<Device::DesktopAttributionSdk>());
    Device::SocialSignInSdk::Override started(MakeShared<StartedSignIn>());
    Start();
    ASSERT_TRUE(continued);
    ASSERT_TRUE(Run(player->CreateFinalizationProcess()));
    GameAnalyticsController::InitializeServices(
        {MakeShared<FacebookAnalyticsService>(), MakeShared<EngineAnalyticsService>()});
    GameAnalyticsController::AddService(MakeShared<AppsFlyerAnalyticsService>("key", "1234567890"));
    GameAnalyticsController::AddService(MakeShared<FirebaseAnalyticsService>());
    crashReports->WaitForAnswers();
    Play(1);
    player->GetData()->levels->currentLevelOrder = 6;  // the level with id 6
    player->Levels()->FinishLevel(true, nullptr);
    const std::string crash = folder.File(Device::DesktopCrashReportSdk::FileName);
    const std::string outside = folder.File(Device::DesktopOutsideAnalyticsSdk::FileName);
    const std::string attribution = folder.File(Device::DesktopAttributionSdk::FileName);
    // Comparing the whole list also rules out a plain COMPLETE_LEVEL in the crash reports. The
    // same win reaches the other three under the plain name, once each.
    EXPECT_EQ(Recorded(crash, "logEvent"), (std::vector<std::string>{"COMPLETE_LEVEL_id6"}));
    EXPECT_EQ(Recorded(outside, "engineCustomEvent"), (std::vector<std::string>{"COMPLETE_LEVEL"}));
    EXPECT_EQ(Recorded(outside, "logAppEvent"), (std::vector<std::string>{"COMPLETE_LEVEL"}));
    EXPECT_EQ(Recorded(attribution, "sendEvent"), (std::vector<std::string>{"COMPLETE_LEVEL"}));
    Device::DataFolder::Set({});
}

}  // namespace
}  // namespace Quorlin::Game::Testing
