#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "base/fields/Json.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopSocialSignIn.h"
#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "net/server/GameRequestController.h"
#include "net/server/PingController.h"
#include "net/server/transport/RequestController.h"
#include "net/social/SocialLoginHelper.h"
#include "player/PlayerPorts.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/MoneyController.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/shop/BillingData.h"
#include "stage/scene/Node.h"
#include "support/LocalServer.h"
#include "support/ServerLink.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr float Frame = 1.0f / 60;
constexpr int SecondsToFrames = 60;

/// The save-conflict window, answering with a set choice.
class ConflictWindow : public IVersionControlWindowPort {
public:
    void OpenVersionControlWindow(const InitControlData* initControl, const Shared<Save::PlayerData>& local,
                                  const Shared<Save::PlayerData>& server, Callback<void(bool)> onChoice,
                                  Callback<void()> onClosed) override {
        ++opened;
        hadInitControl = initControl != nullptr;
        shownLocal = local;
        shownServer = server;
        // Past its answers the window is closed without a choice.
        if (answers != 0) onChoice(keepLocal);
        if (answers > 0) --answers;
        onClosed();
    }
    bool keepLocal = true;
    int answers = -1;  // below 0: every time
    int opened = 0;
    bool hadInitControl = false;
    Shared<Save::PlayerData> shownLocal, shownServer;
};

/// The player beside the real session and server link, against the local game server.
class SyncTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        onlineNode = Quorlin::Testing::ConnectToLocalServer(server);
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
        window = MakeShared<ConflictWindow>();
        PlayerPorts::VersionControlWindow = window;
    }
    void TearDown() override {
        EndSession();
        Device::Http::AbortAll();
        RequestController::ResetProcessState();
        if (onlineNode) onlineNode->Destroy();
        SessionTest::TearDown();
    }

    /// Answers and frames until nothing is in flight.
    void Settle() {
        for (int i = 0; i < 200; ++i) {
            Device::Http::WaitIdle();
            Frames(1, Frame);
            if (Device::Http::Pending() == 0 && Device::Http::Ready() == 0) return;
        }
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * SecondsToFrames); ++i) {
            Frames(1, Frame);
            if (Device::Http::Pending() > 0) Settle();
        }
    }
    void RunOnline(const Shared<Core::Process>& process) {
        process->Execute();
        for (int i = 0; i < 50 && process->CurrentState() != Core::Process::State::Complete; ++i) Settle();
        ASSERT_EQ(process->CurrentState(), Core::Process::State::Complete);
    }

    /// One start of the game as the loading screen runs it; whether the sync manager asked for a
    /// restart (then the game started again).
    bool Launch() {
        Start();
        session = MakeShared<GameRequestController>("lumora", player->PlayerId(), player->Settings()->Locale(),
                                                    server.Host());
        session->Init();
        sync = SyncManager::Create();
        RunOnline(session->InitProcess());
        player->SetServerLocale();
        RunOnline(session->InitContinueProcess());
        std::optional<bool> restart;
        sync->Finalize(Callback<void(bool)>::Unowned([&](bool again) { restart = again; }));
        Settle();
        EXPECT_TRUE(restart.has_value());
        if (restart.value_or(false)) {
            Quit();
            Launch();
            return true;
        }
        Finalize();
        sync->Activate();
        return false;
    }
    void EndSession() {
        if (player) player->Dispose();  // disposes the sync manager too
        player.Reset();
        sync.Reset();
        if (session) session->Dispose();
        session.Reset();
        if (auto clock = PingController::Instance()) clock->Dispose();
    }
    void Quit() {
        EndSession();
        ReopenStore();
        RequestController::ResetProcessState();
    }
    bool Sent(const std::string& method) const {
        const auto methods = server.Methods();
        return std::find(methods.begin(), methods.end(), method) != methods.end();
    }
    /// The document the server keeps for the account.
    Shared<Save::PlayerData> ServerSave() const {
        struct Copy {
            Shared<Save::PlayerData> syncData;
            void Bind(Core::Fields& fields) { FIELDS(fields, syncData); }
        };
        struct Account {
            Copy save;
            void Bind(Core::Fields& fields) { FIELDS(fields, save); }
        } account;
        Core::Json::FromJson(server.Account(), account);
        return account.save.syncData;
    }
    std::string PlantedSave(std::uint32_t level, std::int32_t bankId = 7, std::int32_t hardCurrency = 0) const {
        Save::PlayerData planted;
        planted.LoadInitialState(5);
        planted.levels->currentLevelOrder = level;
        planted.billing->items.push_back(Save::BillingItem{1000, "and", bankId, 0.99, 0.99, ""});
        planted.moneyData->currencyCounts[HardCurrencyEntry]->count = hardCurrency;
        return planted.ToJson();
    }
    static std::int32_t HardCurrency(const Save::PlayerData& data) {
        return data.moneyData->currencyCounts[HardCurrencyEntry]->count;
    }
    static bool HasPurchase(const Save::PlayerData& data, std::int32_t bankId) {
        const auto& items = data.billing->items;
        return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.bankId == bankId; });
    }
    static constexpr std::size_t HardCurrencyEntry = 1;

    Quorlin::Testing::LocalGameServer server;
    Ref<Stage::Node> onlineNode;
    Shared<ConflictWindow> window;
    Shared<GameRequestController> session;
    Ref<SyncManager> sync;
};

