/*
 * Plays gold pass purchases from the call that starts them to the save on disk, with a desktop
 * store whose payment dialog the test answers. BuyBattlePass opens the purchase, Pay chooses an
 * answer and pumps frames, the store hands the transaction through the watching wrapper to the
 * game, and the result reaches both the pass and the answers list filled by Record. The purchasing
 * service, store override, dialogs and event lists outlive a player, so TearDown clears them, and
 * Restart rebuilds them to act as a second run of the game. Launch starts the passes with the
 * purchasing service, StartWithPasses alone starts them without it.
 */
#include <functional>

#include "base/text/Format.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopStore.h"
#include "device/desktop/StandInDialogs.h"
#include "events/battlepass/BattlePassFixture.h"
#include "events/battlepass/ui/BattlePassTexts.h"
#include "events/battlepass/ui/panels/BattlePassTurnsPanel.h"
#include "level/windows/LevelEndWindow.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchasingEvents.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "player/controllers/EconomyFixture.h"
#include "player/controllers/LiveController.h"
#include "player/save/shop/BillingData.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/TextFields.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game::Testing {
namespace {

/// The desktop store, telling the test when the game confirms a transaction.
class ConfirmationWatchingStore : public Device::StoreSdk {
public:
    explicit ConfirmationWatchingStore(Shared<Device::DesktopStore> inner) : inner(std::move(inner)) {}

    // Replaces processPurchase alone; the listener's other callbacks reach the inner store as the
    // game gave them.
    void Initialize(const std::vector<ProductDefinition>& products, Listener listener) override {
        // Copied out before the member is overwritten, so that the lambda calls the game's handler
        // and not itself.
        auto game = listener.processPurchase;
        // The game stops before it hears of the transaction: the store keeps it unconfirmed.
        listener.processPurchase = Core::Callback<ProcessResult(const Product&, const Transaction&)>::Unowned(
            [this, game](const Product& product, const Transaction& transaction) {
                // The flag is read at each delivery, so a test can set it after Launch. Pending
                // tells the store that the transaction is not finished, and the game's handler is
                // not run at all.
                return dropDeliveries ? ProcessResult::Pending : game(product, transaction);
            });
        inner->Initialize(products, std::move(listener));
    }
    bool IsInitialized() const override { return inner->IsInitialized(); }
    std::optional<Product> FindProduct(const std::string& productId) const override {
        return inner->FindProduct(productId);
    }
    void InitiatePurchase(const std::string& productId, const std::string& payload) override {
        inner->InitiatePurchase(productId, payload);
    }
    void ConfirmPendingPurchase(const std::string& productId) override {
        // The hook runs before the inner store is told, so what it reads is the state while the
        // payment is still unconfirmed.
        if (onConfirm) onConfirm(productId);
        inner->ConfirmPendingPurchase(productId);
    }

    // Open to the tests, which look through it at the transactions the desktop store still keeps.
    Shared<Device::DesktopStore> inner;
    std::function<void(const std::string&)> onConfirm;
    // False in each new wrapper: after Restart has called NewStore, deliveries reach the game
    // again without the test clearing the flag.
    bool dropDeliveries = false;
};

/// The passes beside the store stand-in: a payment sheet that the test answers.
class BattlePassPurchaseTest : public BattlePassTest {
protected:
    // The bank item id of the regular pass's gold, the same number that a billing record holds as
    // its bankId.
    static constexpr std::int32_t SpringGold = 5000;

