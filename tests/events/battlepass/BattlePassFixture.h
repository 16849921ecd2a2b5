#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/network/Http.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassController.h"
#include "events/battlepass/BattlePassPorts.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/records/RecordPorts.h"
#include "library/rewards/Drops.h"
#include "net/assets/AssetsController.h"
#include "net/assets/AssetsFixture.h"
#include "net/server/GameRequestController.h"
#include "net/server/PingController.h"
#include "net/server/transport/RequestController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/RecordPlayerPort.h"
#include "player/save/PlayerData.h"
#include "player/save/events/BattlePassSaveData.h"
#include "stage/scene/Node.h"
#include "support/LocalServer.h"
#include "support/ServerLink.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {

/// The window manager and the HUD as the passes see them: kept windows are named by the test, and
/// every reward overlay is recorded.
class RecordingBattlePassWindows : public Core::Object, public IBattlePassWindowsPort {
public:
    bool TryDisposeWindowAsset(std::string_view windowName) override {
        disposeAsks.emplace_back(windowName);
        return keptClosedWindows;
    }
    void OpenInternetAlertWindow() override { ++internetAlerts; }
    void OpenIAPAlertWindow(std::string_view place) override { iapAlerts.emplace_back(place); }
    Core::Ref<Core::Object> OpenBattlePassBuyWindow(BattlePass&, bool,
                                                    Core::Callback<void(const PurchasingResult*)> done,
                                                    std::string_view openedFrom) override {
        ++buyWindows;
        buyWindowDone = std::move(done);
        buyWindowOpenedFrom = std::string(openedFrom);
        return {};
    }
    void ShowRewardOverlay(const Drops& drops, std::int32_t dropManagement) override {
        overlays.push_back({drops, dropManagement});
    }

    struct Overlay {
        Drops drops;
        std::int32_t dropManagement = 0;
    };
    bool keptClosedWindows = false;
    std::vector<std::string> disposeAsks;
    int internetAlerts = 0;
    std::vector<std::string> iapAlerts;
    int buyWindows = 0;
    /// The purchase callback and opened-from tag of the last purchase window.
    Core::Callback<void(const PurchasingResult*)> buyWindowDone;
    std::string buyWindowOpenedFrom;
    std::vector<Overlay> overlays;
};

/// The real Player over the sample library, its clock set by the local game server, and the
/// passes' bundles served by the in-memory bundle platform once the test lets them arrive.
class BattlePassTest : public SessionTest {
protected:
    static constexpr std::int32_t SpringPass = 1;
    static constexpr std::int32_t SummerPass = 5001;
    static constexpr std::int32_t WeekendPass = 5002;
    /// Twelve stages of single rewards, chests and skins, and no big prize.
    static constexpr std::int32_t AutumnPass = 5003;
    static constexpr std::int32_t Day = 86400;

    void SetUp() override {
        SessionTest::SetUp();
        Core::GameConfig::Install(Core::GameConfig({{"savePassword", std::string(kSavePassword)},
                                                    {"saveSalt", std::string(kSaveSalt)},
                                                    {"host", server.Host()},
                                                    {"caFile", server.CaFile()},
                                                    {"signingKey", server.SigningKey()}}));
        Device::Http::SetExtraCaFile(server.CaFile());
        RequestController::ResetProcessState();
        onlineNode = Quorlin::Testing::WatchOnline(server.StaticUrl());
        Settle();
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
        requests = MakeShared<GameRequestController>("lumora", "", "en", server.Host());
        requests->Init();
        PingController::Instance()->Initialize();
        Settle();
        ASSERT_GT(PingController::Instance()->ApproximateServerTimeSec(), 0) << "the ping brings the server time";

        assetsPorts = MakeShared<RecordingAssetsPorts>();
        AssetsPorts::Set(assetsPorts);
        bundles = std::make_unique<WebBundleStage>();
        platform = bundles->platform;
        assets = AssetsController::Create();

        // Reward sets reach the player as the app wires them.
        RecordPorts::SetPlayer(MakeShared<RecordPlayerPort>());
        windows = MakeShared<RecordingBattlePassWindows>();
        BattlePassPorts::Windows = windows;
    }

    void TearDown() override {
        if (player) player->Dispose();
        player.Reset();
        BattlePassPorts::Reset();
        RecordPorts::SetPlayer({});
        if (assets) assets->CleanUp();
        assets.Reset();
        platform.Reset();
        bundles.reset();
        PingController::Instance()->Dispose();
        if (requests) requests->Dispose();
        requests.Reset();
        Device::Http::AbortAll();
        RequestController::ResetProcessState();
        Device::Http::SetExtraCaFile({});
        SessionTest::TearDown();
    }

    /// Lets the server's answers on their way arrive.
    void Settle() {
        for (int i = 0; i < 200; ++i) {
            Device::Http::WaitIdle();
            Frames(1, 0.016f);
            if (Device::Http::Pending() == 0) break;
        }
    }
    /// Frames of the game; the passes' controller acts on every 60th.
    static void Ticks(int actions = 1) {
        Frames(actions * (BattlePassController::UPDATE_SKIP_FRAME_COUNT + 1), 0.016f);
    }
    /// Every bundle download waiting is answered, and the bundles open.
    void DeliverBundles() {
        for (int i = 0; i < 5; ++i) {
            platform->SucceedAll();
            Stage::Assets::WaitIdle();
            Frames(1, 0.016f);
        }
    }
    /// A start of the game that goes on until the passes' first action has its bundles.
    Ref<Player> StartWithPasses() {
        StartAndFinalize();
        Ticks();
        DeliverBundles();
        return player;
    }
    /// Moves the server clock on, as the developer time offset does.
    void AdvanceServerTime(std::int32_t seconds) { player->AddTimeHack(seconds); }
    std::int32_t ServerNow() { return PingController::Instance()->ApproximateServerTimeSec(); }

    /// Whether an error line containing `part` was logged.
    bool Logged(std::string_view part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    Ref<BattlePassController> Controller() { return player->BattlePassController(); }
    Shared<BattlePass> Pass(std::int32_t id) {
        for (const auto& pass : Controller()->Passes())
            if (pass->ID() == id) return pass;
        return {};
    }
    Save::BattlePassSaveData& Saved() { return *player->GetData()->battlePass; }
    std::int32_t Money(std::int32_t currency) { return player->Money()->GetCurrencyCount(currency); }

    Quorlin::Testing::LocalGameServer server;
    Shared<GameRequestController> requests;
    Ref<Stage::Node> onlineNode;
    std::unique_ptr<WebBundleStage> bundles;
    Shared<FakeBundlePlatform> platform;
    Shared<RecordingAssetsPorts> assetsPorts;
    Shared<AssetsController> assets;
    Shared<RecordingBattlePassWindows> windows;
};

}  // namespace Quorlin::Game::Testing