TEST_F(SyncTest, AFirstStartUploadsTheNewSaveAndAnIdleGameSendsNoSync) {
    Launch();
    EXPECT_TRUE(Sent("initV3"));
    EXPECT_TRUE(Sent("sync.setData"));
    ASSERT_TRUE(ServerSave());
    EXPECT_EQ(ServerSave()->sessionId, 1);
    Seconds(31);  // the starting rewards, granted after the first upload, go up with the timer
    EXPECT_FALSE(player->Settings()->IsDirty());
    server.ClearRequests();
    Seconds(65);
    EXPECT_FALSE(Sent("sync.getData"));
    EXPECT_FALSE(Sent("sync.setData"));
}

TEST_F(SyncTest, ChangesUploadWithinThirtySecondsAndAtLevelEnd) {
    Launch();
    Seconds(31);
    player->SetRef("timer");
    server.ClearRequests();
    Seconds(30.5f);
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"sync.getData", "sync.setData"}));
    EXPECT_EQ(ServerSave()->ref, "timer");
    EXPECT_FALSE(player->Settings()->IsDirty());

    sync->Dispose();  // the level screen pauses periodic sync
    server.ClearRequests();
    player->StartLevel();
    Settle();
    player->Levels()->FinishLevel(true, nullptr);
    Settle();
    EXPECT_TRUE(Sent("sync.setData"));
    EXPECT_EQ(ServerSave()->levels->currentLevelOrder, 2u);
}

TEST_F(SyncTest, AnotherDevicesSaveIsAdoptedWhenNothingIsUnsent) {
    Launch();
    Seconds(31);
    Quit();
    Launch();  // a known player: the session authorises
    Save::BillingCallbackData report;
    report.purchaseToken = "unsent";
    player->AddBillingCallbackData(report);
    Save::PendingPayment payment;
    payment.bankId = 21;
    payment.storeId = "pack_small";
    player->SetPendingPayment(payment);
    Seconds(31);
    ASSERT_FALSE(player->Settings()->IsDirty());

    // The authorisation answer brings another device's copy while this one has nothing unsent.
    server.PlantSave(PlantedSave(40));
    bool authorised = false;
    session->TrySendAuthorizeRequest(Callback<void()>::Unowned([&] { authorised = true; }));
    Settle();
    ASSERT_TRUE(authorised);
    EXPECT_EQ(window->opened, 0);
    const auto& data = *player->GetData();
    EXPECT_EQ(data.levels->currentLevelOrder, 40u);
    EXPECT_EQ(data.sessionId, 5);                      // the larger of the two
    ASSERT_EQ(data.billing->pendingItems.size(), 1u);  // this device's unsent report goes on
    EXPECT_EQ(data.billing->pendingItems[0].purchaseToken, "unsent");
    ASSERT_TRUE(data.billing->pendingPayment);  // and so does the payment under way
    EXPECT_EQ(data.billing->pendingPayment->storeId, "pack_small");
    EXPECT_EQ(data.billing->items.size(), 1u);
    // The adopted progress is this device's now, and stays after a restart.
    EXPECT_EQ(ServerSave()->levels->currentLevelOrder, 40u);
    Quit();
    Launch();
    EXPECT_EQ(player->GetData()->levels->currentLevelOrder, 40u);
}