    void SetUp() override {
        BattlePassTest::SetUp();
        // Set once for the test and left alone by Restart, so both runs of the game work in the
        // same folder.
        Device::DataFolder::Set(dataFolder.Path());
        NewStore();
        analytics = MakeShared<RecordingService>();
        // Installed before a test body starts the game, so the events of the start are recorded
        // too.
        GameAnalyticsController::InitializeServices({analytics});
    }
    void TearDown() override {
        // The player goes first, while the service and event lists it may be attached to still
        // exist. It is null when a test failed before starting one.
        if (player) player->Dispose();
        player.Reset();
        PurchasingService::DisposeInstance();
        Events::ClearAll();
        EngineInApp::ResetShared();
        Device::StandInDialogs::Reset();
        // The override was built from the store, so it is released before the store.
        storeOverride.reset();
        store.Reset();
        PurchasingPorts::Reset();
        Device::DataFolder::Set({});
        GameAnalyticsController::Reset();
        BattlePassTest::TearDown();
    }
    void NewStore() {
        // Released before its successor is built. Assigning the new pointer alone would construct
        // the second override while the first still exists, and destroy the first one after it.
        storeOverride.reset();
        store = MakeShared<ConfirmationWatchingStore>(MakeShared<Device::DesktopStore>());
        storeOverride = std::make_unique<Device::StoreSdk::Override>(store);
    }
    /// The game stops and starts again; the store keeps what was not confirmed.
    void Restart() {
        // Quit ends the player's side of the run; the process-wide purchasing state below it must
        // be cleared by hand, or the next run would begin with the old service and its listeners.
        Quit();
        PurchasingService::DisposeInstance();
        Events::ClearAll();
        EngineInApp::ResetShared();
        Device::StandInDialogs::Reset();
        NewStore();
        Launch();
        // Needs the service that Launch has just set up. The Pay after it gives the granted
        // purchase the frames to reach the pass.
        GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
        Pay();
    }
    // Counts the records instead of looking for one, so a payment billed twice shows as 2.
    std::size_t GoldBillings() {
        const auto& items = player->GetData()->billing->items;
        return static_cast<std::size_t>(
            std::count_if(items.begin(), items.end(), [](const auto& item) { return item.bankId == SpringGold; }));
    }
    /// A start of the game with its purchasing service.
    void Launch() {
        StartWithPasses();
        // The passes are already running when the service starts. Pay without a choice then only
        // pumps frames, which lets the store finish initialising before the test goes on.
        GamePurchasingService::InitPurchasingService();
        Pay();
        Ticks();
    }
    /// The store's answers, and the frames they need.
    void Pay(const char* choice = nullptr) {
        if (choice) {
            // A fatal failure here leaves Pay but not the test: the caller goes on with no frames
            // pumped, so its later checks fail as well.
            ASSERT_TRUE(Device::StandInDialogs::Choose("store", choice));
        }
        // A fixed number of rounds, not a wait for a result. An answer that needed more than 20
        // would be missing from the checks that follow.
        for (int i = 0; i < 20; ++i) {
            Device::StandInDialogs::Pump();
            Settle();
        }
    }
    /// The purchase's answers to the pass's callback: the failure reason, or -1 for none.
    BattlePass::PurchaseCallback Record() {
        // A paid purchase records 0 and a cancelled one 2, while a null result, given when the
        // purchase could not start, records -1.
        return BattlePass::PurchaseCallback::Unowned([this](const PurchasingResult* result) {
            answers.push_back(result ? static_cast<int>(result->FailureReason) : -1);
        });
    }
    Ref<LiveController> Lives() { return player->Lives(); }

