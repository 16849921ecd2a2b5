#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "device/desktop/DesktopStore.h"
#include "device/sdks/StoreSdk.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "support/LocalServer.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game {
class GameRequestController;
class SyncManager;
}  // namespace Quorlin::Game

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game::Testing {

/// The desktop store with two places where the game can be stopped: before it hears of a
/// delivered transaction, and before the store hears of its confirmation.
class InterruptibleStore : public Device::StoreSdk {
public:
    explicit InterruptibleStore(Shared<Device::DesktopStore> inner) : inner(std::move(inner)) {}

    void Initialize(const std::vector<ProductDefinition>& products, Listener listener) override;
    bool IsInitialized() const override { return inner->IsInitialized(); }
    std::optional<Product> FindProduct(const std::string& productId) const override {
        return inner->FindProduct(productId);
    }
    void InitiatePurchase(const std::string& productId, const std::string& payload) override {
        inner->InitiatePurchase(productId, payload);
    }
    void ConfirmPendingPurchase(const std::string& productId) override {
        if (!dropConfirmations) inner->ConfirmPendingPurchase(productId);
    }

    Shared<Device::DesktopStore> inner;
    bool dropDeliveries = false;
    bool dropConfirmations = false;
};

/// What the views were asked to do.
class RecordingPorts : public IPurchaseLoadingOverlayPort, public IPurchaseAlertPort, public IRestorePurchasePort {
public:
    void ShowSmthLoadingOverlay() override { ++overlayShown, overlayVisible = true; }
    void HideSmthLoadingOverlay(Core::Callback<void()> onHidden) override {
        overlayVisible = false;
        onHidden();
    }
    void OpenInternetAlertWindow(bool, Core::Callback<void()>) override { ++internetAlerts; }
    bool HasUnqueuedBuyCancelAlert() const override { return buyCancelOpen; }
    void OpenBuyCancelAlertWindow() override { ++buyCancelAlerts, buyCancelOpen = true; }
    void OpenRestorePurchaseWindow(const Shared<BankLibItem>&, Core::Callback<void()> onTake) override {
        ++restoreWindows;
        onTake();
    }
    void ShowRestorePurchaseOverlay(const Drops&, const std::string&, Core::Callback<void()> onDone) override {
        ++restoreOverlays;
        onDone();
    }

    int overlayShown = 0;
    bool overlayVisible = false;
    int internetAlerts = 0;
    int buyCancelAlerts = 0;
    bool buyCancelOpen = false;
    int restoreWindows = 0;
    int restoreOverlays = 0;
};

/// The real player, library, session and store stand-in against the local game server; a start
/// of the game runs the loading steps that matter here, and the game can be stopped at any
/// moment as by a crash (only what was written survives) or quit as a player would.
class StoreTest : public SessionTest {
protected:
    static constexpr std::int32_t CrystalsSmall = 2000;  ///< 80 crystals
    static constexpr std::int32_t CrystalsMedium = 2001;
    static constexpr std::int32_t CrystalsSmallCount = 80;

    void SetUp() override;
    void TearDown() override;

    /// A start of the game: the player, the server session and the purchasing service.
    void Launch();
    /// The process ends here: nothing more is written, the next Launch is a new process.
    void Crash();
    /// Answers, frames and stand-in dialogs until nothing is in flight.
    void Settle();

    Shared<BankLibItem> Bank(std::int32_t id) const;
    std::int32_t Crystals() const;
    /// The purchase tokens of the "billing.callback" calls that went out, in order.
    std::vector<std::string> ReportedTokens() const;
    Shared<Device::DesktopStore> Desk() const { return storeSdk->inner; }

    Quorlin::Testing::LocalGameServer server;
    Ref<Stage::Node> onlineNode;
    Shared<GameRequestController> session;
    Ref<SyncManager> sync;
    Shared<InterruptibleStore> storeSdk;
    std::unique_ptr<Device::StoreSdk::Override> storeOverride;
    Shared<RecordingPorts> ports;
    Quorlin::Testing::TempFolder dataFolder;
    /// Reports whose calls fail as if the line were cut.
    std::set<std::string> cutReports;
    std::vector<std::string> sentTokens;

private:
    void EndProcess();
    void RunOnline(const Shared<Core::Process>& process);
};

}  // namespace Quorlin::Game::Testing