TEST_F(SyncTest, AtTheNextStartACleanDeviceTakesAnotherDevicesSaveWithoutAsking) {
    Launch();
    Seconds(31);
    ASSERT_FALSE(player->Settings()->IsDirty());
    Quit();
    server.PlantSave(PlantedSave(40));
    EXPECT_FALSE(Launch());  // no restart: nothing was unsent, so there is nothing to choose
    EXPECT_EQ(window->opened, 0);
    EXPECT_EQ(player->GetData()->levels->currentLevelOrder, 40u);
    EXPECT_EQ(ServerSave()->levels->currentLevelOrder, 40u);
}

TEST_F(SyncTest, WithUnsentChangesTheNextStartAsksAndRestartsWithTheChosenProgress) {
    for (const bool keepLocal : {true, false}) {
        Launch();
        Seconds(31);
        Quit();
        server.PlantSave(PlantedSave(40));
        StartAndFinalize();  // offline play: a change the server has not seen
        player->SetRef("offline");
        Quit();

        window->keepLocal = keepLocal;
        window->opened = 0;
        EXPECT_TRUE(Launch());
        EXPECT_EQ(window->opened, 1);
        EXPECT_TRUE(window->hadInitControl);
        ASSERT_TRUE(window->shownServer);
        EXPECT_EQ(window->shownServer->levels->currentLevelOrder, 40u);
        const auto& data = *player->GetData();
        EXPECT_EQ(data.levels->currentLevelOrder, keepLocal ? 1u : 40u) << keepLocal;
        EXPECT_EQ(data.ref, keepLocal ? "offline" : "") << keepLocal;
        EXPECT_EQ(ServerSave()->levels->currentLevelOrder, keepLocal ? 1u : 40u) << keepLocal;
        EXPECT_EQ(window->opened, 1);  // the restart asks no more
        Quit();
        store->DeleteAll();
        ReopenStore();
    }
}

// Each side of the conflict holds a purchase the other lacks: whichever side is chosen, both
// purchases go on, each with its gems once, and later starts grant nothing more.
TEST_F(SyncTest, TheChosenSideKeepsThePurchasesOfTheOtherWithTheirGoodsOnce) {
    constexpr std::int32_t ServerBank = 5, ServerGems = 200;  // bought on the other phone
    constexpr std::int32_t LocalBank = 2000, LocalGems = 80;  // bought here, off line
    constexpr std::int32_t ServerBalance = 1000;
    for (const bool keepLocal : {true, false}) {
        Launch();
        Seconds(31);
        Quit();
        server.PlantSave(PlantedSave(40, ServerBank, ServerBalance));
        StartAndFinalize();
        player->Money()->ChangeRealMoneyData(2, LocalGems);
        player->AddBilling(Save::BillingItem{2000, "and", LocalBank, 0.99, 0.99, ""});
        const std::int32_t localBalance = HardCurrency(*player->GetData());
        Quit();

        window->keepLocal = keepLocal;
        EXPECT_TRUE(Launch());
        const std::int32_t expected = keepLocal ? localBalance + ServerGems : ServerBalance + LocalGems;
        for (const auto& data : {player->GetData(), ServerSave()}) {
            ASSERT_TRUE(data);
            EXPECT_TRUE(HasPurchase(*data, ServerBank)) << keepLocal;
            EXPECT_TRUE(HasPurchase(*data, LocalBank)) << keepLocal;
            EXPECT_EQ(data->billing->items.size(), 2u) << keepLocal;
            EXPECT_EQ(HardCurrency(*data), expected) << keepLocal;
        }
        Quit();
        EXPECT_FALSE(Launch());
        EXPECT_EQ(HardCurrency(*player->GetData()), expected) << keepLocal;
        Quit();
        store->DeleteAll();
        ReopenStore();
    }
}