    Quorlin::Testing::TempFolder dataFolder;
    Shared<ConfirmationWatchingStore> store;
    std::unique_ptr<Device::StoreSdk::Override> storeOverride;
    // Never cleared within a test, so an expected list holds the earlier answers too: {-1, -1, 2}
    // is two purchases that could not start, then a cancelled one.
    std::vector<int> answers;
    Shared<RecordingService> analytics;
};

TEST_F(BattlePassPurchaseTest, OnlyTheGoldPassesOwnProductBuysItAndTheLivesFillUp) {
    Launch();
    auto spring = player->RegularBattlePass();
    ASSERT_TRUE(spring && PurchasingService::Instance()->IsInitialized());
    // The maximum without gold; the gold of the regular pass raises it to 8 for as long as the
    // season runs.
    ASSERT_EQ(Lives()->GetCurrentLiveMaxValue(), 5);
    // Bought from the session's start before the window was ever shown.
    spring->BuyBattlePass(spring->SessionStartTag(), Record());

    // Another shop's purchase ends first.
    PurchasingResult other;
    other.ProductInfo.Id = other.ProductInfo.StoreId = "lumora.crystals.small";
    // Raised by hand while the pass's own payment still waits in the dialog. The pass listens to
    // the shared completion event, so it must compare the product and not take the first success
    // for its own.
    PurchasingService::Instance()->OnCompleted_PurchaseProcess.Raise(other);
    // A success that names no product at all.
    PurchasingService::Instance()->OnCompleted_PurchaseProcess.Raise(PurchasingResult{});
    EXPECT_FALSE(spring->IsPurchased());
    EXPECT_TRUE(answers.empty());

    Pay("pay");
    EXPECT_TRUE(spring->IsPurchased());
    // Two seconds of tolerance, as the clock may move on between the purchase and this check.
    EXPECT_NEAR(spring->BeginBuyTime(), ServerNow(), 2);
    EXPECT_EQ(answers, (std::vector<int>{0}));
    EXPECT_EQ(Lives()->GetCurrentLiveMaxValue(), 8);
    // The count is checked beside the maximum: a raised maximum alone would leave the player at
    // the former number of lives.
    EXPECT_EQ(Lives()->Count(), 8);
    const auto& billing = player->GetData()->billing->items;
    EXPECT_TRUE(
        std::any_of(billing.begin(), billing.end(), [](const auto& item) { return item.bankId == SpringGold; }));
    EXPECT_TRUE(StoredData()->battlePass->regularBattlePass->isPurchased) << "written with the billing record";
    EXPECT_EQ(analytics->Named("BATTLE_PASS_IN_APP").size(), 1u);
    EXPECT_EQ(analytics->AtPlace("event_start").size(), 1u) << "the payment, under the event's start";
    std::vector<std::string> bankBuys;
    for (const auto& event : analytics->Named("DROP_CHANGED_META"))
        if (event.Text("type") == "bank_buy") bankBuys.push_back(event.Text("place"));
    EXPECT_EQ(bankBuys, (std::vector<std::string>{"session_start"})) << "the tag as given";

    // The season ends: the maximum goes back.
    AdvanceServerTime(14 * Day + 1);
    Ticks();
    EXPECT_EQ(Lives()->GetCurrentLiveMaxValue(), 5);
}

TEST_F(BattlePassPurchaseTest, TheGoldPassIsStoredWithItsBillingRecordBeforeTheStoreForgetsThePayment) {
    Launch();
    auto spring = player->RegularBattlePass();
    ASSERT_TRUE(spring);
    // What a stop at the moment of confirmation would leave on disk.
    std::vector<std::pair<bool, bool>> storedAtConfirmation;
    // The flags are read inside the hook because a look at the save after Pay could not tell
    // whether it was written before or after the confirmation.
    store->onConfirm = [this, &storedAtConfirmation](const std::string&) {
        const auto stored = StoredData();
        const auto& items = stored->billing->items;
        storedAtConfirmation.emplace_back(
            stored->battlePass->regularBattlePass->isPurchased,
            std::any_of(items.begin(), items.end(), [](const auto& item) { return item.bankId == SpringGold; }));
    };
    spring->BuyBattlePass(spring->MainWindowTag(), Record());
    Pay("pay");
    ASSERT_EQ(answers, (std::vector<int>{0}));
    // A single pair means one confirmation; both values true mean that the pass and its billing
    // record were already on disk by then.
    EXPECT_EQ(storedAtConfirmation, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST_F(BattlePassPurchaseTest, TakenRewardsAreReportedAsFreePaidAndGrandUnderTheirPassesName) {
    StartWithPasses();
    auto weekend = player->ShortBattlePass();
    ASSERT_TRUE(weekend);
    // Marks the pass as bought without a store, which is why this test needs no purchasing
    // service.
    weekend->OnBought();
    weekend->SetTicketsCount(weekend->MaxTicketsCount());
    // The second argument picks the track, true for free and false for paid. The third call
    // repeats the second and must add no event.
    weekend->AddCollectedItem(1, true, false);
    weekend->AddCollectedItem(1, false, false);
    weekend->AddCollectedItem(1, false, false);
    weekend->GiveBigPrize();
    std::vector<std::string> items;
    for (const auto& event : analytics->Named("BATTLE_PASS_BOUGHT_ITEM_META"))
        items.push_back(event.Text("place") + " " + event.Text("status"));
    EXPECT_EQ(items, (std::vector<std::string>{"bpw free", "bpw paid"})) << "a reward taken again is not reported";
    const auto prizes = analytics->Named("BATTLE_PASS_GRAND_PRIZE_DATA");
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].Text("status"), "grand");
}

TEST_F(BattlePassPurchaseTest, AGoldPassPaidAsTheGameStoppedIsBoughtOnceAtTheNextStart) {
    Launch();
    player->RegularBattlePass()->BuyBattlePass("meta", Record());
    // Set after the purchase has begun and before it is paid, so the payment goes through in the
    // store while the game learns nothing of it.
    store->dropDeliveries = true;
    Pay("pay");
    EXPECT_FALSE(player->RegularBattlePass()->IsPurchased());
    EXPECT_TRUE(answers.empty());

    Restart();
    auto spring = player->RegularBattlePass();
    ASSERT_TRUE(spring && spring->ID() == SpringPass);
    EXPECT_TRUE(spring->IsPurchased());
    EXPECT_EQ(Lives()->GetCurrentLiveMaxValue(), 8);
    EXPECT_EQ(GoldBillings(), 1u);
    // Restart has replaced the wrapper, so this looks at the second run's store: an empty list
    // means the payment left from the first run has been confirmed.
    EXPECT_TRUE(store->inner->Kept().empty()) << "the store was told";
    const auto boughtAt = spring->BeginBuyTime();

    // Without the step in time, a pass bought again on the second restart could carry the same
    // stamp, and the check of BeginBuyTime would not notice.
    AdvanceServerTime(60);
    Restart();
    EXPECT_TRUE(player->RegularBattlePass()->IsPurchased());
    EXPECT_EQ(player->RegularBattlePass()->BeginBuyTime(), boughtAt);
    EXPECT_EQ(GoldBillings(), 1u);
}

// Goes through three refusals in turn: no service, no connection and a cancel in the dialog. The
// answers list must grow by exactly one entry for each.
TEST_F(BattlePassPurchaseTest, ACancelledOrImpossiblePurchaseChangesNothingAndAnswersOnce) {
    StartWithPasses();
    auto spring = player->RegularBattlePass();
    spring->BuyBattlePass(spring->MainWindowTag(), Record());
    EXPECT_EQ(answers, (std::vector<int>{-1})) << "no purchasing service yet";
    EXPECT_EQ(windows->iapAlerts, (std::vector<std::string>{"BattlePassWindow"}));

    GamePurchasingService::InitPurchasingService();
    Pay();
    Core::InternetChecker::DebugInternetIsOn = false;
    spring->BuyBattlePass(spring->MainWindowTag(), Record());
    // The flag is static, so it is set back right after the call and before the checks; otherwise
    // later purchases would be offline too.
    Core::InternetChecker::DebugInternetIsOn = true;
    EXPECT_EQ(answers, (std::vector<int>{-1, -1}));
    EXPECT_EQ(windows->internetAlerts, 1);

    spring->BuyBattlePass(spring->MainWindowTag(), Record());
    Pay("cancel");
    EXPECT_EQ(answers, (std::vector<int>{-1, -1, 2}));
    EXPECT_FALSE(spring->IsPurchased());
    EXPECT_EQ(Lives()->GetCurrentLiveMaxValue(), 5);
}

TEST_F(BattlePassPurchaseTest, APurchasePendingFromTheLastRunIsRecordedByItsOwnPass) {
    Launch();
    auto spring = player->RegularBattlePass();
    auto weekend = player->ShortBattlePass();
    auto service = GamePurchasingService::Instance();
    // Raised directly, without a payment. Both running passes hear the event, and each has to tell
    // by the bank item whether the gold is its own.
    service->OnPendingPurchaseGranting.Raise(BankLibrary::Instance()->GetItem(5002));
    EXPECT_TRUE(weekend->IsPurchased());
    EXPECT_FALSE(spring->IsPurchased()) << "another pass's gold";
    EXPECT_EQ(Lives()->GetCurrentLiveMaxValue(), 5) << "the short pass has no effects";
    service->OnPendingPurchaseGranting.Raise(BankLibrary::Instance()->GetItem(SpringGold));
    EXPECT_TRUE(spring->IsPurchased());
    EXPECT_EQ(Lives()->GetCurrentLiveMaxValue(), 8);

    // Bought already, in the save that the stop kept from confirming the transaction.
    const auto boughtAt = spring->BeginBuyTime();
    AdvanceServerTime(60);
    // The same grant a second time, a minute later: the stamp has to stay that of the first.
    service->OnPendingPurchaseGranting.Raise(BankLibrary::Instance()->GetItem(SpringGold));
    EXPECT_EQ(spring->BeginBuyTime(), boughtAt);
}

TEST_F(BattlePassPurchaseTest, TheTurnsPanelSellsItsPassesGoldAndLetsTheLevelEndWindowQuitOnceBought) {
    Launch();
    auto spring = player->RegularBattlePass();
    // The pass's art bundle here holds no views: the panel and the window are built from content/.
    const Quorlin::Testing::ContentTemplatesInScope templates;
    auto node = Stage::Templates::Instantiate("battlepass/BattlePassTurnsPanel");
    ASSERT_TRUE(node);
    auto panel = node->GetComponent<BattlePassTurnsPanel>();
    ASSERT_TRUE(panel);
    auto quitNode = Stage::Templates::Instantiate("levelwindows/LevelEndWindow");
    ASSERT_TRUE(quitNode);
    auto quit = quitNode->GetComponent<LevelEndWindow>();
    // Collects each decision of the window, so that a second call would show as a second entry.
    std::vector<bool> decisions;
    quit->Load(Core::Callback<void(bool)>::Unowned([&decisions](bool leave) { decisions.push_back(leave); }));
    // The panel is given the window whose decision it triggers once the pass is bought.
    panel->Load(quit, spring);

    const auto text = [&node](const char* path) { return node->Find(path)->GetComponent<Stage::Text>()->GetText(); };
    const auto& texts = BattlePassTexts().windows.outOfTurns;
    ASSERT_FALSE(texts.battlePassGoldPass.empty()) << "the sample library's texts";
    EXPECT_EQ(text("bg/title"), spring->LibItemTitle());
    // No ticket has been won yet, hence the 0 put into the description.
    EXPECT_EQ(text("bg/description"), Core::Format(texts.battlePassDescription, 0));
    EXPECT_EQ(text("bg/gold/label"), texts.battlePassGoldPass);
    EXPECT_EQ(text("bg/rewards"), texts.battlePassRewards);
    EXPECT_EQ(text("bg/turns"), "+0");
    EXPECT_EQ(text("bg/activate/label"), texts.battlePassActivateBtn);
    EXPECT_TRUE(node->Find("bg/decor")->ActiveSelf());
    // The band takes the pass's first colour.
    float rgba[4] = {1, 1, 1, 1};
    ASSERT_TRUE(Stage::TextFields::ParseColour(spring->LibItem()->firstColor, rgba));
    const auto tint = node->Find("bg")->GetComponent<Stage::Image>()->Color();
    EXPECT_FLOAT_EQ(tint.r, rgba[0]);
    EXPECT_FLOAT_EQ(tint.b, rgba[2]);
    // Guards the two comparisons above: with a white first colour they would hold even if the
    // panel had never tinted the band.
    EXPECT_LT(tint.r, 1.0f) << "a colour other than the template's white";

    // Offline, the button opens an alert instead of the purchase window.
    auto button = node->Find("bg/activate")->GetComponent<SimpleTextButton>();
    Core::InternetChecker::DebugInternetIsOn = false;
    button->Press();
    Core::InternetChecker::DebugInternetIsOn = true;
    EXPECT_EQ(windows->buyWindows, 0);

    // The same button as before, now with a connection: the count of exactly 1 also shows that the
    // offline press opened nothing late.
    button->Press();
    ASSERT_EQ(windows->buyWindows, 1);
    EXPECT_EQ(windows->buyWindowOpenedFrom, spring->LevelFailTag());
    ASSERT_TRUE(windows->buyWindowDone);

    // A cancelled purchase leaves the window's decision open; a bought one makes it leave, once.
    PurchasingResult cancelled;
    cancelled.FailureReason = EFailureReason::Canceled;
    windows->buyWindowDone(&cancelled);
    EXPECT_TRUE(decisions.empty());
    PurchasingResult bought;
    // A default result carries failure reason 0, which counts as a success. The test calls the
    // stored callback itself, so no store takes part.
    windows->buyWindowDone(&bought);
    EXPECT_EQ(decisions, (std::vector<bool>{true}));

    // Cleared, the button no longer opens anything.
    panel->Clear();
    // The node and its button still exist after Clear, so the press is a real one and the count
    // stays at 1 because the panel no longer reacts.
    button->Press();
    EXPECT_EQ(windows->buyWindows, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
