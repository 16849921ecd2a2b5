/*
 * Plays whole lives of the game inside one test process: Launch builds player, server session and
 * purchasing service, Settle drives them until the network is quiet, and Crash ends them, keeping
 * the save as it stood on disk. The local server, the data folder and the list of sent tokens
 * belong to the fixture and last across launches, while player, session and store are made anew.
 * Purchases pass through a store wrapper that can hold back deliveries and confirmations.
 */
#include "monetization/purchasing/StoreFixture.h"

#include <filesystem>

#include "base/fields/Json.h"
#include "device/DataFolder.h"
#include "device/desktop/StandInDialogs.h"
#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/process/SerialProcess.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchasingEvents.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "net/server/GameRequestController.h"
#include "net/server/PingController.h"
#include "net/server/transport/RequestController.h"
#include "player/GameStorageController.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "player/controllers/MoneyController.h"
#include "stage/scene/Node.h"
#include "support/ServerLink.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr float Frame = 1.0f / 60;
constexpr int SettleRounds = 200;

}  // namespace

// Swaps the game's purchase callback for one that reads dropDeliveries at each delivery, so a test
// can set the flag after Launch. The callback is unowned and uses this object, which must
// therefore live as long as the inner store may call it.
void InterruptibleStore::Initialize(const std::vector<ProductDefinition>& products, Listener listener) {
    auto game = listener.processPurchase;
    // The game stops before it hears of the transaction: the store keeps it unconfirmed.
    listener.processPurchase = Core::Callback<ProcessResult(const Product&, const Transaction&)>::Unowned(
        [this, game](const Product& product, const Transaction& transaction) {
            return dropDeliveries ? ProcessResult::Pending : game(product, transaction);
        });
    inner->Initialize(products, std::move(listener));
}

void StoreTest::SetUp() {
    SessionTest::SetUp();
    Device::DataFolder::Set(dataFolder.Path());
    onlineNode = Quorlin::Testing::ConnectToLocalServer(server);
    ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
    ports = MakeShared<RecordingPorts>();
    // The server keeps no purchase token in its log: the calls are read as they leave.
    Device::Http::SetResponder([this](const Device::HttpRequest& request) -> std::optional<Device::HttpResponse> {
        // Requests without a purchase token pass through untouched.
        for (const auto& field : request.Form()) {
            if (field.name != "purchaseToken") continue;
            // Returns before the token is recorded, so a cut report does not count as sent.
            if (cutReports.count(field.contents))
                return Device::HttpResponse{0, Device::HttpFailure::Network, 0, "", "cut"};
            sentTokens.push_back(field.contents);
        }
        // No answer from here: the request goes on to the server.
        return std::nullopt;
    });
}

void StoreTest::TearDown() {
    // The responder writes into this fixture, so it is removed before anything else is torn down.
    Device::Http::SetResponder({});
    EndProcess();
    Device::Http::AbortAll();
    RequestController::ResetProcessState();
    if (onlineNode) onlineNode->Destroy();
    Device::DataFolder::Set({});
    SessionTest::TearDown();
}

// One round answers dialogs, waits for the network and runs a frame, in which the game can take
// the answers and send new requests. At least one frame runs even when nothing is in flight; after
// 200 rounds, about 3.3 s of game time, it returns regardless.
void StoreTest::Settle() {
    for (int i = 0; i < SettleRounds; ++i) {
        Device::StandInDialogs::Pump();
        Device::Http::WaitIdle();
        Frames(1, Frame);
        if (Device::Http::Pending() == 0 && Device::Http::Ready() == 0) return;
    }
}

void StoreTest::RunOnline(const Shared<Core::Process>& process) {
    process->Execute();
    // A process can go quiet between two of its steps, so one Settle may not finish it; up to 50
    // are tried.
    for (int i = 0; i < 50 && process->CurrentState() != Core::Process::State::Complete; ++i) Settle();
    ASSERT_EQ(process->CurrentState(), Core::Process::State::Complete);
}

void StoreTest::Launch() {
    PurchasingPorts::LoadingOverlay = ports;
    PurchasingPorts::Alerts = ports;
    PurchasingPorts::RestorePurchase = ports;
    // A new wrapper starts with both drop flags off, so a stop set up before a crash does not
    // carry over into the next launch.
    storeSdk = MakeShared<InterruptibleStore>(MakeShared<Device::DesktopStore>());
    storeOverride = std::make_unique<Device::StoreSdk::Override>(storeSdk);
    Start();
    session =
        MakeShared<GameRequestController>("lumora", player->PlayerId(), player->Settings()->Locale(), server.Host());
    session->Init();
    sync = SyncManager::Create();
    RunOnline(session->InitProcess());
    player->SetServerLocale();
    RunOnline(session->InitContinueProcess());
    sync->Finalize(Callback<void(bool)>::Unowned([](bool) {}));
    Settle();
    Finalize();
    // Started after the player is finalized: the store may deliver kept transactions as it starts,
    // and these are matched against the player's pending payment.
    GamePurchasingService::InitPurchasingService();
    Settle();
}

// Runs again in TearDown after a Crash, hence the checks for what is already gone.
void StoreTest::EndProcess() {
    if (player) player->Dispose();
    player.Reset();
    sync.Reset();
    if (session) session->Dispose();
    session.Reset();
    if (auto clock = PingController::Instance()) clock->Dispose();
    // Everything of the process goes with it: the service, the bus, the store's memory.
    PurchasingService::DisposeInstance();
    Events::ClearAll();
    EngineInApp::ResetShared();
    Device::StandInDialogs::Reset();
    // The override ends before the store it points to is released.
    storeOverride.reset();
    storeSdk.Reset();
    PurchasingPorts::Reset();
    RequestController::ResetProcessState();
}

void StoreTest::Crash() {
    // Only what reached the disk by now survives; the disposal below may write more.
    store->Save();
    const auto settings = folder.File("settings.json");
    const auto kept = folder.File("settings.crash.json");
    // The snapshot is taken before EndProcess and copied back after it, which undoes whatever the
    // disposal wrote. The store is reopened last, so that it reads the restored file.
    std::filesystem::copy_file(settings, kept, std::filesystem::copy_options::overwrite_existing);
    EndProcess();
    std::filesystem::copy_file(kept, settings, std::filesystem::copy_options::overwrite_existing);
    store.Reset();
    ReopenStore();
}

Shared<BankLibItem> StoreTest::Bank(std::int32_t id) const { return BankLibrary::Instance()->GetItem(id); }

std::int32_t StoreTest::Crystals() const { return player->Money()->GetHardCount(); }

// Spans all launches of a test and keeps repeats; to count the reports of one launch, compare the
// size before and after.
std::vector<std::string> StoreTest::ReportedTokens() const { return sentTokens; }

}  // namespace Quorlin::Game::Testing