// The upload that follows the answer does not end (a stop, a cut line): the stored document holds
// the answer, so the next start sends it rather than asking the same question again.
TEST_F(SyncTest, AnAnswerWhoseUploadDidNotEndIsNotAskedAgain) {
    for (const bool keepLocal : {true, false}) {
        Launch();
        Seconds(31);
        Quit();
        server.PlantSave(PlantedSave(40));
        StartAndFinalize();
        player->SetRef("offline");
        Quit();

        window->keepLocal = keepLocal;
        window->opened = 0;
        window->answers = 1;
        server.SetError("sync.setData", 104);
        EXPECT_TRUE(Launch());
        Quit();
        server.SetError("sync.setData", 0);
        EXPECT_FALSE(Launch());
        EXPECT_EQ(window->opened, 1) << keepLocal;
        const auto& data = *player->GetData();
        EXPECT_EQ(data.levels->currentLevelOrder, keepLocal ? 1u : 40u) << keepLocal;
        EXPECT_EQ(data.ref, keepLocal ? "offline" : "") << keepLocal;
        EXPECT_EQ(ServerSave()->levels->currentLevelOrder, keepLocal ? 1u : 40u) << keepLocal;

        // A newer copy from the other device is a new question.
        Quit();
        server.PlantSave(PlantedSave(50));
        StartAndFinalize();
        player->SetRef("again");
        Quit();
        window->answers = -1;
        EXPECT_TRUE(Launch());
        EXPECT_EQ(window->opened, 2) << keepLocal;
        Quit();
        store->DeleteAll();
        ReopenStore();
    }
}

TEST_F(SyncTest, ARefusedAnswerLeavesTheStoredProgressAsItWas) {
    Launch();
    Seconds(31);
    player->SetLevel(9);
    player->ForcedSave();
    const std::string stored = StoredText(Player::PLAYER_DATA_FIELD);
    server.SetError("sync.getData", 104);
    Seconds(31);
    EXPECT_TRUE(Sent("sync.getData"));
    EXPECT_TRUE(player->Settings()->IsDirty());
    EXPECT_EQ(player->GetData()->levels->currentLevelOrder, 9u);
    player->TryProcessSave();
    EXPECT_EQ(StoredText(Player::PLAYER_DATA_FIELD), stored);
}

TEST_F(SyncTest, AChangeMadeWhileTheUploadIsOnItsWayStaysUnsent) {
    Launch();
    Seconds(31);
    player->SetRef("sent");
    Device::Http::SetHoldAnswers(true);
    bool done = false;
    sync->Sync(Callback<void(bool)>::Unowned([&](bool) { done = true; }));
    player->SetRef("later");
    Device::Http::SetHoldAnswers(false);
    Settle();
    ASSERT_TRUE(done);
    EXPECT_EQ(ServerSave()->ref, "sent");
    EXPECT_TRUE(player->Settings()->IsDirty());
}

TEST_F(SyncTest, AnUploadStoresTheDocumentBeforeItGoesOut) {
    Launch();
    Seconds(31);
    player->SetRef("sent");
    bool done = false;
    sync->Sync(Callback<void(bool)>::Unowned([&](bool) { done = true; }));
    // Stored before any frame has run: a kill once the server has it leaves no older document
    // on the disk marked as sent.
    ASSERT_TRUE(StoredData());
    EXPECT_EQ(StoredData()->ref, "sent");
    Settle();
    ASSERT_TRUE(done);
    EXPECT_EQ(ServerSave()->ref, "sent");
    EXPECT_FALSE(player->Settings()->IsDirty());
}

