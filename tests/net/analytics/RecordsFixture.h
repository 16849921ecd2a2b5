#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/KeyValueStore.h"
#include "framework/config/GameConfig.h"
#include "framework/process/Process.h"
#include "net/analytics/AnalyticsFixture.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/GameEventData.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/IServiceHandler.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game::Testing {

/// What a capturing back end keeps of each record it hears: its name, mask and envelope.
struct Heard {
    std::string name;
    std::int32_t mask = 0;
    Core::FieldTree data;
};

/// A back end on every channel that keeps each record's fields as the common record writes them.
class CapturingService : public AnalyticsService {
public:
    class Handler : public IServiceHandler {
    public:
        explicit Handler(std::vector<Heard>& heard) : _heard(heard) {}
        void Handle(const EventData& record) override;

    private:
        std::vector<Heard>& _heard;
    };

    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return channel; }
    std::unique_ptr<IServiceLogger> ServiceLogger() override;
    void Initialize() override {}

    std::vector<Heard> heard;
    /// Default hears what goes to everyone; another channel hears that channel too.
    std::int32_t channel = 1;
};

/// The record's "data" object as written in its envelope, read back as a tree.
Core::FieldTree DataOf(const GameEventData& record);

/// A level screen with a round whose figures a test sets.
class FakeLevelScreen : public IAnalyticsLevelScreen, public IAnalyticsLevelRound {
public:
    std::optional<std::string> LevelName() const override { return name; }
    const IAnalyticsLevelRound* Round() const override { return hasRound ? this : nullptr; }
    bool WasAssisted() const override { return assisted; }
    std::int32_t StartTilesCount() const override { return startTiles; }
    std::int32_t GetCurrentTilesCount() const override { return currentTiles; }
    std::map<std::int32_t, std::int32_t> SuccessfulTriggerCountsByType() const override { return triggers; }
    std::int32_t CountUseExtraBoardActionForFailProlong() const override { return boughtExtraBoards; }

    std::optional<std::string> name;
    bool hasRound = true;
    bool assisted = false;
    std::int32_t startTiles = 0;
    std::int32_t currentTiles = 0;
    std::map<std::int32_t, std::int32_t> triggers;
    std::int32_t boughtExtraBoards = 0;
};

/// Analytics tests with a capturing back end and, on demand, a player with a save document.
class RecordsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        GameAnalyticsController::InitializeServices({capture});
    }
    void TearDown() override {
        if (player) player->Dispose();
        player.Reset();
        GameStorageController::Dispose();
        Core::GameConfig::Install(Core::GameConfig());
        AnalyticsTest::TearDown();
    }
    /// A player over a fresh save document, stored in the test's data folder.
    Save::PlayerData& MakePlayer() {
        Core::GameConfig config;
        config.Overlay(R"({"savePassword": "00112233445566778899aabbccddeeff", "saveSalt": "0011223344556677"})",
                       "test");
        Core::GameConfig::Install(config);
        GameStorageController::Initialize(nullptr, MakeShared<Device::KeyValueStore>(data.File("settings.json")));
        player = Player::Create();
        player->SetData(MakeShared<Save::PlayerData>());
        return *player->GetData();
    }
    /// A player as the loading makes it: settings and a new save document from an empty store.
    Player& MakeLoadedPlayer() {
        MakePlayer();
        player->CreateInitProcess()->Execute();
        return *player;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& heard : capture->heard) names.push_back(heard.name);
        return names;
    }

    Shared<CapturingService> capture = MakeShared<CapturingService>();
    Shared<Player> player;
};

}  // namespace Quorlin::Game::Testing
