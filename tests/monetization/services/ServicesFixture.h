#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/FieldTree.h"
#include "base/Json.h"
#include "device/Http.h"
#include "device/HttpResponse.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "framework/TestClock.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "net/analytics/AnalyticsController.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventData.h"
#include "net/analytics/IServiceLogger.h"
#include "net/server/PingController.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {

/// An analytics back end on one channel that keeps the records it receives, with their fields.
class RecordingAnalytics : public AnalyticsService {
public:
    struct Record {
        std::string name;
        Core::FieldTree fields;
        std::string Text(std::string_view key) const {
            auto* field = fields.Find(key);
            return field ? field->Text() : std::string();
        }
        std::int64_t Int(std::string_view key) const {
            auto* field = fields.Find(key);
            if (!field) return 0;
            return field->GetKind() == Core::FieldTree::Kind::UInt ? static_cast<std::int64_t>(field->UInt())
                                                                   : field->Int();
        }
    };

    explicit RecordingAnalytics(std::int32_t channel) : _channel(channel) {}
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return _channel; }
    std::unique_ptr<IServiceLogger> ServiceLogger() override { return std::make_unique<Logger>(*this); }
    void Initialize() override {}

    std::vector<Record> Named(std::string_view name) const {
        std::vector<Record> found;
        for (const auto& record : records)
            if (record.name == name) found.push_back(record);
        return found;
    }

    std::vector<Record> records;

private:
    class Logger : public IServiceLogger {
    public:
        explicit Logger(RecordingAnalytics& owner) : _owner(owner) {}
        void RegisterHandlers(AnalyticsService&, std::unique_ptr<IServiceHandler>,
                              std::unique_ptr<IServiceHandler>) override {}
        void LogEvent(const EventData& data) override {
            Record record{data.Name(), {}};
            if (auto* game = dynamic_cast<const GameEventData*>(&data))
                if (auto tree = Core::Json::ParseTree(Core::Json::ToJson(*game))) record.fields = std::move(*tree);
            _owner.records.push_back(std::move(record));
        }

    private:
        RecordingAnalytics& _owner;
    };

    std::int32_t _channel;
};

/// The same on the game's own channel (the controller keeps one service of each kind).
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
        Device::Http::SetResponder([](const Device::HttpRequest&) {
            Device::HttpResponse answer;
            answer.status = 200;
            return std::optional<Device::HttpResponse>(answer);
        });
        onlineNode = Stage::Node::Create("OnlineMonitor");
        auto monitor = onlineNode->AddComponent<Core::OnlineMonitor>();
        monitor->checkUrl = "https://online.test/check";
        monitor->CheckNow();
        Device::Http::WaitIdle();
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
    }

    /// Moves the wall clock to that many seconds after the start.
    void SetClock(std::int64_t secondsAfterStart) { clock->Set((StartSeconds + secondsAfterStart) * 1000); }

    std::unique_ptr<Quorlin::Testing::TestClock> clock;
    Ref<Stage::Node> onlineNode;
    Shared<RecordingAnalytics> defaultChannel = MakeShared<RecordingAnalytics>(1);
    Shared<GameChannelAnalytics> gameChannel = MakeShared<GameChannelAnalytics>();
};

}  // namespace Quorlin::Game::Testing