// Signing in moves the save to the account's copy: an empty account takes this device's progress,
// and another device's progress there never replaces this device's own without the player's choice.
TEST_F(SyncTest, SigningInFillsAnEmptyAccountAndAsksBeforeTakingAnotherDevicesProgress) {
    Device::DataFolder::Set(folder.Path());
    auto sdk = MakeShared<Device::DesktopSocialSignIn>();
    Device::SocialSignInSdk::Override use(sdk);
    SocialLoginHelper::Init(true);
    auto playAndSend = [&](std::uint32_t level) {
        player->SetLevel(level);
        player->ForcedSave();
        Seconds(31);
        ASSERT_FALSE(player->Settings()->IsDirty());
    };
    auto signIn = [&] {
        SocialLoginHelper::InitSocialServices(Callback<void()>::Unowned([] {}));
        bool signedIn = false;
        SocialLoginHelper::Login(Callback<void(bool)>::Unowned([&](bool ok) { signedIn = ok; }));
        Settle();
        EXPECT_TRUE(signedIn);
        Quit();  // the login restarts the game as the account
        return Launch();
    };

    Launch();
    playAndSend(7);
    EXPECT_FALSE(signIn());
    EXPECT_EQ(window->opened, 0);
    ASSERT_TRUE(ServerSave());  // the account's copy, seen last
    EXPECT_EQ(ServerSave()->levels->currentLevelOrder, 7u);

    // A second phone of the same person, with progress of its own on its own account.
    Quit();
    store->DeleteAll();
    ReopenStore();
    sdk->LogOut();
    Launch();
    playAndSend(9);
    EXPECT_TRUE(signIn());  // the choice restarts the game
    EXPECT_EQ(window->opened, 1);
    ASSERT_TRUE(window->shownLocal && window->shownServer);
    EXPECT_EQ(window->shownServer->levels->currentLevelOrder, 7u);
    EXPECT_EQ(player->GetData()->levels->currentLevelOrder, 9u);  // kept, as chosen
    EXPECT_EQ(ServerSave()->levels->currentLevelOrder, 9u);
    Quit();
    Device::DataFolder::Set({});
}

TEST_F(SyncTest, UpdatesAskedForWhileOneIsUnderWayShareItsAnswerOnceEachInOrder) {
    Launch();
    Seconds(31);
    player->SetRef("changed");
    server.ClearRequests();
    Device::Http::SetHoldAnswers(true);
    std::vector<int> answered;
    for (int caller = 1; caller <= 4; ++caller)
        sync->UpdateData(Callback<void()>::Unowned([&answered, caller] { answered.push_back(caller); }), true);
    EXPECT_TRUE(answered.empty());
    Device::Http::SetHoldAnswers(false);
    Settle();
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"sync.getData", "sync.setData"}));
    EXPECT_FALSE(player->Settings()->IsDirty());
}

TEST_F(SyncTest, ThePeriodComesFromTheControlRecordWhenItIsAboveZero) {
    Start();
    const auto& client = ControlLibrary::Instance()->Client();
    const int kept = client->autoSyncTime;
    for (const auto& [configured, period] : std::vector<std::pair<int, int>>{{0, 30}, {-5, 30}, {45, 45}}) {
        client->autoSyncTime = configured;
        auto manager = SyncManager::Create();
        EXPECT_EQ(manager->AutoSyncTime(), period) << configured;
        SyncManager::DestroyInstance();
    }
    client->autoSyncTime = kept;
}

TEST_F(SyncTest, AnUpdateEndingAfterDisposalStartsNoTimer) {
    Launch();
    Seconds(31);
    player->SetRef("a");
    Device::Http::SetHoldAnswers(true);
    for (int i = 0; i < 31 * SecondsToFrames; ++i) Frames(1, Frame);  // the timer's read goes out
    ASSERT_TRUE(sync->IsUpdating());
    sync->Dispose();
    Device::Http::SetHoldAnswers(false);
    Settle();
    player->SetRef("b");
    server.ClearRequests();
    Seconds(65);
    EXPECT_FALSE(Sent("sync.getData"));
    sync->Activate();
    sync->Activate();
    Seconds(31);
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"sync.getData", "sync.setData"}));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
