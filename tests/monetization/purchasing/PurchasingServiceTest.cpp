/*
 * Runs the purchasing service against a desktop store that counts its starts, with the player of
 * the session fixture. Deliveries and failures enter through ClaimDelivery or as events on the
 * bus, and the service's answers are collected in `results`. Most of the matching turns on a
 * delivery meeting the one pending payment of the save: which of the two gives way, and what is
 * written. The retry tests advance frames by hand to reach the delay of a failing store. Service,
 * bus and store override are process-wide, so the fixture takes them down after a test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "base/fields/Json.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopStore.h"
#include "device/desktop/StandInDialogs.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "monetization/purchasing/GameBillingProduct.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchasingEvents.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr const char* SmallStoreId = "lumora.store.crystals.1";   // bank 2000
constexpr const char* MediumStoreId = "lumora.store.crystals.2";  // bank 2001

/// The desktop store, counting its starts.
class CountingStore : public Device::DesktopStore {
public:
    // Counts before handing on, so a start that fails is counted as well.
    void Initialize(const std::vector<ProductDefinition>& products, Listener listener) override {
        ++starts;
        DesktopStore::Initialize(products, std::move(listener));
    }
    int starts = 0;
};

/// A receipt as the store writes it, with this order id and token.
std::string Receipt(const std::string& productId, const std::string& orderId, const std::string& token) {
    // The ids and the token go into the text unescaped, so they must hold no quotes or
    // backslashes.
    const std::string data = R"({"orderId":")" + orderId + R"(","packageName":"com.quorlin.lumora","productId":")" +
                             productId + R"(","purchaseTime":1,"purchaseToken":")" + token + R"("})";
    struct Inner {
        std::string json;
        void Bind(Core::Fields& fields) { FIELDS(fields, json); }
    };
    struct Outer {
        std::string Payload;
        void Bind(Core::Fields& fields) { FIELDS(fields, Payload); }
    };
    // Wraps twice: the purchase data becomes a string inside one JSON object, and the text of that
    // object a string inside the next. A reader parses three times to reach the order id.
    return Core::Json::ToJson(Outer{Core::Json::ToJson(Inner{data})});
}

// The token is set both as a field and inside the receipt; the order id is in the receipt alone.
PurchasedProductInfo Delivered(const std::string& productId, const std::string& orderId, const std::string& token) {
    PurchasedProductInfo info;
    info.Id = info.StoreId = productId;
    info.PurchaseToken = token;
    info.Receipt = Receipt(productId, orderId, token);
    return info;
}

class PurchasingServiceTest : public SessionTest {
protected:
    // The override must stand before a test calls Service(), which starts the store.
    void SetUp() override {
        SessionTest::SetUp();
        Device::DataFolder::Set(dataFolder.Path());
        storeSdk = MakeShared<CountingStore>();
        storeOverride.emplace(storeSdk);
    }
    // The service is disposed of while its store is still in place, and the override ends after
    // that. The session's own teardown comes last, mirroring SetUp.
    void TearDown() override {
        PurchasingService::DisposeInstance();
        Events::ClearAll();
        EngineInApp::ResetShared();
        Device::StandInDialogs::Reset();
        storeOverride.reset();
        Device::DataFolder::Set({});
        SessionTest::TearDown();
    }
    Ref<GamePurchasingService> Service() {
        auto service = GamePurchasingService::InitPurchasingService();
        // The listener writes into this fixture, so the service must not outlive it.
        service->OnCompleted_PurchaseProcess.Add(&*service,
                                                 [this](const PurchasingResult& r) { results.push_back(r); });
        return service;
    }
    // An empty token makes an unpaid payment, a filled one a paid payment. The difference decides
    // whether a delivery of another product may replace it.
    Save::PendingPayment Pending(std::int32_t bankId, const std::string& storeId, const std::string& token = "") {
        Save::PendingPayment payment;
        payment.bankId = bankId;
        payment.storeId = storeId;
        payment.state = Save::EPaymentState::Pending;
        payment.productInfo.PurchaseToken = token;
        return payment;
    }

    Quorlin::Testing::TempFolder dataFolder;
    Shared<CountingStore> storeSdk;
    // Optional, so that the override can begin in SetUp and end at a chosen point of TearDown
    // instead of with the fixture's members.
    std::optional<Device::StoreSdk::Override> storeOverride;
    std::vector<PurchasingResult> results;
};

TEST_F(PurchasingServiceTest, ADeliveryIsMatchedToThePendingPaymentByStoreId) {
    StartAndFinalize();
    auto service = Service();
    struct Case {
        const char* name;
        std::optional<Save::PendingPayment> pending;
        bool granted;  ///< the billing history holds its order id
        const char* delivered;
        EDeliveryRoad road;
        // 0 stands for no pending payment.
        std::int32_t pendingBankAfter;
    };
    const Case cases[] = {
        {"none pending: rebuilt from the bank record", std::nullopt, false, MediumStoreId, EDeliveryRoad::Keep, 2001},
        {"its own payment", Pending(2001, MediumStoreId), false, MediumStoreId, EDeliveryRoad::Keep, 2001},
        {"an unpaid payment of another product", Pending(2000, SmallStoreId), false, MediumStoreId, EDeliveryRoad::Keep,
         2001},
        {"a paid payment of another product waits", Pending(2000, SmallStoreId, "t0"), false, MediumStoreId,
         EDeliveryRoad::KeepUnclaimed, 2000},
        {"granted before, the confirmation lost", std::nullopt, true, MediumStoreId, EDeliveryRoad::AlreadyGranted, 0},
        {"no bank record sells it", std::nullopt, false, "lumora.unknown", EDeliveryRoad::KeepUnclaimed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& billing = *player->GetData()->billing;
        // The rows share one player, so the payment and the history of the row before must go
        // first.
        billing.ClearPendingPayment();
        billing.items.clear();
        if (c.pending) player->SetPendingPayment(*c.pending);
        // "DSK.7" is also the order id in the receipt delivered below; that match makes the road
        // AlreadyGranted, and no payment is rebuilt.
        if (c.granted) billing.items.push_back(Save::BillingItem{1, "and", 2001, 1.99, 1.99, "DSK.7"});
        const auto before = billing.pendingPayment;
        // An unpaid payment for 2000 gives way to the delivered 2001, while a paid one with token
        // "t0" stays and the delivery is kept unclaimed.
        EXPECT_EQ(service->ClaimDelivery(c.delivered, Delivered(c.delivered, "DSK.7", "t1")), c.road);
        EXPECT_EQ(billing.pendingPayment ? billing.pendingPayment->bankId : 0, c.pendingBankAfter);
        // Holds for the "its own payment" row alone: there the delivery must use the existing
        // payment, not an equal new one.
        if (c.pending && c.pending->storeId == c.delivered) {
            EXPECT_EQ(billing.pendingPayment, before);  // the same object
        }
        if (c.pendingBankAfter != 0) {
            EXPECT_EQ(StoredData()->billing->pendingPayment->bankId, c.pendingBankAfter);  // written at once
        }
    }
}

// Sends the deliveries over the event bus, so the whole path from the store's event to the shops'
// result and the report queue is covered, not the matching alone.
TEST_F(PurchasingServiceTest, ADeliveryOfAnotherProductLeavesThePaidPaymentAsItIs) {
    StartAndFinalize();
    Service();
    player->SetPendingPayment(Pending(2000, SmallStoreId, "t0"));
    EngineSuccessPurchase args;
    args.PurchaseInfo.product.definition.id = args.PurchaseInfo.product.storeSpecificId = MediumStoreId;
    // The token is given nowhere but in the receipt, so the "t1" expected in the result has to be
    // read out of it.
    args.PurchaseInfo.transaction.receipt = Receipt(MediumStoreId, "DSK.8", "t1");
    Events::Instance().CallOnPendingPurchase(args);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ProductInfo.StoreId, MediumStoreId);
    EXPECT_EQ(results[0].ProductInfo.PurchaseToken, "t1");
    EXPECT_EQ(player->GetData()->billing->pendingPayment->productInfo.PurchaseToken, "t0");
    ASSERT_EQ(player->GetData()->billing->pendingItems.size(), 1u);  // still reported, for its own bank record
    EXPECT_EQ(player->GetData()->billing->pendingItems[0].bankId, 2001);

    // A second transaction of the waiting product does not take the first one's place.
    EngineSuccessPurchase again;
    // This time the product is the one of the waiting payment, but the token differs: "t2" must
    // not overwrite "t0", or the first paid transaction would lose its record.
    again.PurchaseInfo.product.definition.id = again.PurchaseInfo.product.storeSpecificId = SmallStoreId;
    again.PurchaseInfo.transaction.receipt = Receipt(SmallStoreId, "DSK.9", "t2");
    Events::Instance().CallOnPendingPurchase(again);
    EXPECT_EQ(player->GetData()->billing->pendingPayment->productInfo.PurchaseToken, "t0");
}

// The service must look the payment up in the current player's data at each call. A payment
// remembered from the first session would fail the comparison after the restart.
TEST_F(PurchasingServiceTest, ThePendingPaymentIsTheCurrentDocumentsAcrossSessions) {
    StartAndFinalize();
    auto service = Service();
    player->SetPendingPayment(Pending(2000, SmallStoreId));
    EXPECT_EQ(service->PendingPayment(), player->GetData()->billing->pendingPayment);
    Quit();
    StartAndFinalize();  // a new session's player: the service outlives the old one
    ASSERT_TRUE(player->GetData()->billing->pendingPayment);
    EXPECT_EQ(service->PendingPayment(), player->GetData()->billing->pendingPayment);
    // Cleared through the player, not the service, and the service must see it at once.
    player->ClearPendingPayment(2000);
    EXPECT_FALSE(service->PendingPayment());
}

TEST_F(PurchasingServiceTest, StoreFailuresReachTheShopsAsErrorOrCanceled) {
    StartAndFinalize();
    Service();
    using F = Device::StoreSdk::PurchaseFailure;
    // UserCancelled is the one reason that becomes Canceled; the other five become Error.
    const std::pair<F, EFailureReason> cases[] = {
        {F::UserCancelled, EFailureReason::Canceled},        {F::PaymentDeclined, EFailureReason::Error},
        {F::ProductUnavailable, EFailureReason::Error},      {F::DuplicateTransaction, EFailureReason::Error},
        {F::ExistingPurchasePending, EFailureReason::Error}, {F::Unknown, EFailureReason::Error}};
    for (const auto& [store, game] : cases) {
        // Emptied for each row, so the size check below counts the answers to this one failure.
        results.clear();
        EngineErrorPurchase args;
        args.Product.definition.id = SmallStoreId;
        args.FailureReason = store;
        Events::Instance().CallOnErrorPurchase(args);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].FailureReason, game) << Core::EnumName(store);
        EXPECT_EQ(results[0].ProductInfo.Id, SmallStoreId);
    }
}

TEST_F(PurchasingServiceTest, AFailingStoreIsRetriedAfterTheDelayUpToTheLimit) {
    // A limit of -1 and a delay of 0 are not taken over: the getters answer 5 and 30 instead.
    EngineInApp::SetReinitializationData(-1, 0);
    EXPECT_EQ(EngineInApp::ReinitializationLimit(), 5);
    EXPECT_EQ(EngineInApp::ReinitializationDelay(), 30.0f);
    // The first start and the first retry fail, and the second retry succeeds, which makes three
    // starts in all.
    storeSdk->FailNextInitializations(2);
    StartAndFinalize();
    auto service = Service();  // the control record's limit 3 and delay 2 s
    EXPECT_EQ(EngineInApp::ReinitializationLimit(), 3);
    EXPECT_FALSE(service->IsInitialized());
    service->Initialize({});  // a second start does nothing; only the retries try again
    EXPECT_EQ(storeSdk->starts, 1);
    // 19 frames of 0.1 s are 1.9 s, just short of the 2 s delay.
    Frames(19, 0.1f);
    EXPECT_EQ(storeSdk->starts, 1);
    // Now 2.1 s have passed. The spare frame keeps the check off the exact 2 s edge, where summed
    // floats may fall a little short.
    Frames(2, 0.1f);
    EXPECT_EQ(storeSdk->starts, 2);
    EXPECT_FALSE(service->IsInitialized());
    // The second failure begins a new wait of 2 s, so another 2.1 s bring the third start.
    Frames(21, 0.1f);
    EXPECT_EQ(storeSdk->starts, 3);
    EXPECT_TRUE(service->IsInitialized());
    // Success sets the count of attempts back.
    EXPECT_EQ(EngineInApp::ReinitializationAttempt(), 0);
}

TEST_F(PurchasingServiceTest, WithoutAStoreNothingIsBoughtAndNothingAnswers) {
    storeSdk->FailNextInitializations(1);
    StartAndFinalize();
    // Changed before Service() so that the store's start already finds the limit of 0.
    ControlLibrary::Instance()->Client()->initIAPLimit = 0;
    auto service = Service();
    // 3 s, well past the 2 s delay at which a retry would have come.
    Frames(30, 0.1f);
    EXPECT_EQ(storeSdk->starts, 1);  // a limit of 0: no retry
    EXPECT_FALSE(service->IsInitialized());
    // With no store, the purchase must leave no trace: no result, not even a failure, no payment
    // in the save and no open payment sheet.
    service->InitiatePurchase(GameBillingProduct::Builder().WithStoreId(SmallStoreId).WithClientBankId(2000));
    Device::StandInDialogs::Pump();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(player->GetData()->billing->pendingPayment);
    EXPECT_TRUE(Device::StandInDialogs::Open().empty());
}

TEST(PurchaseReportTest, AnAnswerSettlesAReportByTheDigitsOfItsCode) {
    // No code at all means the server accepted the report. "16" settles while "6" and "66" do not,
    // so the last digit alone does not decide; texts without digits leave the report open.
    const std::pair<std::optional<std::string>, bool> cases[] = {{std::nullopt, true},  {"104", true},
                                                                 {"1", true},           {"16", true},
                                                                 {"3", true},           {"6", false},
                                                                 {"", false},           {"NetworkError", false},
                                                                 {"HttpError", false},  {"RequestTimeout", false},
                                                                 {"ParseError", false}, {"66", false}};
    // An absent code and an empty one both pass "" as the text; the first argument tells them
    // apart, true for the former and false for the latter.
    for (const auto& [code, settled] : cases)
        EXPECT_EQ(GamePurchasingService::IsReportSettled(!code, code.value_or("")), settled) << code.value_or("ok");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
